#include "shell/PushTargets.h"

#include "announcement/AnnouncementRoutes.h"
#include "course/CourseRoutes.h"
#include "ilt/IltRoutes.h"
#include "learningpath/LearningPathRoutes.h"
#include "state/AppState.h"
#include "todo/TodoRoutes.h"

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
        const ScreenOpen open = CourseRoutes::openSelfPaced(*course, false);
        return Target{open.kind, text(course->id), open.arguments};
    }
    const auto target = [](const ScreenOpen &open, const QString &identifier) {
        return Target{open.kind, identifier, open.arguments};
    };
    if (const std::optional<qint64> id = state.announcementId())
        return target(AnnouncementRoutes::openDetails(*id), text(*id));
    if (const std::optional<TodoData> &todo = state.todoEvent())
        return target(TodoRoutes::openEventDetail(*todo), todo->id ? text(*todo->id) : QString());
    if (const std::optional<qint64> id = state.learningPathId())
        return target(LearningPathRoutes::openEnrolledMain(*id, true), text(*id));
    if (const std::optional<qint64> id = state.activityId())
        return target(TodoRoutes::openActivityDetail(*id), text(*id));
    if (const std::optional<ILTCourses> &course = state.iltCourses())
        return target(IltRoutes::openEntry(*course, false), text(course->id));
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
