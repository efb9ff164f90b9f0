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
    : QObject(parent), m_clock(clock ? clock : &Clock::shared())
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

void TodoAddCourseViewModel::addTodoCourse(qint64 id, const QString &dueDate, bool deadLine)
{
    if (m_sending)
        return;
    if (id <= 0) {
        const ServiceError error =
            ServiceError::serverError(AnyError(), localized(QStringLiteral("somethingWentWrong")));
        setViewState(ViewState<bool>::failure(error));
        emit requestFailed(error.message());
        return;
    }
    m_sending = true;
    setInFlight(+1);
    TodoAddCourseQuery query;
    query.course_id = id;
    query.due_date = dueDate;
    query.is_mandatory = deadLine;
    query.type = courseType;
    QPointer<TodoAddCourseViewModel> self(this);
    using Reply = std::optional<QList<std::optional<bool>>>;
    Service::urlResult<Reply>(
        API::todoCourses(query), true,
        [self](Result<Reply, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->m_sending = false;
            self->setInFlight(-1);
            if (result.isFailure()) {
                self->failed(result.error(), status);
                return;
            }
            self->setViewState(ViewState<bool>::success(true));
            // The form closes first, then the toast shows; neither comes once this object is gone.
            self->m_clock->singleShot(closeDelayMilliseconds, self, [self] {
                emit self->dismissPage(true);
                emit self->courseShowUpdateToast(true);
            });
        },
        ReplyKind::acknowledgement);
}

void TodoAddCourseViewModel::editCourse(qint64 id, const QString &dueDate, bool deadLine,
                                        std::optional<qint64> courseId)
{
    if (m_sending)
        return;
    if (id <= 0) {
        const ServiceError error =
            ServiceError::serverError(AnyError(), localized(QStringLiteral("somethingWentWrong")));
        setViewState(ViewState<bool>::failure(error));
        emit requestFailed(error.message());
        return;
    }
    m_sending = true;
    setInFlight(+1);
    TodoAddCourseQuery query;
    if (courseId && *courseId > 0)
        query.course_id = *courseId;
    query.due_date = dueDate;
    query.is_mandatory = deadLine;
    query.type = courseType;
    QPointer<TodoAddCourseViewModel> self(this);
    Service::urlResult<std::optional<bool>>(
        API::editTodoCourse(id, query), true,
        [self](Result<std::optional<bool>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->m_sending = false;
            self->setInFlight(-1);
            if (result.isFailure()) {
                self->failed(result.error(), status);
                return;
            }
            emit self->dismissEditPage(true);
        },
        ReplyKind::acknowledgement);
}

void TodoAddCourseViewModel::setInFlight(int delta)
{
    const bool before = isLoading();
    m_inFlight += delta;
    if (isLoading() != before)
        emit isLoadingChanged();
}
