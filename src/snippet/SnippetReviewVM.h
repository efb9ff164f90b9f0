#pragma once

#include "api/ServiceError.h"
#include "kit/Result.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The snippet view model shared by the screens that show snippets; for now what the report sheet
// needs of it: sending a report, the busy flag and the outcome.
class SnippetReviewVM : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    explicit SnippetReviewVM(QObject *parent = nullptr);

    bool isLoading() const { return m_isLoading; }

    // Sends one report. Nothing goes out while a report is in flight, or for a snippet without an id;
    // false then.
    Q_INVOKABLE virtual bool reportSnippet(qint64 snippetId, const QString &type, const QString &comment,
                                           const QString &status);

signals:
    void isLoadingChanged();
    // True once the server has accepted a report.
    void dismissPage(bool dismiss);
    // The server did not take the report; the text to show. (A 401 signs the learner out instead.)
    void reportFailed(const QString &message);

protected:
    void setIsLoading(bool isLoading);
    // The answer to a report: clears the busy flag, then announces the outcome.
    void answerReport(const Result<std::optional<bool>, ServiceError> &result, std::optional<int> status);

private:
    bool m_isLoading = false;
};
