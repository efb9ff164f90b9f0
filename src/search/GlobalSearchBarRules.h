#pragma once

#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class SettingsStore;

// The text with its leading run of white space removed ("^\s+", Unicode white space included);
// white space inside and at the end stays.
QString trimmingLeadingWhitespace(const QString &text);

// The global search bar's rules over the search's view models: every edit stored without leading
// white space, the suggestion row's two values, the submit (recent searches, the text into every
// tab, the selected tab's search, the results shown), clear, back, and the field's focus a moment
// after the bar comes on screen. The bar's QML lays it out and calls these.
//
// The bar closes its screen through closeRequested(): the presenting flag belongs to the app's
// main view model, which the screen owning the bar clears on that signal, at once, so that back's
// steps keep their order.
class GlobalSearchBarRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(GlobalSearchViewModel *globalSearchViewModel READ globalSearchViewModel WRITE
                   setGlobalSearchViewModel NOTIFY viewModelsChanged)
    Q_PROPERTY(GlobalSearchSnippetsViewModel *globalSearchSnippetVM READ globalSearchSnippetVM WRITE
                   setGlobalSearchSnippetVM NOTIFY viewModelsChanged)
    Q_PROPERTY(GlobalSearchCourseViewModel *globalSearchCourseVM READ globalSearchCourseVM WRITE
                   setGlobalSearchCourseVM NOTIFY viewModelsChanged)
    Q_PROPERTY(GlobalSearchLPViewModel *globalSearchLPVM READ globalSearchLPVM WRITE setGlobalSearchLPVM
                   NOTIFY viewModelsChanged)
    Q_PROPERTY(GlobalSearchBookViewModel *globalSearchBookVM READ globalSearchBookVM WRITE
                   setGlobalSearchBookVM NOTIFY viewModelsChanged)
    Q_PROPERTY(GlobalSearchEventViewModel *globalSearchEventVM READ globalSearchEventVM WRITE
                   setGlobalSearchEventVM NOTIFY viewModelsChanged)
    Q_PROPERTY(GlobalSearchTopicsViewModel *globalSearchTopicVM READ globalSearchTopicVM WRITE
                   setGlobalSearchTopicVM NOTIFY viewModelsChanged)

    // Set while the search text is not empty: the host shows its suggestion row.
    Q_PROPERTY(bool showSuggetion READ showSuggetion WRITE setShowSuggetion NOTIFY showSuggetionChanged)
    // The last search text that was not empty, for the suggestion row.
    Q_PROPERTY(QString searchContent READ searchContent WRITE setSearchContent NOTIFY searchContentChanged)
    // Whether the field has the keys; true asks the field to take them.
    Q_PROPERTY(
        bool keyboardFocused READ keyboardFocused WRITE setKeyboardFocused NOTIFY keyboardFocusedChanged)

public:
    // How long after the bar comes on screen the field takes the keys.
    static constexpr int focusDelayMs = 500;

    // A store given here replaces the process-wide one (tests); the focus step runs on Clock::shared().
    explicit GlobalSearchBarRules(QObject *parent = nullptr, SettingsStore *store = nullptr);

    GlobalSearchViewModel *globalSearchViewModel() const { return m_search; }
    void setGlobalSearchViewModel(GlobalSearchViewModel *search);
    GlobalSearchSnippetsViewModel *globalSearchSnippetVM() const { return m_snippets; }
    void setGlobalSearchSnippetVM(GlobalSearchSnippetsViewModel *list) { setKind(m_snippets, list); }
    GlobalSearchCourseViewModel *globalSearchCourseVM() const { return m_courses; }
    void setGlobalSearchCourseVM(GlobalSearchCourseViewModel *list) { setKind(m_courses, list); }
    GlobalSearchLPViewModel *globalSearchLPVM() const { return m_learningPaths; }
    void setGlobalSearchLPVM(GlobalSearchLPViewModel *list) { setKind(m_learningPaths, list); }
    GlobalSearchBookViewModel *globalSearchBookVM() const { return m_books; }
    void setGlobalSearchBookVM(GlobalSearchBookViewModel *list) { setKind(m_books, list); }
    GlobalSearchEventViewModel *globalSearchEventVM() const { return m_events; }
    void setGlobalSearchEventVM(GlobalSearchEventViewModel *list) { setKind(m_events, list); }
    GlobalSearchTopicsViewModel *globalSearchTopicVM() const { return m_topics; }
    void setGlobalSearchTopicVM(GlobalSearchTopicsViewModel *list) { setKind(m_topics, list); }

    bool showSuggetion() const { return m_showSuggetion; }
    void setShowSuggetion(bool show);
    const QString &searchContent() const { return m_searchContent; }
    void setSearchContent(const QString &content);
    bool keyboardFocused() const { return m_keyboardFocused; }
    void setKeyboardFocused(bool focused);

    // An edit of the field: stored as trimmingLeadingWhitespace() of it.
    Q_INVOKABLE void edit(const QString &text);
    // The keyboard's return. A text of nothing but spaces and tabs does nothing. Else: the recent
    // searches take the text, every tab's view model gets it, the selected tab searches (the
    // all-kinds search from its loading state, or one kind from its first page), and the results show.
    Q_INVOKABLE void submit();
    // Empties the search text; the results, if shown, stay.
    Q_INVOKABLE void clear();
    // In this order: true stored under "disableCourseListReload", closeRequested(), the results hidden,
    // the text emptied, the tab back to all. The recent searches stay.
    Q_INVOKABLE void back();
    // The bar came on screen: unless the results show, the field takes the keys focusDelayMs later.
    // Each appearance plans its own step, which nothing cancels but the end of these rules.
    Q_INVOKABLE void appear();

signals:
    void viewModelsChanged();
    void showSuggetionChanged();
    void searchContentChanged();
    void keyboardFocusedChanged();
    // Back's second step: the screen owning the bar clears the app's isGlobalSearchShown.
    void closeRequested();

private:
    template <class T> void setKind(QPointer<T> &slot, T *list)
    {
        if (slot == list)
            return;
        slot = list;
        emit viewModelsChanged();
    }
    void searchTextChanged();
    // The six tabs' view models, those not given left out.
    QList<GlobalSearchKindList *> kindLists() const;
    void searchSelectedTab(GlobalSearchSelector::Case tab);

    SettingsStore *m_store = nullptr;
    QPointer<GlobalSearchViewModel> m_search;
    QMetaObject::Connection m_textWatch;
    QPointer<GlobalSearchSnippetsViewModel> m_snippets;
    QPointer<GlobalSearchCourseViewModel> m_courses;
    QPointer<GlobalSearchLPViewModel> m_learningPaths;
    QPointer<GlobalSearchBookViewModel> m_books;
    QPointer<GlobalSearchEventViewModel> m_events;
    QPointer<GlobalSearchTopicsViewModel> m_topics;
    bool m_showSuggetion = false;
    QString m_searchContent;
    bool m_keyboardFocused = false;
};
