#pragma once

#include "api/ServiceError.h"
#include "controls/ReportSender.h"
#include "kit/Result.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The snippet view model shared by the screens that show snippets; for now what the report sheet
// needs of it: sending a report, the busy flag and the outcome (ReportSender). A 401 signs the
// learner out instead of announcing a failure.
class SnippetReviewVM : public ReportSender {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SnippetReviewVM(QObject *parent = nullptr);

    // Sends one report. Nothing goes out while a report is in flight, or for a snippet without an id;
    // false then.
    bool reportSnippet(qint64 snippetId, const QString &type, const QString &comment,
                       const QString &status) override;

protected:
    // The answer to a report: clears the busy flag, then announces the outcome.
    void answerReport(const Result<std::optional<bool>, ServiceError> &result, std::optional<int> status);
};
