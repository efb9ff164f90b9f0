#pragma once

#include <QObject>

#include <optional>

// The number of announcements the learner has not seen, as the host's announcement list last
// published it. The announcement screens install the real one; until then there is no count, and the
// main top bar shows no badge.
class UnseenAnnouncementCount : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Absent while no list has arrived or the list carries no count.
    virtual std::optional<qint64> unseenCount() const { return std::nullopt; }
    // Asks for the announcement list's first page again, so the count follows it (the Home tab does on
    // each appearance and pull). Nothing until the announcement screens install theirs.
    virtual void reload() {}

    // The process-wide instance: the one installed by setShared(), else one that has no count.
    static UnseenAnnouncementCount &shared();
    // The caller keeps ownership; nullptr goes back to the one without a count. Every listener of
    // installed() moves to the new instance.
    static void setShared(UnseenAnnouncementCount *instance);
    // Emits installed() whenever setShared() changes the instance.
    static UnseenAnnouncementCount &announcer();

signals:
    // The count may have changed.
    void unseenCountChanged();
    // Only on announcer(): another instance is now shared().
    void installed();
};
