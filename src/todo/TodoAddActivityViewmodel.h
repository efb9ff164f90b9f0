#pragma once

#include "todo/ReopenRecords.h"
#include "todo/TodoFormSending.h"
#include "todo/TodoKnowledgeAreaTag.h"
#include "ui/ViewState.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The text a form shows for a refused add, edit or reopen: "noNetwork" for a lost connection, else the
// server's reason, else the failure's own message, else "somethingWentWrong".
QString todoRequestFailureText(const ServiceError &error);

// Sends activity to-dos: a new one, the edited fields of one, and the reopening of a completed one
// (also of a learning-path item). The root makes one that every screen shares.
//
// Only an accepted request answers on its one-shot signal (a toast and a reload after an add, the
// dismissal after an edit, the completion after a reopen); every other reply emits requestFailed once
// with the server's message, which the forms show, and keeps the form open. Only a 401 that survived
// the token refresh signs the learner out. While one add, edit or reopen is on its way another does
// nothing, so a second tap on Save sends nothing twice.
class TodoAddActivityViewmodel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(
        bool activityReopened READ activityReopened WRITE setActivityReopened NOTIFY activityReopenedChanged)
    Q_PROPERTY(bool activityHasManyTodoErrorToast READ activityHasManyTodoErrorToast WRITE
                   setActivityHasManyTodoErrorToast NOTIFY activityHasManyTodoErrorToastChanged)
    // The reopened to-do's id; 0 before the first reopen.
    Q_PROPERTY(qint64 reOpendedActivityId READ reOpendedActivityIdValue NOTIFY reOpendedActivityIdChanged)
    Q_PROPERTY(QString reopenedDueDate READ reopenedDueDate NOTIFY activityReopenedDataChanged)

public:
    explicit TodoAddActivityViewmodel(QObject *parent = nullptr);

    static QString activityType() { return QStringLiteral("todo_learning_activity"); }

    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    bool isLoading() const { return m_sending.isLoading(); }

    // The screens' own state, kept here as the forms expect it.
    QList<TodoKnowledgeAreaTag> todoKnowledgeAreaTag{TodoKnowledgeAreaTag::sample()};
    QList<TodoKnowledgeAreaTag> allTags;
    QList<TodoKnowledgeAreaTag> tags;
    QList<TodoKnowledgeAreaTag> tempTags;
    QStringList arrForSelected;

    bool activityReopened() const { return m_activityReopened; }
    void setActivityReopened(bool value);
    bool activityHasManyTodoErrorToast() const { return m_activityHasManyTodoErrorToast; }
    void setActivityHasManyTodoErrorToast(bool value);
    const ActivityReopenData &activityReopenedData() const { return m_activityReopenedData; }
    QString reopenedDueDate() const { return m_activityReopenedData.dueDate.value_or(QString()); }
    std::optional<qint64> reOpendedActivityId() const { return m_reOpendedActivityId; }
    qint64 reOpendedActivityIdValue() const { return m_reOpendedActivityId.value_or(0); }
    // The activity a detail page just changed, written before it asks for its reload.
    void setReOpendedActivityId(std::optional<qint64> id);

    // `date` is already "yyyy-MM-dd" (or empty without a day); `relatedKa` absent sends no
    // "related_ka". A new to-do never requires a proof of completion.
    Q_INVOKABLE void addActivity(const QString &type, const QString &title, const QString &description,
                                 bool isDeadlineMandatory, int priority, const QString &date,
                                 const std::optional<QList<qint64>> &relatedKa = std::nullopt);
    // An edit keeps the to-do's own proof-of-completion flag, as its record holds it.
    void editActivity(qint64 id, const QString &type, const QString &title, const QString &description,
                      bool isDeadlineMandatory, int priority, const QString &date,
                      const std::optional<QList<qint64>> &relatedKa, bool isProofOfCompletionRequired);
    // `completion` gets true once the server has reopened the to-do, false for any failure but a
    // sign-out; nothing when another request of this view model is still on its way.
    void reopenActivity(qint64 id, const QDate &dueDate, const QString &reason, bool isFromLp,
                        std::function<void(bool)> completion);

signals:
    void isLoadingChanged();
    void activityReopenedChanged();
    void activityHasManyTodoErrorToastChanged();
    void activityReopenedDataChanged();
    void reOpendedActivityIdChanged();
    void dismissTodoPage(bool value);
    void addActivityToast(bool value);
    void reload(bool value);
    // An add, edit or reopen was not accepted; the text is for the learner.
    void requestFailed(const QString &message);

private:
    // The failure's message, or "somethingWentWrong"; a surviving 401 signs out instead (false).
    bool failed(const ServiceError &error, std::optional<int> status);

    ViewState<TodoKnowledgeAreaTag> m_viewState;
    // Adds, edits and reopens, one at a time.
    TodoFormSending m_sending;
    bool m_activityReopened = false;
    bool m_activityHasManyTodoErrorToast = false;
    ActivityReopenData m_activityReopenedData = ActivityReopenData::sample();
    std::optional<qint64> m_reOpendedActivityId;
};
