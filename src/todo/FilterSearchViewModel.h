#pragma once

#include "todo/FilterSearch.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The to-do lists' filter and the people who assign to-dos. The root makes one and the signed-in host
// its own, which the to-do screen and the filter sheet share; the sheet writes the filter, the to-do
// screen resets it and the lists read it. Only the assigner list is loaded here.
//
// searchNowPass is delivered directly to each listener in turn, so a list that answers false from its
// own handler reaches the listeners after it before the send returns.
class FilterSearchViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The last load of the assigners failed (the list received before it is kept): why, translated;
    // empty once a load is on its way again or has succeeded.
    Q_PROPERTY(QString loadFailure READ loadFailure NOTIFY loadFailureChanged)
    // The assigners of the last list received, as maps of id, name and email.
    Q_PROPERTY(QVariantList assignedBy READ assignedByRows NOTIFY todoFilterSearchDataChanged)
    Q_PROPERTY(
        QString selectionTitle READ selectionTitle WRITE setSelectionTitle NOTIFY selectionTitleChanged)
    Q_PROPERTY(QList<qint64> selectedAssigneFromFilter READ selectedAssigneFromFilter WRITE
                   setSelectedAssigneFromFilter NOTIFY selectedAssigneFromFilterChanged)
    Q_PROPERTY(QList<qint64> selectedPriorityFromFilter READ selectedPriorityFromFilter WRITE
                   setSelectedPriorityFromFilter NOTIFY selectedPriorityFromFilterChanged)
    Q_PROPERTY(qint64 learningPathId READ learningPathId WRITE setLearningPathId NOTIFY learningPathIdChanged)
    // The applied filter. The lists read it when they search; filterChanged is only for bindings.
    Q_PROPERTY(bool isFiltering READ isFiltering WRITE setIsFiltering NOTIFY filterChanged)
    Q_PROPERTY(bool isCompleted READ isCompleted WRITE setIsCompleted NOTIFY filterChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filterChanged)
    Q_PROPERTY(QString todoFilterStatus READ todoFilterStatus WRITE setTodoFilterStatus NOTIFY filterChanged)
    Q_PROPERTY(QList<qint64> todoFilterPriority READ todoFilterPriority WRITE setTodoFilterPriority NOTIFY
                   filterChanged)
    Q_PROPERTY(QList<qint64> todoFilterAssigne READ todoFilterAssigne WRITE setTodoFilterAssigne NOTIFY
                   filterChanged)
    Q_PROPERTY(
        int selectedAssigneCount READ selectedAssigneCount WRITE setSelectedAssigneCount NOTIFY filterChanged)
    Q_PROPERTY(int selectedPriorityCount READ selectedPriorityCount WRITE setSelectedPriorityCount NOTIFY
                   filterChanged)

public:
    explicit FilterSearchViewModel(QObject *parent = nullptr);

    const ViewState<FilterSearch> &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    bool isLoading() const { return m_inFlight > 0; }
    QString loadFailure() const { return m_loadFailure; }
    const std::optional<FilterSearch> &todoFilterSearchData() const { return m_todoFilterSearchData; }
    QVariantList assignedByRows() const;

    QString selectionTitle() const { return m_selectionTitle; }
    void setSelectionTitle(const QString &value);
    QList<qint64> selectedAssigneFromFilter() const { return m_selectedAssigneFromFilter; }
    void setSelectedAssigneFromFilter(const QList<qint64> &value);
    QList<qint64> selectedPriorityFromFilter() const { return m_selectedPriorityFromFilter; }
    void setSelectedPriorityFromFilter(const QList<qint64> &value);
    qint64 learningPathId() const { return m_learningPathId; }
    void setLearningPathId(qint64 value);

    bool isFiltering() const { return m_isFiltering; }
    void setIsFiltering(bool value);
    bool isCompleted() const { return m_isCompleted; }
    void setIsCompleted(bool value);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &value);
    QString todoFilterStatus() const { return m_todoFilterStatus; }
    void setTodoFilterStatus(const QString &value);
    // Kept as sets: each id once, in ascending order.
    QList<qint64> todoFilterPriority() const { return m_todoFilterPriority; }
    void setTodoFilterPriority(const QList<qint64> &value);
    QList<qint64> todoFilterAssigne() const { return m_todoFilterAssigne; }
    void setTodoFilterAssigne(const QList<qint64> &value);
    int selectedAssigneCount() const { return m_selectedAssigneCount; }
    void setSelectedAssigneCount(int value);
    int selectedPriorityCount() const { return m_selectedPriorityCount; }
    void setSelectedPriorityCount(int value);

    // Loads the assigner list; the filter sheet asks each time it is shown. A failure keeps the
    // previous list; a 401 that survived the token refresh signs the learner out.
    Q_INVOKABLE void getTodoFilterSearch();
    // Answers every later load at once with `list`, or, with nothing, as failed (tours, screen tests,
    // benches); sends nothing.
    void answerForPreview(std::optional<FilterSearch> list)
    {
        m_previewAnswer = std::move(list);
        m_answersForPreview = true;
    }
    void handleResult(const FilterSearch &result);

    // Sends on searchNowPass (the sheet's Apply sends true, a list that has searched false).
    Q_INVOKABLE void sendSearchNowPass(bool value) { emit searchNowPass(value); }

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void loadFailureChanged();
    void todoFilterSearchDataChanged();
    void selectionTitleChanged();
    void selectedAssigneFromFilterChanged();
    void selectedPriorityFromFilterChanged();
    void learningPathIdChanged();
    void filterChanged();
    void searchNowPass(bool value);

private:
    void setInFlight(int delta);
    void setLoadFailure(const QString &text);

    ViewState<FilterSearch> m_viewState;
    int m_inFlight = 0;
    QString m_loadFailure;
    bool m_answersForPreview = false;
    std::optional<FilterSearch> m_previewAnswer;
    std::optional<FilterSearch> m_todoFilterSearchData;
    QString m_selectionTitle;
    QList<qint64> m_selectedAssigneFromFilter;
    QList<qint64> m_selectedPriorityFromFilter;
    qint64 m_learningPathId = 0;
    bool m_isFiltering = false;
    bool m_isCompleted = false;
    QString m_searchText;
    QString m_todoFilterStatus = QStringLiteral("incomplete");
    QList<qint64> m_todoFilterPriority;
    QList<qint64> m_todoFilterAssigne;
    int m_selectedAssigneCount = 0;
    int m_selectedPriorityCount = 0;
};
