#include "shell/PushTargets.h"

#include "course/CoursePages.h"
#include "ilt/IltPages.h"
#include "learningpath/LearningPathPages.h"
#include "state/AppState.h"
#include "todo/TodoPages.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPushTargets, "velmora.shell.targets", QtWarningMsg)

PushTargets::PushTargets(AppState &state, QObject *parent) : QObject(parent), m_state(state)
{
    // Connected to this object, so the connections end with it.
    for (auto changed :
         {&AppState::courseChanged, &AppState::announcementIdChanged, &AppState::todoEventChanged,
          &AppState::learningPathIdChanged, &AppState::activityIdChanged, &AppState::iltCoursesChanged})
        connect(&m_state, changed, this, &PushTargets::update);
}

std::optional<PushTargets::Target> PushTargets::firstPending(const AppState &state)
{
    const auto text = [](qint64 id) { return QString::number(id); };
    if (const std::optional<Course> &course = state.course()) {
        const ScreenOpen open = CoursePages::openSelfPaced(*course, false);
        return Target{open.kind, text(course->id), open.arguments};
    }
    if (const std::optional<qint64> id = state.announcementId())
        return Target{
            ScreenKind::announcementsDatailsMain, text(*id), {{QStringLiteral("announcementId"), *id}}};
    if (const std::optional<TodoData> &todo = state.todoEvent())
        return Target{ScreenKind::todoEventDetailMain,
                      todo->id ? text(*todo->id) : QString(),
                      {{QStringLiteral("todoData"), QVariant::fromValue(*todo)},
                       {QStringLiteral("showDetailView"), true}}};
    const auto target = [](const ScreenOpen &open, const QString &identifier) {
        return Target{open.kind, identifier, open.arguments};
    };
    if (const std::optional<qint64> id = state.learningPathId())
        return target(LearningPathPages::openEnrolledMain(*id, true), text(*id));
    if (const std::optional<qint64> id = state.activityId())
        return target(TodoPages::openActivityDetail(*id), text(*id));
    if (const std::optional<ILTCourses> &course = state.iltCourses())
        return target(IltPages::openEntry(*course, false), text(course->id));
    return std::nullopt;
}

void PushTargets::update()
{
    const std::optional<Target> pending = firstPending(m_state);
    if (pending == m_shown)
        return;
    if (m_onScreen) {
        m_onScreen = false;
        emit popRequested();
    }
    m_shown = pending;
    if (m_shown) {
        qCDebug(lcPushTargets) << "pushing" << ScreenKinds::name(m_shown->kind) << m_shown->identifier;
        m_onScreen = true;
        emit pushRequested(m_shown->kind, m_shown->identifier, m_shown->arguments);
    }
}

void PushTargets::dismissed()
{
    m_onScreen = false;
}
