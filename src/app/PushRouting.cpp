#include "app/PushRouting.h"

#include "state/AppState.h"

#include <QRegularExpression>

#include <array>

namespace PushRouting {
namespace {

// Which rows apply to a push beyond its kind.
enum class When { always, userStored, noUser, userStoredSelfPaced, userStoredOtherCourse };

struct Row {
    NotificationType type;
    When when;
    Plan plan;
};

constexpr Action K = Action::keep;
constexpr Action C = Action::clear;
constexpr Action S = Action::set;
using T = NotificationType;

// Columns: course, todoEvent, learningPathId, announcementId, activityId, iltCourses.
constexpr std::array rules{
    Row{T::courseAssigned, When::userStored, {S, K, C, C, C, K}},
    Row{T::courseAssigned, When::noUser, {C, K, C, C, C, K}},
    Row{T::newCourses, When::always, {C, K, C, C, C, K}},
    Row{T::noLearning, When::always, {C, K, C, C, C, K}},
    Row{T::checkJournals, When::always, {C, K, C, C, C, K}},
    Row{T::announcementPublished, When::always, {C, K, C, S, C, K}},
    Row{T::eventAssigned, When::userStored, {C, S, C, C, C, K}},
    Row{T::eventAssigned, When::noUser, {C, C, C, C, C, K}},
    Row{T::learningPathAssigned, When::always, {C, C, S, C, C, K}},
    Row{T::activityAssigned, When::always, {C, K, C, C, S, K}},
    Row{T::nudgeLearningPathReminder, When::always, {C, K, S, C, C, K}},
    Row{T::nudgeCourseReminder, When::userStoredSelfPaced, {S, K, C, C, C, K}},
    Row{T::nudgeCourseReminder, When::userStoredOtherCourse, {K, K, C, C, C, S}},
    Row{T::nudgeCourseReminder, When::noUser, {C, K, C, C, C, C}},
};

bool holds(When when, bool userStored, bool selfPaced)
{
    switch (when) {
    case When::always:
        return true;
    case When::userStored:
        return userStored;
    case When::noUser:
        return !userStored;
    case When::userStoredSelfPaced:
        return userStored && selfPaced;
    case When::userStoredOtherCourse:
        return userStored && !selfPaced;
    }
    return false;
}

template <class T>
void write(Action action, const std::optional<T> &target, void (AppState::*setter)(std::optional<T>),
           AppState &state)
{
    if (action == Action::set)
        (state.*setter)(target);
    else if (action == Action::clear)
        (state.*setter)(std::nullopt);
}

template <class T>
void write(Action action, const std::optional<T> &target, void (AppState::*setter)(const std::optional<T> &),
           AppState &state)
{
    if (action == Action::set)
        (state.*setter)(target);
    else if (action == Action::clear)
        (state.*setter)(std::nullopt);
}

} // namespace

Plan planFor(NotificationType type, bool userStored, const std::optional<QString> &courseType)
{
    const bool selfPaced = courseType.value_or(QString()) == QLatin1String("self_paced");
    for (const Row &row : rules)
        if (row.type == type && holds(row.when, userStored, selfPaced))
            return row.plan;
    return Plan{};
}

std::optional<qint64> parseId(const std::optional<QString> &text)
{
    static const QRegularExpression integer(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    const QString value = text.value_or(QStringLiteral("0"));
    if (!integer.match(value).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

void apply(const NotificationData &data, bool userStored, AppState &state)
{
    const qint64 courseId = parseId(data.courseId).value_or(0);
    const qint64 eventId = parseId(data.eventId).value_or(0);
    const qint64 learningPathId = parseId(data.learningPathId).value_or(0);
    const qint64 activityId = parseId(data.activityId).value_or(0);
    const std::optional<qint64> announcementId = parseId(data.announcementId);
    const QString title = data.title.value_or(QString());

    state.toggleLoginChanged();
    state.setFromPush(jsonRawValue(data.notificationType));

    // The course screens load the course by id; a push does not say more than instructor-led.
    Course course =
        Course::knownById(courseId, data.courseName.value_or(QString()), CourseType::instructorLed);
    course.image = QString();
    course.creditScore = QString();

    TodoData todo;
    todo.id = activityId;
    todo.type = ToDoTypes::event;
    todo.title = title;
    todo.eventId = eventId;

    const ILTCourses iltCourse = ILTCourses::placeholder(courseId);

    const Plan plan = planFor(data.notificationType, userStored, data.courseType);
    write(plan.course, std::optional<Course>(course), &AppState::setCourse, state);
    write(plan.todoEvent, std::optional<TodoData>(todo), &AppState::setTodoEvent, state);
    write(plan.learningPathId, std::optional<qint64>(learningPathId), &AppState::setLearningPathId, state);
    write(plan.announcementId, announcementId, &AppState::setAnnouncementId, state);
    write(plan.activityId, std::optional<qint64>(activityId), &AppState::setActivityId, state);
    write(plan.iltCourses, std::optional<ILTCourses>(iltCourse), &AppState::setIltCourses, state);
}

} // namespace PushRouting
