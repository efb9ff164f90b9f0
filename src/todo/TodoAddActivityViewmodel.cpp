#include "todo/TodoAddActivityViewmodel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "todo/ReopenDate.h"
#include "todo/TodoAddActivityQuery.h"
#include "todo/reopenQuery.h"

#include <QPointer>

namespace {

TodoAddActivityQuery activityQuery(const QString &type, const QString &title, const QString &description,
                                   bool isDeadlineMandatory, int priority, const QString &date,
                                   const std::optional<QList<qint64>> &relatedKa, bool proofRequired)
{
    TodoAddActivityQuery query;
    query.type = type;
    query.title = title;
    query.description = description;
    query.is_mandatory = isDeadlineMandatory;
    query.priority = priority;
    query.due_date = date;
    query.related_ka = relatedKa;
    query.is_proof_of_completion_required = proofRequired;
    return query;
}

} // namespace

QString todoRequestFailureText(const ServiceError &error)
{
    // A lost connection says so, in the learner's language.
    if (error.kind() == ServiceError::Kind::noInternetConnection)
        return failureHeading(error);
    if (!error.serverMessage().isEmpty())
        return error.serverMessage();
    if (!error.message().isEmpty())
        return error.message();
    return localized(QStringLiteral("somethingWentWrong"));
}

TodoAddActivityViewmodel::TodoAddActivityViewmodel(QObject *parent)
    : QObject(parent), m_sending([this] { emit isLoadingChanged(); })
{
}

void TodoAddActivityViewmodel::setActivityReopened(bool value)
{
    if (m_activityReopened == value)
        return;
    m_activityReopened = value;
    emit activityReopenedChanged();
}

void TodoAddActivityViewmodel::setActivityHasManyTodoErrorToast(bool value)
{
    if (m_activityHasManyTodoErrorToast == value)
        return;
    m_activityHasManyTodoErrorToast = value;
    emit activityHasManyTodoErrorToastChanged();
}

void TodoAddActivityViewmodel::setReOpendedActivityId(std::optional<qint64> id)
{
    if (m_reOpendedActivityId == id)
        return;
    m_reOpendedActivityId = id;
    emit reOpendedActivityIdChanged();
}

bool TodoAddActivityViewmodel::failed(const ServiceError &error, std::optional<int> status)
{
    Console::print(lcTodo, QStringLiteral("Activity to-do request failed: %1").arg(status.value_or(0)));
    if (failureOutcome(error, status) == FailureOutcome::signOut) {
        forcedSignOut(status);
        return false;
    }
    emit requestFailed(todoRequestFailureText(error));
    return true;
}

void TodoAddActivityViewmodel::addActivity(const QString &type, const QString &title,
                                           const QString &description, bool isDeadlineMandatory, int priority,
                                           const QString &date, const std::optional<QList<qint64>> &relatedKa)
{
    using Reply = std::optional<QList<std::optional<bool>>>;
    m_sending.send<Reply>(
        this,
        API::todoAddActicity(
            activityQuery(type, title, description, isDeadlineMandatory, priority, date, relatedKa, false)),
        [this](const Reply &) {
            emit addActivityToast(true);
            emit reload(true);
        },
        [this](const ServiceError &error, std::optional<int> status) { failed(error, status); });
}

void TodoAddActivityViewmodel::editActivity(qint64 id, const QString &type, const QString &title,
                                            const QString &description, bool isDeadlineMandatory,
                                            int priority, const QString &date,
                                            const std::optional<QList<qint64>> &relatedKa,
                                            bool isProofOfCompletionRequired)
{
    if (m_sending.busy())
        return;
    if (id <= 0) {
        emit requestFailed(localized(QStringLiteral("somethingWentWrong")));
        return;
    }
    m_sending.send<std::optional<bool>>(
        this,
        API::editTodoActivity(id, activityQuery(type, title, description, isDeadlineMandatory, priority, date,
                                                relatedKa, isProofOfCompletionRequired)),
        [this](const std::optional<bool> &) { emit dismissTodoPage(true); },
        [this](const ServiceError &error, std::optional<int> status) { failed(error, status); });
}

void TodoAddActivityViewmodel::reopenActivity(qint64 id, const QDate &dueDate, const QString &reason,
                                              bool isFromLp, std::function<void(bool)> completion)
{
    if (m_sending.busy())
        return;
    const QString day = reOpenDateFormatter(dueDate);
    if (id <= 0 || day.isEmpty()) {
        emit requestFailed(localized(QStringLiteral("somethingWentWrong")));
        if (completion)
            completion(false);
        return;
    }
    m_reOpendedActivityId = id;
    emit reOpendedActivityIdChanged();
    reopenQuery query;
    query.due_date = day;
    query.reopen_comment = reason;
    const API route = isFromLp ? API::reopenLearningpathActivity(id, query) : API::reopenActivity(id, query);
    m_sending.send<std::optional<ActivityReopenData>>(
        this, route,
        [this, completion](const std::optional<ActivityReopenData> &reopened) {
            m_activityReopenedData = reopened.value_or(ActivityReopenData::sample());
            emit activityReopenedDataChanged();
            if (completion)
                completion(true);
        },
        [this, completion](const ServiceError &error, std::optional<int> status) {
            if (failed(error, status) && completion)
                completion(false);
        });
}
