#pragma once

#include "filter/BrowseFilterTagsData.h"
#include "filter/SnippetPostedUsersData.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class SettingsStore;
class SnippetFilterTarget;
class SnippetFilterViewModel;

// The state and actions of the snippet filter sheet (SnippetFilterView) and its posted-by picker
// (UserListView), for the Browse snippets list and the topic page's snippets tab. The posters are asked
// for when the sheet shows; the saved posters are matched against the loaded list, and until that list
// is there (or when it cannot be loaded) the saved ids stay the choice, so an Apply saves them again
// rather than erasing them. The count is the chosen posters and tags, whatever the search shows. A
// topic page's sheet never touches a Browse key; Reset and Cancel change nothing saved. Apply saves the
// context's keys, hands the choice to the list, restarts it, writes the applied flag and asks to close.
class SnippetFilterSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The list Apply drives: an object implementing SnippetFilterTarget.
    Q_PROPERTY(QObject *listViewModel READ listViewModel WRITE setListViewModel NOTIFY listViewModelChanged)
    Q_PROPERTY(
        SnippetFilterViewModel *snippetFilterViewModel READ snippetFilterViewModel NOTIFY loaderChanged)
    Q_PROPERTY(bool isFromTopicsLanding READ isFromTopicsLanding WRITE setIsFromTopicsLanding NOTIFY
                   isFromTopicsLandingChanged)
    // BrowseFilterTagsData maps: the chips with their marks, and the tags as the host passed them.
    Q_PROPERTY(QVariantList snippetTags READ snippetTagsVariant WRITE setSnippetTagsVariant NOTIFY
                   snippetTagsChanged)
    Q_PROPERTY(QVariantList originalSnippetTags READ originalSnippetTagsVariant WRITE
                   setOriginalSnippetTagsVariant NOTIFY snippetTagsChanged)
    Q_PROPERTY(QVariantList selectedTags READ selectedTagsVariant NOTIFY selectionChanged)
    // The picker's rows: {name, chosen, accessibleName}, the search's result in the loaded order.
    Q_PROPERTY(QVariantList filteredUser READ filteredUserRows NOTIFY usersChanged)
    Q_PROPERTY(int filteredUserCount READ filteredUserCount NOTIFY usersChanged)
    // SnippetPostedUsersData maps.
    Q_PROPERTY(QVariantList selectedUsers READ selectedUsersVariant NOTIFY selectionChanged)
    // The posted-by search text.
    Q_PROPERTY(QString selectedUserName READ selectedUserName WRITE setSelectedUserName NOTIFY searchChanged)
    Q_PROPERTY(int userId READ userId NOTIFY selectionChanged)
    Q_PROPERTY(bool isSearch READ isSearch NOTIFY searchChanged)
    Q_PROPERTY(bool showDropDown READ showDropDown NOTIFY searchChanged)
    Q_PROPERTY(bool noUserFound READ noUserFound NOTIFY searchChanged)
    Q_PROPERTY(int noOfFilter READ noOfFilter NOTIFY selectionChanged)
    Q_PROPERTY(bool isReset READ isReset NOTIFY isResetChanged)
    Q_PROPERTY(bool showTopics READ showTopics WRITE setShowTopics NOTIFY sectionsChanged)
    Q_PROPERTY(
        bool isViewMoreClicked READ isViewMoreClicked WRITE setIsViewMoreClicked NOTIFY sectionsChanged)
    Q_PROPERTY(qreal tagFieldHeight READ tagFieldHeight WRITE setTagFieldHeight NOTIFY tagFieldHeightChanged)
    Q_PROPERTY(bool showsTopicsSection READ showsTopicsSection NOTIFY snippetTagsChanged)
    Q_PROPERTY(bool showsViewMore READ showsViewMore NOTIFY snippetTagsChanged)
    // What stands in the picker's slot: "loading", "list", "error" (usersError and a retry) or "none".
    Q_PROPERTY(QString usersPage READ usersPage NOTIFY usersPageChanged)
    Q_PROPERTY(QString usersError READ usersError NOTIFY usersPageChanged)
    // The picker's height for the rows it shows.
    Q_PROPERTY(qreal userListHeight READ userListHeight NOTIFY usersChanged)
    Q_PROPERTY(QString applyError READ applyError NOTIFY applyErrorChanged)

public:
    // The picker's height: 35 a row up to ten rows, 300 (scrolling) from eleven.
    static qreal listHeightFor(int rows);
    // The search: the text anywhere in the name, ignoring case in the way of every language (case
    // folding, both composed alike).
    static bool nameMatches(const QString &name, const QString &text);

    // The saved choice is read from `store` (the standard store when null) now.
    explicit SnippetFilterSheet(QObject *parent = nullptr, SettingsStore *store = nullptr);
    ~SnippetFilterSheet() override;

    QObject *listViewModel() const { return m_list; }
    void setListViewModel(QObject *list);
    SnippetFilterViewModel *snippetFilterViewModel() const { return m_loader; }
    bool isFromTopicsLanding() const { return m_isFromTopicsLanding; }
    void setIsFromTopicsLanding(bool topic);

    const QList<BrowseFilterTagsData> &snippetTags() const { return m_snippetTags; }
    void setSnippetTags(const QList<BrowseFilterTagsData> &tags);
    QVariantList snippetTagsVariant() const;
    void setSnippetTagsVariant(const QVariantList &tags);
    const QList<BrowseFilterTagsData> &originalSnippetTags() const { return m_originalSnippetTags; }
    void setOriginalSnippetTags(const QList<BrowseFilterTagsData> &tags);
    QVariantList originalSnippetTagsVariant() const;
    void setOriginalSnippetTagsVariant(const QVariantList &tags);
    const QList<BrowseFilterTagsData> &selectedTags() const { return m_selectedTags; }
    QVariantList selectedTagsVariant() const;

    const QList<SnippetPostedUsersData> &userList() const { return m_userList; }
    const QList<SnippetPostedUsersData> &filteredUser() const { return m_filteredUser; }
    QVariantList filteredUserRows() const;
    int filteredUserCount() const { return int(m_filteredUser.size()); }
    const QList<SnippetPostedUsersData> &selectedUsers() const { return m_selectedUsers; }
    QVariantList selectedUsersVariant() const;
    const QString &selectedUserName() const { return m_selectedUserName; }
    void setSelectedUserName(const QString &text);
    int userId() const { return int(m_userId); }
    bool isSearch() const { return m_isSearch; }
    bool showDropDown() const { return m_showDropDown; }
    bool noUserFound() const { return m_noUserFound; }
    int noOfFilter() const { return m_noOfFilter; }
    bool isReset() const { return m_isReset; }
    bool showTopics() const { return m_showTopics; }
    void setShowTopics(bool show);
    bool isViewMoreClicked() const { return m_isViewMoreClicked; }
    void setIsViewMoreClicked(bool clicked);
    qreal tagFieldHeight() const { return m_tagFieldHeight; }
    void setTagFieldHeight(qreal height);
    bool showsTopicsSection() const { return !m_snippetTags.isEmpty() && !m_isFromTopicsLanding; }
    bool showsViewMore() const { return m_snippetTags.size() >= 10; }
    QString usersPage() const;
    QString usersError() const;
    qreal userListHeight() const { return listHeightFor(int(m_filteredUser.size())); }
    const QString &applyError() const { return m_applyError; }

    // The saving operations (Apply calls those of its context); posters without an id are never saved.
    void storeSnippetTagsSelected() const;
    void storeSelectedUser() const;
    void storeTopicsLandingSelectedUser() const;
    // The restores, each from the context's own keys, each emptying its part of the choice first.
    void getStoredCourseTagsFilter();
    void getSelecteduser();
    void getTopicsLandingSelecteduser();
    // The count: chosen posters plus chosen tags.
    void noOfSelectedFilters();

    // The loader published its posters, and told that they arrived.
    void receiveUserList(const QList<SnippetPostedUsersData> &users);
    void receiveApiSuccess(bool success);
    // The chips changed: the tags with their marks and the chosen ones.
    void chooseTags(const QList<BrowseFilterTagsData> &tags, const QList<BrowseFilterTagsData> &selected);

    // Loads through `loader` instead of the sheet's own (previews, tours and benches); before shown().
    Q_INVOKABLE void useLoader(SnippetFilterViewModel *loader);
    // The sheet is on screen: the posters are asked for.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void retryUsers();
    // The search field: tapped (or focused), and Return.
    Q_INVOKABLE void searchFieldTapped();
    Q_INVOKABLE void searchCommitted();
    // A tap on the picker's row `index`: its mark flips and the chosen posters follow, posters the
    // search hides included.
    Q_INVOKABLE void toggleUser(int index);
    Q_INVOKABLE void chipsChanged(const QVariantList &tags, const QVariantList &selected);
    Q_INVOKABLE void toggleShowTopics() { setShowTopics(!m_showTopics); }
    Q_INVOKABLE void toggleViewMore() { setIsViewMoreClicked(!m_isViewMoreClicked); }
    // Empties the choice and the search in the sheet only.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void apply();

signals:
    void listViewModelChanged();
    void loaderChanged();
    void isFromTopicsLandingChanged();
    void snippetTagsChanged();
    void selectionChanged();
    void usersChanged();
    void searchChanged();
    void isResetChanged();
    void sectionsChanged();
    void tagFieldHeightChanged();
    void usersPageChanged();
    void applyErrorChanged();
    void closeRequested();

private:
    void listenTo(SnippetFilterViewModel *loader);
    const QList<qint64> &savedUsers() const;
    void restoreUsers(const QList<qint64> &saved);
    void refilter();
    void markChosen();
    bool usersLoaded() const;
    void setIsReset(bool reset);

    SettingsStore *m_store = nullptr;
    QPointer<QObject> m_list;
    SnippetFilterViewModel *m_loader;
    bool m_isFromTopicsLanding = false;
    QList<BrowseFilterTagsData> m_snippetTags;
    QList<BrowseFilterTagsData> m_selectedTags;
    QList<BrowseFilterTagsData> m_originalSnippetTags;
    QString m_selectedUserName;
    qint64 m_userId = 0;
    bool m_isSearch = true;
    int m_noOfFilter = 0;
    bool m_showDropDown = false;
    bool m_showTopics = true;
    bool m_noUserFound = false;
    qreal m_tagFieldHeight = 0;
    bool m_isViewMoreClicked = false;
    QList<SnippetPostedUsersData> m_selectedUsers;
    bool m_isReset = false;
    QList<SnippetPostedUsersData> m_userList;
    QList<SnippetPostedUsersData> m_OriginaluserList;
    QList<SnippetPostedUsersData> m_filteredUser;
    // The saved choice as read when the sheet was made (ids in their saved order, each once).
    QSet<QString> m_selectedSnippetTagsDefault;
    QList<qint64> m_selectedSnippetFilterUserDefault;
    QList<qint64> m_selectedTopicsLandingSnippetFilterUserDefault;
    QString m_applyError;
};
