#include "assign/AssignTodoUserListViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "controls/RecordVariants.h"
#include "kit/Console.h"
#include "snippet/AssignEventQuery.h"
#include "snippet/AssignSnippetQuery.h"
#include "todo/TodoAssignCourseQuery.h"

#include <QPointer>

#include <algorithm>

namespace {

const char *kindName(AssignTodoUserListViewModel::Kind kind)
{
    switch (kind) {
    case AssignTodoUserListViewModel::Kind::course:
        return "course";
    case AssignTodoUserListViewModel::Kind::event:
        return "event";
    case AssignTodoUserListViewModel::Kind::snippet:
        break;
    }
    return "snippet";
}

} // namespace

AssignTodoUserListViewModel::AssignTodoUserListViewModel(QObject *parent)
    : QObject(parent), m_chips(new UserListChipViewModel(this))
{
    m_chips->setText(localized(QStringLiteral("selectUsers")));
    m_chips->setShowPlaceholderWithChips(true);
    // The chips start with what `selectedUsers` holds: nothing.
    m_chips->setTags({});
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            [this] { m_chips->setText(localized(QStringLiteral("selectUsers"))); });
}

QString AssignTodoUserListViewModel::failureHeading() const
{
    const ServiceError *error = m_viewState.error();
    return error ? ::failureHeading(*error) : localized(QStringLiteral("somethingWentWrong"));
}

QString AssignTodoUserListViewModel::failureMessage() const
{
    const ServiceError *error = m_viewState.error();
    if (error && !error->serverMessage().isEmpty())
        return error->serverMessage();
    return localized(QStringLiteral("retyLater"));
}

QVariantList AssignTodoUserListViewModel::todoUsersVariant() const
{
    return RecordVariants::toVariantList(m_todoUsers);
}

QList<qint64> AssignTodoUserListViewModel::selectedIds() const
{
    QList<qint64> ids;
    for (const AssignUsers &user : tempSelectedUsers())
        ids.append(user.id);
    return ids;
}

void AssignTodoUserListViewModel::startLoading()
{
    m_chips->setTempTags({});
    m_chips->setInputText(QString());
    m_chips->setShowPlaceholderWithChips(true);
    setViewState(ViewState<QList<AssignUsers>>::loading());
}

void AssignTodoUserListViewModel::appear(Kind kind, qint64 id)
{
    startLoading();
    retry(kind, id);
}

void AssignTodoUserListViewModel::retry(Kind kind, qint64 id)
{
    load(kind == Kind::course  ? ListRoute::course
         : kind == Kind::event ? ListRoute::event
                               : ListRoute::snippet,
         id);
}

void AssignTodoUserListViewModel::getCourseUserList(qint64 courseId)
{
    load(ListRoute::course, courseId);
}

void AssignTodoUserListViewModel::getEventUserList(qint64 eventId)
{
    load(ListRoute::event, eventId);
}

void AssignTodoUserListViewModel::getSnippetUserList(qint64 snippetId)
{
    load(ListRoute::snippet, snippetId);
}

void AssignTodoUserListViewModel::load(ListRoute route, qint64 id)
{
    const quint64 generation = ++m_loadGeneration;
    m_todoUsers.clear();
    emit todoUsersChanged();
    m_chips->setAllTags({});
    if (id <= 0) {
        Console::print(lcAssign, QStringLiteral("Assign list: no item id (%1), nothing sent").arg(id));
        setViewState(ViewState<QList<AssignUsers>>::failure(
            ServiceError::serverError(AnyError(), localized(QStringLiteral("somethingWentWrong")))));
        return;
    }
    const API call = route == ListRoute::course  ? API::getAssignCourseUserList(id)
                     : route == ListRoute::event ? API::getAssignEventUserList(id)
                                                 : API::getAssignSnippetUserList(id);
    count(+1);
    QPointer<AssignTodoUserListViewModel> self(this);
    Service::urlResult<QList<AssignUsers>>(
        call, true,
        [self, generation](Result<QList<AssignUsers>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->count(-1);
            if (generation != self->m_loadGeneration) {
                Console::print(lcAssign, QStringLiteral("Assign list: an older load's reply was dropped"));
                return;
            }
            if (result.isSuccess()) {
                self->setAllUsersArrays(result.value());
                return;
            }
            switch (failureOutcome(result.error(), status)) {
            case FailureOutcome::signOut:
                forcedSignOut(status);
                return;
            case FailureOutcome::noData:
                self->setAllUsersArrays({});
                return;
            case FailureOutcome::statusPage:
            case FailureOutcome::failure:
                break;
            }
            Console::print(lcAssign, QStringLiteral("Assign list failed: %1").arg(status.value_or(0)));
            self->setViewState(ViewState<QList<AssignUsers>>::failure(result.error()));
        });
}

void AssignTodoUserListViewModel::setAllUsersArrays(const QList<AssignUsers> &users)
{
    m_todoUsers = users;
    m_chips->setAllTags(m_todoUsers);
    emit todoUsersChanged();
    setViewState(ViewState<QList<AssignUsers>>::success(m_todoUsers));
}

bool AssignTodoUserListViewModel::startAssigning(qint64 id, Kind kind)
{
    if (m_assigning) {
        Console::print(lcAssign, QStringLiteral("Assign %1: one is already out").arg(kindName(kind)));
        return false;
    }
    if (id <= 0) {
        Console::print(lcAssign, QStringLiteral("Assign %1: no item id, nothing sent").arg(kindName(kind)));
        return false;
    }
    m_assigning = true;
    count(+1);
    return true;
}

void AssignTodoUserListViewModel::finishAssigning(Kind kind, bool accepted, const ServiceError *error,
                                                  std::optional<int> status)
{
    m_assigning = false;
    count(-1);
    if (accepted) {
        switch (kind) {
        case Kind::course:
            emit assignCourseApiSuccess(true);
            return;
        case Kind::event:
            emit assignEventApiSuccess(true);
            return;
        case Kind::snippet:
            emit assignSnippetApiSuccess(true);
            return;
        }
        return;
    }
    if (error && failureOutcome(*error, status) == FailureOutcome::signOut) {
        forcedSignOut(status);
        return;
    }
    QString message;
    if (error && !error->serverMessage().isEmpty())
        message = error->serverMessage();
    else if (error && error->kind() == ServiceError::Kind::noInternetConnection)
        message = error->localizedDescription();
    else
        message = localized(QStringLiteral("assignNotSaved"));
    Console::print(lcAssign,
                   QStringLiteral("Assign %1 refused: %2").arg(kindName(kind)).arg(status.value_or(0)));
    emit assignFailed(kind, message);
}

bool AssignTodoUserListViewModel::assignEvent(qint64 id, const QString &description, int priority,
                                              const QList<qint64> &users)
{
    if (!startAssigning(id, Kind::event))
        return false;
    AssignEventQuery query;
    query.description = description;
    query.users = users;
    query.priority = priority;
    QPointer<AssignTodoUserListViewModel> self(this);
    Service::urlResult<std::optional<bool>>(
        API::assigEvent(id, query), true,
        [self](Result<std::optional<bool>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            const bool accepted = result.isSuccess() && result.value() != std::optional<bool>(false);
            self->finishAssigning(Kind::event, accepted, result.isFailure() ? &result.error() : nullptr,
                                  status);
        },
        ReplyKind::acknowledgement);
    return true;
}

bool AssignTodoUserListViewModel::assignSnippet(qint64 id, const QString &description, int priority,
                                                const QList<qint64> &users, const QString &dueDate)
{
    if (!startAssigning(id, Kind::snippet))
        return false;
    AssignSnippetQuery query;
    query.description = description;
    query.users = users;
    query.priority = priority;
    query.due_date = dueDate;
    QPointer<AssignTodoUserListViewModel> self(this);
    Service::urlResult<std::optional<bool>>(
        API::assignSnippet(id, query), true,
        [self](Result<std::optional<bool>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            const bool accepted = result.isSuccess() && result.value() != std::optional<bool>(false);
            self->finishAssigning(Kind::snippet, accepted, result.isFailure() ? &result.error() : nullptr,
                                  status);
        },
        ReplyKind::acknowledgement);
    return true;
}

bool AssignTodoUserListViewModel::assignCourse(qint64 id, const QList<qint64> &users, const QString &dueDate,
                                               bool deadLine, bool mandatory)
{
    if (!startAssigning(id, Kind::course))
        return false;
    TodoAssignCourseQuery query;
    query.course_id = id;
    query.due_date = dueDate;
    query.is_mandatory = mandatory;
    query.is_deadline_mandatory = deadLine;
    query.type = QStringLiteral("todo_course");
    query.assign_to = users;
    QPointer<AssignTodoUserListViewModel> self(this);
    Service::urlResult<QList<std::optional<bool>>>(
        API::assignCourse(query), true,
        [self](Result<QList<std::optional<bool>>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            const bool accepted = result.isSuccess() && !result.value().contains(std::optional<bool>(false));
            self->finishAssigning(Kind::course, accepted, result.isFailure() ? &result.error() : nullptr,
                                  status);
        },
        ReplyKind::acknowledgement);
    return true;
}

void AssignTodoUserListViewModel::setViewState(ViewState<QList<AssignUsers>> state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void AssignTodoUserListViewModel::count(int delta)
{
    const bool before = isLoading();
    m_inFlight += delta;
    if (isLoading() != before || delta != 0)
        emit isLoadingChanged();
}
