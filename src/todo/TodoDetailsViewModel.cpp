#include "todo/TodoDetailsViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "todo/markAsCompleteTodoQuery.h"

#include <QPointer>

namespace {

// No request goes out for an id that names nothing.
ServiceError missingId()
{
    return ServiceError::serverError(AnyError(), localized(QStringLiteral("retyLater")));
}

} // namespace

TodoDetailsViewModel::TodoDetailsViewModel(QObject *parent) : QObject(parent) {}

QString TodoDetailsViewModel::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return error->localizedDescription();
    return QString();
}

void TodoDetailsViewModel::setCurrentUserliked(bool liked)
{
    if (m_currentUserliked == liked)
        return;
    m_currentUserliked = liked;
    emit currentUserlikedChanged();
}

void TodoDetailsViewModel::setActivityRefresh(bool refresh)
{
    if (m_activityRefresh == refresh)
        return;
    m_activityRefresh = refresh;
    emit activityRefreshChanged();
}

void TodoDetailsViewModel::setIsAssignedByTapped(bool tapped)
{
    if (m_isAssignedByTapped == tapped)
        return;
    m_isAssignedByTapped = tapped;
    emit isAssignedByTappedChanged();
}

void TodoDetailsViewModel::getTodoDetails(qint64 Id)
{
    loadDetails(Route::todo, Id);
}

void TodoDetailsViewModel::getLearningPathActivityDetails(qint64 Id)
{
    loadDetails(Route::learningPathItem, Id);
}

void TodoDetailsViewModel::loadDetails(Route route, qint64 id)
{
    m_route = route;
    const quint64 generation = ++m_detailsGeneration;
    if (id <= 0) {
        setViewState(DetailsViewState::failure(missingId()));
        return;
    }
    setLoading(+1);
    QPointer<TodoDetailsViewModel> self(this);
    const auto answer = [self, generation](Result<TodoDetailsData, ServiceError> result,
                                           std::optional<int> status) {
        if (!self)
            return;
        if (generation == self->m_detailsGeneration) {
            if (result.isSuccess()) {
                Console::print(lcTodo, QStringLiteral("Todo details received"));
                self->handleResult(result.value());
            } else if (const std::optional<DetailsViewState> state = stateForFailure<TodoDetailsData>(
                           result.error(), status, localized(QStringLiteral("No todo data found")))) {
                self->setViewState(*state);
            } else {
                Console::print(lcTodo, QStringLiteral("Todo details refused: %1").arg(status.value_or(0)));
                forcedSignOut(status);
            }
        }
        self->setLoading(-1);
    };
    if (route == Route::todo)
        Service::urlResult<TodoDetailsData>(API::todoDetails(id), true, answer);
    else
        Service::urlResult<TodoDetailsData>(API::learningPathActivityPreview(id), true, answer);
}

void TodoDetailsViewModel::handleResult(const TodoDetailsData &details)
{
    m_todoDetailsData = details;
    setViewState(DetailsViewState::success(details));
}

void TodoDetailsViewModel::showMarkAsDoneForPreview(const std::optional<MarkAsDoneData> &reply)
{
    m_markAsDoneData = reply;
    emit markAsDoneDataChanged();
}

void TodoDetailsViewModel::retry(qint64 id)
{
    setViewState(DetailsViewState::loading());
    loadDetails(m_route, id);
}

void TodoDetailsViewModel::editActivity()
{
    if (m_todoDetailsData && m_todoDetailsData->assignedBy)
        m_activityTitle = m_todoDetailsData->assignedBy->values;
}

void TodoDetailsViewModel::markAsCompleteTodo(qint64 Id, bool markAsDone, Completion completion)
{
    this->markAsDone(Route::todo, Id, markAsDone, std::move(completion));
}

void TodoDetailsViewModel::markAsCompleteLearningPath(qint64 Id, bool markAsDone, Completion completion)
{
    this->markAsDone(Route::learningPathItem, Id, markAsDone, std::move(completion));
}

void TodoDetailsViewModel::markAsCompleteTodo(qint64 Id, bool markAsDone)
{
    QPointer<TodoDetailsViewModel> self(this);
    markAsCompleteTodo(Id, markAsDone, [self](bool done) {
        if (self)
            emit self->markAsDoneFinished(done);
    });
}

void TodoDetailsViewModel::markAsCompleteLearningPath(qint64 Id, bool markAsDone)
{
    QPointer<TodoDetailsViewModel> self(this);
    markAsCompleteLearningPath(Id, markAsDone, [self](bool done) {
        if (self)
            emit self->markAsDoneFinished(done);
    });
}

void TodoDetailsViewModel::markAsDone(Route route, qint64 id, bool markAsDone, Completion completion)
{
    if (id <= 0) {
        if (completion)
            completion(false);
        return;
    }
    setMarkingDone(+1);
    QPointer<TodoDetailsViewModel> self(this);
    const auto answer = [self, route, completion](Result<MarkAsDoneData, ServiceError> result,
                                                  std::optional<int> status) {
        if (!self)
            return;
        self->setMarkingDone(-1);
        const auto finish = [&](bool done) {
            if (completion)
                completion(done);
        };
        if (result.isSuccess()) {
            Console::print(lcTodo, QStringLiteral("Marked as done"));
            self->m_markAsDoneData = result.value();
            emit self->markAsDoneDataChanged();
            if (route == Route::todo)
                emit self->todoCompleted(true);
            finish(true);
            return;
        }
        switch (failureOutcome(result.error(), status)) {
        case FailureOutcome::signOut:
            Console::print(lcTodo, QStringLiteral("Mark as done refused: %1").arg(status.value_or(0)));
            forcedSignOut(status);
            return;
        case FailureOutcome::noData:
            // A reply without a record: the screen reloads the activity instead.
            self->m_changeButton = !self->m_changeButton;
            emit self->changeButtonChanged();
            self->setActivityRefresh(true);
            finish(false);
            return;
        case FailureOutcome::statusPage:
        case FailureOutcome::failure:
            finish(false);
            return;
        }
    };
    const markAsCompleteTodoQuery query{markAsDone};
    if (route == Route::todo)
        Service::urlResult<MarkAsDoneData>(API::markAsCompleteTodo(id, query), true, answer);
    else
        Service::urlResult<MarkAsDoneData>(API::learningPathActivityMarkAsComplete(id, query), true, answer);
}

void TodoDetailsViewModel::setViewState(DetailsViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void TodoDetailsViewModel::setLoading(int delta)
{
    const bool before = isLoading();
    m_loading += delta;
    if (isLoading() != before)
        emit isLoadingChanged();
}

void TodoDetailsViewModel::setMarkingDone(int delta)
{
    const bool before = isLoadingMarkAsComplete();
    m_markingDone += delta;
    if (isLoadingMarkAsComplete() != before)
        emit isLoadingMarkAsCompleteChanged();
}
