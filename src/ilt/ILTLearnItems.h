#pragma once

#include "course/CourseDetail.h"
#include "course/Secondary.h"
#include "ui/BuiltRows.h"

#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The learn items of the open unit of an instructor-led course, as its timeline lists them: one row
// per item with its icon (the completion mark, an open circle or the lock), its title, whether it is
// the item the learner visited last (drawn emphasised) and whether it is the unit's last row (no
// connector below it). Availability is the unit's, from the course's unit list; the learner counts as
// enrolled when the course names any enrolment type.
class ILTLearnItems : public GrowingRows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The instructor-led unit list owns the rows of its open unit")

    Q_PROPERTY(QString countLine READ countLine NOTIFY rowsChanged)
    Q_PROPERTY(bool unitAvailable READ unitAvailable NOTIFY rowsChanged)
    Q_PROPERTY(bool enrolled READ enrolled NOTIFY rowsChanged)
    // The unit's number of items; the model lists the first `builtRows` of them.
    Q_PROPERTY(int itemCount READ itemCount NOTIFY rowsChanged)

public:
    enum class Icon { completed, circle, lock };
    Q_ENUM(Icon)
    // What a tap on an item does: open the player, raise the locked-unit toast, or nothing.
    enum class Tap { openPlayer, lockedToast, nothing };
    Q_ENUM(Tap)
    enum Role { TitleRole = Qt::UserRole + 1, IconRole, EmphasisedRole, LastRowRole, CompletedRole, IdRole };
    Q_ENUM(Role)

    explicit ILTLearnItems(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows of `items`, in the unit whose availability the course's unit list gives.
    void setRows(QList<Secondary> items, bool unitAvailable, bool enrolled,
                 std::optional<lastVisitData> lastVisit);
    const QList<Secondary> &secondaries() const { return m_items; }
    bool unitAvailable() const { return m_unitAvailable; }
    bool enrolled() const { return m_enrolled; }
    QString countLine() const { return countLine(int(m_items.size())); }
    int itemCount() const { return int(m_items.size()); }

    // The rows a new unit starts with: about a phone screen's worth; the timeline asks for more as
    // the learner scrolls towards its end, so a long unit's rows out of sight are not built.
    static constexpr int firstRows = 12;

    // The first payload that says so: a completed content, a test or assignment marked completed, a
    // session marked completed. An absent flag is not completed.
    static bool isCompleted(const Secondary &secondary);
    // The content's name, else the test's (when it has one), else the session's, else the
    // assignment's (when it has one); empty without any.
    static QString title(const Secondary &secondary);
    // A completed item of an open unit shows the mark; otherwise the circle, or, in a closed unit of
    // an enrolled learner, the lock.
    static Icon iconFor(bool completed, bool enrolled, bool unitAvailable);
    // An open unit opens every item (the player shows the drip lock over one dripping still closes);
    // a closed one tells an enrolled learner it is locked.
    static Tap tapFor(bool unitAvailable, bool enrolled);
    // Any enrolment type counts, whatever its text.
    static bool isEnrolled(const CourseDetail &detail) { return detail.enrollmentType.has_value(); }
    // The item the learner visited last: the course names one, and it is this one.
    static bool isLastVisited(const std::optional<lastVisitData> &lastVisit, const Secondary &secondary);
    // The item equals the unit's last one, field by field.
    static bool isLastRow(const QList<Secondary> &items, int index);
    // The line above the rows: the number and "item" below 2, else "items", through the catalogue's
    // composed line when it has one.
    static QString countLine(int count);

signals:
    void rowsChanged();

protected:
    int allRows() const override { return itemCount(); }

private:
    QList<Secondary> m_items;
    std::optional<lastVisitData> m_lastVisit;
    bool m_unitAvailable = false;
    bool m_enrolled = false;
};
