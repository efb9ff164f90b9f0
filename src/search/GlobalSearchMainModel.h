#pragma once

#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

class MainViewModel;
class OptionAssignSheets;
class ReportSender;
class TopicOptionState;

// The global search screen's rules: the six tabs' view models it owns for its life, the option values
// its result cards write (one object, shared with the option sheet), and what the screen does with
// them: a recent search or the suggestion run (the text into the seven view models, the results shown,
// no request), the capture guard's tabs, the report and assign rows, and the report toast a second
// after a report went through, on the app's clock. The copy row is CopyLinkAction's, over
// `copyLinkKinds`; the assign sheets and their toasts are the screen's own (`assignSheets`, with the
// screen's assign view model). Everything ends with the screen.
class GlobalSearchMainModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(GlobalSearchViewModel *globalSearchViewModel READ globalSearchViewModel WRITE
                   setGlobalSearchViewModel NOTIFY globalSearchViewModelChanged)
    Q_PROPERTY(
        MainViewModel *mainViewModel READ mainViewModel WRITE setMainViewModel NOTIFY mainViewModelChanged)
    // The host's report sender: a report that went through raises the report toast.
    Q_PROPERTY(QObject *snippetReviewViewModel READ snippetReviewViewModel WRITE setSnippetReviewViewModel
                   NOTIFY snippetReviewViewModelChanged)
    Q_PROPERTY(GlobalSearchSnippetsViewModel *globalSearchSnippetVM READ globalSearchSnippetVM CONSTANT)
    Q_PROPERTY(GlobalSearchCourseViewModel *globalSearchCourseVM READ globalSearchCourseVM CONSTANT)
    Q_PROPERTY(GlobalSearchLPViewModel *globalSearchLPVM READ globalSearchLPVM CONSTANT)
    Q_PROPERTY(GlobalSearchBookViewModel *globalSearchBookVM READ globalSearchBookVM CONSTANT)
    Q_PROPERTY(GlobalSearchTopicsViewModel *globalSearchTopicsVM READ globalSearchTopicsVM CONSTANT)
    Q_PROPERTY(GlobalSearchEventViewModel *globalSearchEventVM READ globalSearchEventVM CONSTANT)
    Q_PROPERTY(TopicOptionState *optionState READ optionState CONSTANT)
    Q_PROPERTY(OptionAssignSheets *assignSheets READ assignSheets CONSTANT)
    // The selected tab is one the capture guard covers (all, snippet).
    Q_PROPERTY(bool guardedTab READ guardedTab NOTIFY guardedTabChanged)
    Q_PROPERTY(QStringList copyLinkKinds READ copyLinkKinds CONSTANT)
    // The selected tab's raw value, read from and written to the search view model (a text that
    // names no tab is ignored).
    Q_PROPERTY(QString selectedTab READ selectedTab WRITE setSelectedTab NOTIFY guardedTabChanged)

public:
    static constexpr int reportToastDelayMs = 1000;
    static constexpr int toastShownMs = 2000;

    explicit GlobalSearchMainModel(QObject *parent = nullptr);
    ~GlobalSearchMainModel() override;

    GlobalSearchViewModel *globalSearchViewModel() const { return m_search; }
    void setGlobalSearchViewModel(GlobalSearchViewModel *search);
    MainViewModel *mainViewModel() const { return m_main; }
    void setMainViewModel(MainViewModel *main);
    QObject *snippetReviewViewModel() const;
    void setSnippetReviewViewModel(QObject *review);
    GlobalSearchSnippetsViewModel *globalSearchSnippetVM() const { return m_snippets; }
    GlobalSearchCourseViewModel *globalSearchCourseVM() const { return m_courses; }
    GlobalSearchLPViewModel *globalSearchLPVM() const { return m_learningPaths; }
    GlobalSearchBookViewModel *globalSearchBookVM() const { return m_books; }
    GlobalSearchTopicsViewModel *globalSearchTopicsVM() const { return m_topics; }
    GlobalSearchEventViewModel *globalSearchEventVM() const { return m_events; }
    TopicOptionState *optionState() const { return m_options; }
    OptionAssignSheets *assignSheets() const { return m_assignSheets; }
    bool guardedTab() const;
    QString selectedTab() const;
    void setSelectedTab(const QString &raw);
    static QStringList copyLinkKinds();

    // A recent search or the suggestion tapped: the text goes into the recent searches in memory
    // (kept at their five), into the seven view models, and the results show. Nothing is sent: the
    // tab's page loads as it comes on screen.
    Q_INVOKABLE void runSearch(const QString &text);
    // The option sheet's report row: the report sheet in its place.
    Q_INVOKABLE void reportTapped();
    // The option sheet's assign row: each kind flag set opens its sheet (snippet, event, course).
    Q_INVOKABLE void assignTodoTapped();
    // The option sheet was dismissed, or a row closed it.
    Q_INVOKABLE void closeOptions();
    // A toast tapped away, by its flag's name.
    Q_INVOKABLE void toastDismissed(const QString &flag);
    // A drag over the screen: the keyboard goes.
    Q_INVOKABLE static void hideKeyboard();

signals:
    void globalSearchViewModelChanged();
    void mainViewModelChanged();
    void snippetReviewViewModelChanged();
    void guardedTabChanged();

private:
    void reportAnswered(bool dismissed);

    QPointer<GlobalSearchViewModel> m_search;
    QMetaObject::Connection m_tabWatch;
    QPointer<MainViewModel> m_main;
    QPointer<ReportSender> m_review;
    QMetaObject::Connection m_reportWatch;
    GlobalSearchSnippetsViewModel *m_snippets;
    GlobalSearchCourseViewModel *m_courses;
    GlobalSearchLPViewModel *m_learningPaths;
    GlobalSearchBookViewModel *m_books;
    GlobalSearchTopicsViewModel *m_topics;
    GlobalSearchEventViewModel *m_events;
    TopicOptionState *m_options;
    OptionAssignSheets *m_assignSheets;
    // Each showing of the report toast makes the clearing planned before it stale.
    quint64 m_reportToastGeneration = 0;
};
