#pragma once

#include "todo/MarkAsDoneData.h"
#include "todo/ReopenRecords.h"
#include "todo/TodoDetailsData.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class Clock;
class FilterSearchViewModel;
class TodoAddActivityViewmodel;
class TodoDetailsViewModel;

// What an activity's detail page shows and allows, from its details alone, so that the page's QML
// only lays it out.
namespace ActivityDetail {

// The foot of the page: the first rule that matches decides.
enum class ActionArea { nothing, pendingUpload, reopen, reopenRefused, completed, markAsComplete };

ActionArea actionArea(const std::optional<TodoDetailsData> &details, bool changeButton);

// The summary row's day: none, the completion day, or the due day (a reopen's new day first).
enum class DateColumn { hidden, completed, due };

struct SummaryDate {
    DateColumn column = DateColumn::due;
    QString text;

    bool operator==(const SummaryDate &) const = default;
};

SummaryDate summaryDate(const std::optional<TodoDetailsData> &details, const ActivityReopenData &reopened);

// The completed button's day: the mark-as-done reply's, else the details'.
QString completedButtonDay(const std::optional<TodoDetailsData> &details,
                           const std::optional<MarkAsDoneData> &markedDone);

// Only an activity the learner made for themselves may be edited or deleted (the server refuses the
// others anyway), and only while it is open, belongs to no learning path and the list is not filtered
// to completed to-dos.
bool canEdit(const TodoDetailsData &details, bool filterCompleted = false);

// The id an activity is marked done and reloaded by: its learning-path item id when it has one.
qint64 completionId(const std::optional<TodoDetailsData> &details);

// A name of the "assigned by" list as the learner reads it: the server's mark of a to-do the learner
// gave themselves, the name "Self" exactly, in the learner's language; any other name as it comes.
QString assignedByName(const QString &name);

} // namespace ActivityDetail

// The activity detail screen's loading: once on first appearance, by the to-do id or, from a learning
// path, by the item id; again whenever the page asks for it through `activityRefresh`, always for the
// screen's own id (another screen's last reopened id never replaces it).
class TodoActivityDetailLoad : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The host's view model when it lends one; else the screen makes its own on first appearance.
    Q_PROPERTY(
        TodoDetailsViewModel *hostDetailVm READ hostDetailVm WRITE setHostDetailVm NOTIFY inputsChanged)
    Q_PROPERTY(TodoDetailsViewModel *todoDetailVm READ todoDetailVm NOTIFY inputsChanged)
    // A number as QML holds it; ids stay far below where a double loses whole numbers.
    Q_PROPERTY(
        double todoActivityId READ todoActivityIdNumber WRITE setTodoActivityIdNumber NOTIFY inputsChanged)
    Q_PROPERTY(bool fromLearningPath READ fromLearningPath WRITE setFromLearningPath NOTIFY inputsChanged)
    Q_PROPERTY(bool hasAppeared READ hasAppeared NOTIFY hasAppearedChanged)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)

public:
    // What the screen draws: a status page (400, 404, 422) reads like the empty page, as neither has
    // an activity to show.
    enum Content { Loading, Page, Failure, Empty };
    Q_ENUM(Content)

    explicit TodoActivityDetailLoad(QObject *parent = nullptr) : QObject(parent) {}

    Content content() const;

    TodoDetailsViewModel *hostDetailVm() const { return m_host; }
    void setHostDetailVm(TodoDetailsViewModel *vm);
    TodoDetailsViewModel *todoDetailVm() const { return m_vm; }
    qint64 todoActivityId() const { return m_id; }
    void setTodoActivityId(qint64 id);
    double todoActivityIdNumber() const { return double(m_id); }
    void setTodoActivityIdNumber(double id) { setTodoActivityId(qint64(id)); }
    bool fromLearningPath() const { return m_fromLearningPath; }
    void setFromLearningPath(bool value);
    bool hasAppeared() const { return m_hasAppeared; }

    // The first appearance loads; later ones do nothing.
    Q_INVOKABLE void appear();
    // The error page's "refresh": loads the screen's own id again, showing the loading state.
    Q_INVOKABLE void retry();

signals:
    void inputsChanged();
    void hasAppearedChanged();
    void contentChanged();

private:
    void load();
    void refreshRequested();
    void setTodoDetailVm(TodoDetailsViewModel *vm);

    QPointer<TodoDetailsViewModel> m_host;
    QPointer<TodoDetailsViewModel> m_vm;
    QMetaObject::Connection m_refresh;
    QMetaObject::Connection m_state;
    qint64 m_id = 0;
    bool m_fromLearningPath = false;
    bool m_hasAppeared = false;
};

// The page's texts and action area from the loaded details, the mark-as-done reply and the last
// reopen; and the mark-as-complete tap.
class TodoActivityDetailRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        TodoDetailsViewModel *todoDetailVm READ todoDetailVm WRITE setTodoDetailVm NOTIFY inputsChanged)
    Q_PROPERTY(TodoAddActivityViewmodel *todoAddActivityVM READ todoAddActivityVM WRITE setTodoAddActivityVM
                   NOTIFY inputsChanged)
    Q_PROPERTY(FilterSearchViewModel *todoFilterSearchVm READ todoFilterSearchVm WRITE setTodoFilterSearchVm
                   NOTIFY inputsChanged)
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY changed)
    Q_PROPERTY(bool isReopened READ isReopened NOTIFY changed)
    // The shown details as a record (undefined without), for the edit form.
    Q_PROPERTY(QVariant detailsRecord READ detailsRecord NOTIFY changed)
    Q_PROPERTY(QString reopenedLine READ reopenedLine NOTIFY changed)
    Q_PROPERTY(QString reopenReason READ reopenReason NOTIFY changed)
    Q_PROPERTY(bool hasPrerequisites READ hasPrerequisites NOTIFY changed)
    // A number as QML holds it.
    Q_PROPERTY(double learningPathId READ learningPathIdNumber NOTIFY changed)
    Q_PROPERTY(bool showsLearningPathCard READ showsLearningPathCard NOTIFY changed)
    Q_PROPERTY(bool showsMaterials READ showsMaterials NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool fromLearningPath MEMBER m_fromLearningPath NOTIFY changed)
    Q_PROPERTY(qint64 activityId READ activityId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(bool isMandatory READ isMandatory NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(QStringList knowledgeAreas READ knowledgeAreas NOTIFY changed)
    Q_PROPERTY(QString learningPathName READ learningPathName NOTIFY changed)
    Q_PROPERTY(QString priorityText READ priorityText NOTIFY changed)
    Q_PROPERTY(QString priorityColor READ priorityColor NOTIFY changed)
    Q_PROPERTY(int dateColumn READ dateColumn NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString assignedByFirst READ assignedByFirst NOTIFY changed)
    Q_PROPERTY(int assignedByMore READ assignedByMore NOTIFY changed)
    Q_PROPERTY(int actionArea READ actionArea NOTIFY changed)
    Q_PROPERTY(QString completedDay READ completedDay NOTIFY changed)

public:
    enum Area { Nothing, PendingUpload, Reopen, ReopenRefused, Completed, MarkAsComplete };
    Q_ENUM(Area)
    enum Column { Hidden, CompletedOn, Due };
    Q_ENUM(Column)

    // The wait between a mark-as-done reply and the reload it asks for.
    static constexpr int reloadDelayMilliseconds = 500;

    explicit TodoActivityDetailRules(QObject *parent = nullptr, Clock *clock = nullptr);

    TodoDetailsViewModel *todoDetailVm() const { return m_vm; }
    void setTodoDetailVm(TodoDetailsViewModel *vm);
    TodoAddActivityViewmodel *todoAddActivityVM() const { return m_addActivity; }
    void setTodoAddActivityVM(TodoAddActivityViewmodel *addActivity);
    FilterSearchViewModel *todoFilterSearchVm() const { return m_filter; }
    void setTodoFilterSearchVm(FilterSearchViewModel *filter);

    bool isReopened() const;
    QVariant detailsRecord() const;
    // "Reopened by NAME on DAY".
    QString reopenedLine() const;
    QString reopenReason() const;
    bool hasPrerequisites() const;
    qint64 learningPathId() const;
    double learningPathIdNumber() const { return double(learningPathId()); }
    bool showsLearningPathCard() const;
    // Materials show for a proof-requiring activity unless its list is present and empty.
    bool showsMaterials() const;
    QString name() const;
    // The prerequisite learning paths, for the prerequisite section.
    Q_INVOKABLE QVariant prerequisites() const;

    bool hasDetails() const { return details().has_value(); }
    // The to-do's own id, which deletion and editing name.
    qint64 activityId() const;
    QString title() const;
    QString description() const;
    bool isMandatory() const;
    bool canEdit() const;
    bool locked() const;
    QStringList knowledgeAreas() const;
    QString learningPathName() const;
    QString priorityText() const;
    QString priorityColor() const;
    int dateColumn() const;
    QString dateText() const;
    QString assignedByFirst() const;
    int assignedByMore() const;
    int actionArea() const;
    QString completedDay() const;

    // Marks the activity done on its route (nothing while locked or while a mark is on its way); half
    // a second after the reply the id is written, then the reload asked for.
    Q_INVOKABLE void markAsComplete();
    // The reopen button: in refusal mode the refusal toast instead of the sheet (answers false).
    Q_INVOKABLE bool reopenTapped();

signals:
    void inputsChanged();
    void changed();

private:
    std::optional<TodoDetailsData> details() const;
    void rewire();

    QPointer<TodoDetailsViewModel> m_vm;
    QPointer<TodoAddActivityViewmodel> m_addActivity;
    QPointer<FilterSearchViewModel> m_filter;
    QPointer<Clock> m_clock;
    bool m_fromLearningPath = false;
    QList<QMetaObject::Connection> m_connections;
};
