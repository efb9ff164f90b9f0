#include "snippet/SnippetReviewVM.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "snippet/PostReportQuery.h"
#include "snippet/ReviewSnippetQuery.h"
#include "ui/ViewState.h"

#include <QPointer>

SnippetReviewVM::SnippetReviewVM(QObject *parent) : ReportSender(parent) {}

bool SnippetReviewVM::reportSnippet(qint64 snippetId, const QString &type, const QString &comment,
                                    const QString &status)
{
    // One report per press: a second press while the first is on its way would report twice.
    if (isLoading())
        return false;
    if (snippetId <= 0) {
        Console::print(lcSnippet, QStringLiteral("Report not sent: the snippet has no id"));
        emit reportFailed(localized(QStringLiteral("somethingWentWrong")));
        return false;
    }
    setIsLoading(true);
    QPointer<SnippetReviewVM> self(this);
    Service::urlResult<std::optional<bool>>(
        API::postReport(snippetId, PostReportQuery{type, comment, status}), true,
        [self](Result<std::optional<bool>, ServiceError> result, std::optional<int> replyStatus) {
            if (self)
                self->answerReport(result, replyStatus);
        },
        ReplyKind::acknowledgement);
    return true;
}

void SnippetReviewVM::answerReport(const Result<std::optional<bool>, ServiceError> &result,
                                   std::optional<int> status)
{
    setIsLoading(false);
    if (result.isSuccess()) {
        emit dismissPage(true);
        return;
    }
    Console::print(lcSnippet, result.error().localizedDescription());
    if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
        forcedSignOut(status);
        return;
    }
    emit reportFailed(result.error().localizedDescription());
}

bool SnippetReviewVM::eventLike(const QVariant &isLiked, qint64 snippetId)
{
    return eventLike(isLiked.isValid() && !isLiked.isNull() ? std::optional<bool>(isLiked.toBool())
                                                            : std::nullopt,
                     snippetId);
}

bool SnippetReviewVM::eventLike(std::optional<bool> isLiked, qint64 snippetId,
                                std::function<void(bool succeeded)> answered)
{
    if (snippetId <= 0) {
        Console::print(lcSnippet, QStringLiteral("Helpful mark not sent: the snippet has no id"));
        return false;
    }
    // One mark per snippet at a time: a second tap while the first is on its way would count twice.
    if (m_helpfulInFlight.contains(snippetId))
        return false;
    m_helpfulInFlight.insert(snippetId);
    const bool sent = isLiked.value_or(false);
    Service::urlResult<std::optional<bool>>(
        API::reviewSnippet(snippetId, ReviewSnippetQuery{sent}), true,
        // The view model is the reply's context: a reply after it went is dropped.
        [self = QPointer<SnippetReviewVM>(this), snippetId, sent, answered = std::move(answered)](
            Result<std::optional<bool>, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answerHelpful(snippetId, sent, result, status, answered);
        },
        ReplyKind::acknowledgement);
    return true;
}

void SnippetReviewVM::answerHelpful(qint64 snippetId, bool sent,
                                    const Result<std::optional<bool>, ServiceError> &result,
                                    std::optional<int> status, const std::function<void(bool)> &answered)
{
    m_helpfulInFlight.remove(snippetId);
    if (result.isSuccess()) {
        // The mark now stands as sent (the server's own flag when it gives one).
        const bool liked = result.value().value_or(sent);
        if (m_likedORNot != liked) {
            m_likedORNot = liked;
            emit likedORNotChanged();
        }
        if (answered)
            answered(true);
        emit helpfulAnswered(snippetId, true);
        return;
    }
    Console::print(lcSnippet, result.error().localizedDescription());
    if (answered)
        answered(false);
    emit helpfulAnswered(snippetId, false);
    if (failureOutcome(result.error(), status) == FailureOutcome::signOut)
        forcedSignOut(status);
}
