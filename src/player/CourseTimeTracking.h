#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One stretch of learning time on one course item, as the object store keeps it (table
// CourseTimeTracking). A session is open while time counts on it; its seconds are written at each
// checkpoint, so after a crash it still holds the time up to its last checkpoint. A closed session
// waits on the device until the server has accepted it.
struct CourseTimeTracking {
    enum class State { open = 0, closed = 1 };

    qint64 row = 0;
    // "e-mail@host[:port]" of the learner the time was counted for.
    QString account;
    qint64 courseId = 0;
    qint64 secondaryId = 0;
    // Whole seconds counted.
    qint64 seconds = 0;
    QDateTime startedAt;
    // When the seconds were last written.
    QDateTime checkpointAt;
    State state = State::open;

    bool operator==(const CourseTimeTracking &) const = default;
};
