#pragma once

#include "api/ServiceError.h"
#include "kit/Result.h"
#include "todo/MarkAsDoneData.h"
#include "todo/TodoDetailsData.h"
#include "todo/TodoKnowledgeAreaTag.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The details of one activity to-do or learning-path item, and marking it as done. Each request
// ends in one visible outcome: details in `viewState` (success, the empty state for a reply without
// payload, the status page for 400, 404 and 422, the failure state otherwise; a 401 that survived the
// token refresh signs the learner out), and mark as done through its completion. The busy flags are
// true while a request of theirs is on its way. Only the latest details request is applied.
class TodoDetailsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(int viewStateStatusCode READ viewStateStatusCode NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(
        bool isLoadingMarkAsComplete READ isLoadingMarkAsComplete NOTIFY isLoadingMarkAsCompleteChanged)
    Q_PROPERTY(
        bool currentUserliked READ currentUserliked WRITE setCurrentUserliked NOTIFY currentUserlikedChanged)
    Q_PROPERTY(bool changeButton READ changeButton NOTIFY changeButtonChanged)
    Q_PROPERTY(
        bool activityRefresh READ activityRefresh WRITE setActivityRefresh NOTIFY activityRefreshChanged)
    Q_PROPERTY(bool isAssignedByTapped READ isAssignedByTapped WRITE setIsAssignedByTapped NOTIFY
                   isAssignedByTappedChanged)
    Q_PROPERTY(bool hasMarkAsDoneData READ hasMarkAsDoneData NOTIFY markAsDoneDataChanged)
    // View-local: writing it notifies nobody, as the screens bind it two ways themselves.
    Q_PROPERTY(QStringList activityTitle READ activityTitle WRITE setActivityTitle)

public:
    using DetailsViewState = ViewState<TodoDetailsData>;
    using Completion = std::function<void(bool)>;

    explicit TodoDetailsViewModel(QObject *parent = nullptr);

    const DetailsViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    QString viewStateMessage() const;
    int viewStateStatusCode() const { return m_viewState.statusCode().value_or(0); }
    bool isLoading() const { return m_loading > 0; }
    bool isLoadingMarkAsComplete() const { return m_markingDone > 0; }
    const std::optional<TodoDetailsData> &todoDetailsData() const { return m_todoDetailsData; }
    bool currentUserliked() const { return m_currentUserliked; }
    void setCurrentUserliked(bool liked);
    bool changeButton() const { return m_changeButton; }
    const std::optional<QList<TodoKnowledgeArea>> &knowledge() const { return m_knowledge; }
    void setKnowledge(const std::optional<QList<TodoKnowledgeArea>> &knowledge) { m_knowledge = knowledge; }
    const std::optional<MarkAsDoneData> &markAsDoneData() const { return m_markAsDoneData; }
    bool hasMarkAsDoneData() const { return m_markAsDoneData.has_value(); }
    // A reply as if a mark-as-done had answered it (the tour's screens).
    void showMarkAsDoneForPreview(const std::optional<MarkAsDoneData> &reply);
    bool activityRefresh() const { return m_activityRefresh; }
    void setActivityRefresh(bool refresh);
    bool isAssignedByTapped() const { return m_isAssignedByTapped; }
    void setIsAssignedByTapped(bool tapped);
    const QStringList &activityTitle() const { return m_activityTitle; }
    void setActivityTitle(const QStringList &titles) { m_activityTitle = titles; }

    Q_INVOKABLE void getTodoDetails(qint64 Id);
    Q_INVOKABLE void getLearningPathActivityDetails(qint64 Id);
    void handleResult(const TodoDetailsData &details);
    // The completion receives true when the server marked the item, false on any other answer; it is
    // not called when the learner is signed out instead.
    void markAsCompleteTodo(qint64 Id, bool markAsDone, Completion completion);
    void markAsCompleteLearningPath(qint64 Id, bool markAsDone, Completion completion);
    Q_INVOKABLE void markAsCompleteTodo(qint64 Id, bool markAsDone);
    Q_INVOKABLE void markAsCompleteLearningPath(qint64 Id, bool markAsDone);
    // Loading again, by the route that loaded the screen.
    Q_INVOKABLE void retry(qint64 id);
    Q_INVOKABLE void editActivity();

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void isLoadingMarkAsCompleteChanged();
    void currentUserlikedChanged();
    void changeButtonChanged();
    void activityRefreshChanged();
    void isAssignedByTappedChanged();
    void markAsDoneDataChanged();
    // A to-do (never a learning-path item) was marked as done.
    void todoCompleted(bool completed);
    // The answer of a mark-as-done started from QML.
    void markAsDoneFinished(bool done);

private:
    enum class Route { todo, learningPathItem };

    void loadDetails(Route route, qint64 id);
    void markAsDone(Route route, qint64 id, bool markAsDone, Completion completion);
    void setViewState(DetailsViewState state);
    void setLoading(int delta);
    void setMarkingDone(int delta);

    DetailsViewState m_viewState;
    std::optional<TodoDetailsData> m_todoDetailsData;
    std::optional<QList<TodoKnowledgeArea>> m_knowledge;
    std::optional<MarkAsDoneData> m_markAsDoneData;
    QStringList m_activityTitle{QString()};
    Route m_route = Route::todo;
    quint64 m_detailsGeneration = 0;
    int m_loading = 0;
    int m_markingDone = 0;
    bool m_currentUserliked = false;
    bool m_changeButton = false;
    bool m_activityRefresh = false;
    bool m_isAssignedByTapped = false;
};
