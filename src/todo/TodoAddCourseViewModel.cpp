#include "todo/TodoAddCourseViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseQuery.h"

#include <QPointer>

namespace {

const QString courseType = QStringLiteral("todo_course");

} // namespace

TodoAddCourseViewModel::TodoAddCourseViewModel(QObject *parent, Clock *clock)
    : QObject(parent), m_clock(clock ? clock : &Clock::shared()),
      m_sending([this] { emit isLoadingChanged(); })
{
}

void TodoAddCourseViewModel::setSearchText(const QString &value)
{
    if (m_searchText == value)
        return;
    m_searchText = value;
    emit searchTextChanged();
}

void TodoAddCourseViewModel::setShouldUpdate(bool value)
{
    if (m_shouldUpdate == value)
        return;
    m_shouldUpdate = value;
    emit shouldUpdateChanged();
}

void TodoAddCourseViewModel::setLoadedForProfile(bool value)
{
    if (m_loadedForProfile == value)
        return;
    m_loadedForProfile = value;
    emit loadedForProfileChanged();
}

void TodoAddCourseViewModel::setViewState(ViewState<bool> state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void TodoAddCourseViewModel::failed(const ServiceError &error, std::optional<int> status)
{
    Console::print(lcTodo, QStringLiteral("Course to-do request failed: %1").arg(status.value_or(0)));
    if (failureOutcome(error, status) == FailureOutcome::signOut) {
        forcedSignOut(status);
        return;
    }
    setViewState(ViewState<bool>::failure(error));
    emit requestFailed(todoRequestFailureText(error));
}

// An id of 0 or less names no course to-do: one failure, nothing sent.
bool TodoAddCourseViewModel::refusedId(qint64 id)
{
    if (id > 0)
        return false;
    const ServiceError error =
        ServiceError::serverError(AnyError(), localized(QStringLiteral("somethingWentWrong")));
    setViewState(ViewState<bool>::failure(error));
    emit requestFailed(error.message());
    return true;
}

void TodoAddCourseViewModel::addTodoCourse(qint64 id, const QString &dueDate, bool deadLine)
{
    if (m_sending.busy() || refusedId(id))
        return;
    TodoAddCourseQuery query;
    query.course_id = id;
    query.due_date = dueDate;
    query.is_mandatory = deadLine;
    query.type = courseType;
    using Reply = std::optional<QList<std::optional<bool>>>;
    m_sending.send<Reply>(
        this, API::todoCourses(query),
        [this](const Reply &) {
            setViewState(ViewState<bool>::success(true));
            // The form closes first, then the toast shows; neither comes once this object is gone.
            m_clock->singleShot(closeDelayMilliseconds, this, [this] {
                emit dismissPage(true);
                emit courseShowUpdateToast(true);
            });
        },
        [this](const ServiceError &error, std::optional<int> status) { failed(error, status); });
}

void TodoAddCourseViewModel::editCourse(qint64 id, const QString &dueDate, bool deadLine,
                                        std::optional<qint64> courseId)
{
    if (m_sending.busy() || refusedId(id))
        return;
    TodoAddCourseQuery query;
    if (courseId && *courseId > 0)
        query.course_id = *courseId;
    query.due_date = dueDate;
    query.is_mandatory = deadLine;
    query.type = courseType;
    m_sending.send<std::optional<bool>>(
        this, API::editTodoCourse(id, query),
        [this](const std::optional<bool> &) { emit dismissEditPage(true); },
        [this](const ServiceError &error, std::optional<int> status) { failed(error, status); });
}
