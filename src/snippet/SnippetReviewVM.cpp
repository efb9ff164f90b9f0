#include "snippet/SnippetReviewVM.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "snippet/PostReportQuery.h"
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
