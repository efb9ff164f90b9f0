#include "todo/DeleteTodoViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"

#include <QPointer>

DeleteTodoViewModel::DeleteTodoViewModel(QObject *parent) : QObject(parent) {}

void DeleteTodoViewModel::deleteActivityTodo(qint64 id)
{
    deleteTodo(Kind::activity, id);
}

void DeleteTodoViewModel::deleteCourseTodo(qint64 id)
{
    deleteTodo(Kind::course, id);
}

void DeleteTodoViewModel::deleteTodo(Kind kind, qint64 id)
{
    const QString tryAgain = localized(QStringLiteral("retyLater"));
    if (id <= 0) {
        emit deleteFailed(tryAgain);
        return;
    }
    setInFlight(+1);
    QPointer<DeleteTodoViewModel> self(this);
    Service::urlResult<std::optional<bool>>(
        API::deleteTodo(id), true,
        [self, kind, tryAgain](Result<std::optional<bool>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setInFlight(-1);
            const auto deleted = [&] {
                if (kind == Kind::activity)
                    emit self->showActivityDeleteToast(true);
                else
                    emit self->showDeleteToast(true);
            };
            if (result.isSuccess()) {
                const std::optional<bool> flag = result.value();
                Console::print(lcTodo,
                               QStringLiteral("Delete todo answered: %1")
                                   .arg(flag ? (*flag ? QStringLiteral("true") : QStringLiteral("false"))
                                             : QStringLiteral("acknowledged")));
                // A false from the server is a refusal, never a deletion.
                if (flag == false)
                    emit self->deleteFailed(tryAgain);
                else
                    deleted();
                return;
            }
            if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                Console::print(lcTodo, QStringLiteral("Delete todo refused: %1").arg(status.value_or(0)));
                forcedSignOut(status);
                return;
            }
            const QString message = result.error().message();
            emit self->deleteFailed(message.isEmpty() ? tryAgain : message);
        },
        ReplyKind::acknowledgement);
}

void DeleteTodoViewModel::setInFlight(int delta)
{
    const bool before = isLoading();
    m_inFlight += delta;
    if (isLoading() != before)
        emit isLoadingChanged();
}
