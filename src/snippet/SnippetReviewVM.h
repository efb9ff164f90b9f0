#pragma once

#include "api/ServiceError.h"
#include "controls/ReportSender.h"
#include "kit/Result.h"
#include "snippet/SnippetRecords.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The two reactions to a snippet: the helpful mark (POST mark-as-helpful, {"is_liked": flag}) and the
// report (ReportSender: the busy flag and the outcome the report sheet shows). Only a 401 that survived
// the token refresh signs the learner out; every other failure is told to the caller. The cards keep
// the mark and count they show in HelpfulState; this view model sends and answers.
class SnippetReviewVM : public ReportSender {
    Q_OBJECT
    QML_ELEMENT
    // The mark the server confirmed for the last helpful call that succeeded.
    Q_PROPERTY(bool likedORNot READ likedORNot NOTIFY likedORNotChanged)

public:
    using ReviewViewState = ViewState<SnippetReviewData>;

    explicit SnippetReviewVM(QObject *parent = nullptr);

    // Published for the views; no operation of this view model changes them.
    ReviewViewState viewState = ReviewViewState::loading();
    std::optional<SnippetReviewData> secondary;
    std::optional<SnippetReviewData> snipppetReviewData = SnippetReviewData{true};

    bool likedORNot() const { return m_likedORNot; }

    // Sends one helpful mark (an absent flag as false) and calls `answered` once with whether it went
    // through. Nothing goes out, and false comes back, for a snippet without an id or while a mark of
    // the same snippet is on its way.
    bool eventLike(std::optional<bool> isLiked, qint64 snippetId,
                   std::function<void(bool succeeded)> answered = {});
    Q_INVOKABLE bool eventLike(const QVariant &isLiked, qint64 snippetId);

    // Sends one report. Nothing goes out while a report is in flight, or for a snippet without an id;
    // false then.
    bool reportSnippet(qint64 snippetId, const QString &type, const QString &comment,
                       const QString &status) override;

signals:
    void likedORNotChanged();
    // A helpful mark that went through (true) or did not (false).
    void helpfulAnswered(qint64 snippetId, bool succeeded);

protected:
    // The answer to a report: clears the busy flag, then announces the outcome.
    void answerReport(const Result<std::optional<bool>, ServiceError> &result, std::optional<int> status);

private:
    void answerHelpful(qint64 snippetId, bool sent, const Result<std::optional<bool>, ServiceError> &result,
                       std::optional<int> status, const std::function<void(bool)> &answered);

    bool m_likedORNot = false;
    QSet<qint64> m_helpfulInFlight;
};
