#include "filter/SnippetFilterSheet.h"

#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "controls/RecordVariants.h"
#include "filter/FilterChoice.h"
#include "filter/FilterKeys.h"
#include "filter/SnippetFilterTarget.h"
#include "filter/SnippetFilterViewModel.h"
#include "kit/Console.h"

namespace {

QList<qint64> posterIds(const QList<SnippetPostedUsersData> &users)
{
    QList<qint64> ids;
    for (const SnippetPostedUsersData &user : users)
        if (user.id)
            ids.append(*user.id);
    return ids;
}

// The saved ids in their saved order, each once.
QList<qint64> savedIds(const QString &key, SettingsStore *store)
{
    QList<qint64> ids;
    for (const qint64 id : FilterSelections::ids(key, store))
        if (!ids.contains(id))
            ids.append(id);
    return ids;
}

bool holds(const QList<SnippetPostedUsersData> &users, qint64 id)
{
    for (const SnippetPostedUsersData &user : users)
        if (user.id == id)
            return true;
    return false;
}

QString folded(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toCaseFolded();
}

} // namespace

qreal SnippetFilterSheet::listHeightFor(int rows)
{
    return rows <= 10 ? 35.0 * qMax(rows, 0) : 300.0;
}

bool SnippetFilterSheet::nameMatches(const QString &name, const QString &text)
{
    return folded(name).contains(folded(text));
}

SnippetFilterSheet::SnippetFilterSheet(QObject *parent, SettingsStore *store)
    : QObject(parent), m_store(store), m_loader(new SnippetFilterViewModel(this))
{
    const QStringList tags = FilterSelections::texts(FilterKeys::selectedSnippetTags(), m_store);
    m_selectedSnippetTagsDefault = QSet<QString>(tags.cbegin(), tags.cend());
    m_selectedSnippetFilterUserDefault = savedIds(FilterKeys::selectedSnippetFilterUser(), m_store);
    m_selectedTopicsLandingSnippetFilterUserDefault =
        savedIds(FilterKeys::selectedTopicsLandingSnippetFilterUser(), m_store);
    listenTo(m_loader);
}

SnippetFilterSheet::~SnippetFilterSheet() = default;

void SnippetFilterSheet::listenTo(SnippetFilterViewModel *loader)
{
    connect(loader, &SnippetFilterViewModel::userListChanged, this,
            [this] { receiveUserList(m_loader->userList()); });
    connect(loader, &SnippetFilterViewModel::snippetApiSuccess, this, &SnippetFilterSheet::receiveApiSuccess);
    connect(loader, &SnippetFilterViewModel::userViewStateChanged, this,
            &SnippetFilterSheet::usersPageChanged);
}

void SnippetFilterSheet::useLoader(SnippetFilterViewModel *loader)
{
    if (!loader || loader == m_loader)
        return;
    m_loader->disconnect(this);
    m_loader = loader;
    listenTo(loader);
    emit loaderChanged();
    emit usersPageChanged();
}

void SnippetFilterSheet::setListViewModel(QObject *list)
{
    if (m_list == list)
        return;
    if (list && !qobject_cast<SnippetFilterTarget *>(list))
        Console::print(lcFilter, QStringLiteral("Snippet filter: %1 is no snippet filter list")
                                     .arg(QLatin1String(list->metaObject()->className())));
    m_list = list;
    emit listViewModelChanged();
}

void SnippetFilterSheet::setIsFromTopicsLanding(bool topic)
{
    if (m_isFromTopicsLanding == topic)
        return;
    m_isFromTopicsLanding = topic;
    emit isFromTopicsLandingChanged();
    emit snippetTagsChanged();
}

void SnippetFilterSheet::setSnippetTags(const QList<BrowseFilterTagsData> &tags)
{
    m_snippetTags = tags;
    emit snippetTagsChanged();
}

QVariantList SnippetFilterSheet::snippetTagsVariant() const
{
    return RecordVariants::toVariantList(m_snippetTags);
}

void SnippetFilterSheet::setSnippetTagsVariant(const QVariantList &tags)
{
    setSnippetTags(FilterChoice::tagsFrom(tags, "Snippet filter tags"));
}

void SnippetFilterSheet::setOriginalSnippetTags(const QList<BrowseFilterTagsData> &tags)
{
    m_originalSnippetTags = tags;
    emit snippetTagsChanged();
}

QVariantList SnippetFilterSheet::originalSnippetTagsVariant() const
{
    return RecordVariants::toVariantList(m_originalSnippetTags);
}

void SnippetFilterSheet::setOriginalSnippetTagsVariant(const QVariantList &tags)
{
    setOriginalSnippetTags(FilterChoice::tagsFrom(tags, "Snippet filter original tags"));
}

QVariantList SnippetFilterSheet::selectedTagsVariant() const
{
    return RecordVariants::toVariantList(m_selectedTags);
}

QVariantList SnippetFilterSheet::filteredUserRows() const
{
    QVariantList rows;
    for (const SnippetPostedUsersData &user : m_filteredUser) {
        const QString name = user.name.value_or(QString());
        const bool chosen = user.isSelected.value_or(false);
        rows.append(QVariantMap{
            {QStringLiteral("name"), name},
            {QStringLiteral("chosen"), chosen},
            {QStringLiteral("accessibleName"),
             qtTrId(chosen ? "filterRowChosen" : "filterRowNotChosen").arg(name)},
        });
    }
    return rows;
}

QVariantList SnippetFilterSheet::selectedUsersVariant() const
{
    return RecordVariants::toVariantList(m_selectedUsers);
}

void SnippetFilterSheet::setShowTopics(bool show)
{
    if (m_showTopics == show)
        return;
    m_showTopics = show;
    emit sectionsChanged();
}

void SnippetFilterSheet::setIsViewMoreClicked(bool clicked)
{
    if (m_isViewMoreClicked == clicked)
        return;
    m_isViewMoreClicked = clicked;
    emit sectionsChanged();
}

void SnippetFilterSheet::setTagFieldHeight(qreal height)
{
    if (m_tagFieldHeight == height)
        return;
    m_tagFieldHeight = height;
    emit tagFieldHeightChanged();
}

void SnippetFilterSheet::setIsReset(bool reset)
{
    if (m_isReset == reset)
        return;
    m_isReset = reset;
    emit isResetChanged();
}

bool SnippetFilterSheet::usersLoaded() const
{
    switch (m_loader->userViewStateCase()) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
    case ViewStateCase::noData:
        return true;
    case ViewStateCase::loading:
    case ViewStateCase::failure:
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    return false;
}

QString SnippetFilterSheet::usersPage() const
{
    switch (m_loader->userViewStateCase()) {
    case ViewStateCase::loading:
        return QStringLiteral("loading");
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return QStringLiteral("list");
    case ViewStateCase::failure:
    case ViewStateCase::failureWithStatusCode:
        return QStringLiteral("error");
    case ViewStateCase::noData:
        break;
    }
    return QStringLiteral("none");
}

QString SnippetFilterSheet::usersError() const
{
    return usersPage() == QLatin1String("error") ? m_loader->userViewStateMessage() : QString();
}

const QList<qint64> &SnippetFilterSheet::savedUsers() const
{
    return m_isFromTopicsLanding ? m_selectedTopicsLandingSnippetFilterUserDefault
                                 : m_selectedSnippetFilterUserDefault;
}

void SnippetFilterSheet::storeSnippetTagsSelected() const
{
    FilterSelections::storeTexts(FilterKeys::selectedSnippetTags(), FilterChoice::tagTexts(m_selectedTags),
                                 m_store);
    storeSelectedUser();
}

void SnippetFilterSheet::storeSelectedUser() const
{
    FilterSelections::storeIds(FilterKeys::selectedSnippetFilterUser(), posterIds(m_selectedUsers), m_store);
}

void SnippetFilterSheet::storeTopicsLandingSelectedUser() const
{
    FilterSelections::storeIds(FilterKeys::selectedTopicsLandingSnippetFilterUser(),
                               posterIds(m_selectedUsers), m_store);
}

void SnippetFilterSheet::getStoredCourseTagsFilter()
{
    // The marks are made again from the saved texts, so a chip is marked exactly when it is chosen.
    m_selectedTags = FilterChoice::restoreSaved(m_snippetTags, m_selectedSnippetTagsDefault);
    Console::print(lcFilter, QStringLiteral("new selected tags ==== %1").arg(m_selectedTags.size()));
    emit snippetTagsChanged();
    emit selectionChanged();
    noOfSelectedFilters();
}

void SnippetFilterSheet::restoreUsers(const QList<qint64> &saved)
{
    m_selectedUsers.clear();
    if (usersLoaded()) {
        // The loaded posters with a saved id, in the loaded order; an id nobody has is dropped.
        for (const SnippetPostedUsersData &user : m_userList) {
            if (user.id && saved.contains(*user.id) && !holds(m_selectedUsers, *user.id)) {
                SnippetPostedUsersData chosen = user;
                chosen.isSelected = true;
                m_selectedUsers.append(chosen);
            }
        }
    } else {
        // Until the posters are there (or when they cannot be loaded) the saved ids stay the choice.
        for (const qint64 id : saved) {
            SnippetPostedUsersData chosen;
            chosen.id = id;
            chosen.isSelected = true;
            m_selectedUsers.append(chosen);
        }
    }
    if (!m_selectedUsers.isEmpty())
        m_userId = *m_selectedUsers.first().id;
    Console::print(lcFilter, QStringLiteral("new selected users ==== %1").arg(m_selectedUsers.size()));
    markChosen();
    emit selectionChanged();
    noOfSelectedFilters();
}

void SnippetFilterSheet::getSelecteduser()
{
    restoreUsers(m_selectedSnippetFilterUserDefault);
}

void SnippetFilterSheet::getTopicsLandingSelecteduser()
{
    restoreUsers(m_selectedTopicsLandingSnippetFilterUserDefault);
}

void SnippetFilterSheet::noOfSelectedFilters()
{
    // Every chosen poster counts, also one the search hides: the badge and the count handed to the
    // list are the same number.
    const int total = int(m_selectedUsers.size() + m_selectedTags.size());
    if (m_noOfFilter == total)
        return;
    m_noOfFilter = total;
    emit selectionChanged();
}

void SnippetFilterSheet::markChosen()
{
    for (SnippetPostedUsersData &user : m_filteredUser)
        user.isSelected = user.id && holds(m_selectedUsers, *user.id);
    emit usersChanged();
}

void SnippetFilterSheet::refilter()
{
    m_filteredUser.clear();
    for (const SnippetPostedUsersData &user : m_userList)
        if (m_selectedUserName.isEmpty() || nameMatches(user.name.value_or(QString()), m_selectedUserName))
            m_filteredUser.append(user);
    markChosen();
}

void SnippetFilterSheet::receiveUserList(const QList<SnippetPostedUsersData> &users)
{
    m_userList = users;
    m_OriginaluserList = users;
    if (m_isFromTopicsLanding) {
        getTopicsLandingSelecteduser();
    } else {
        getStoredCourseTagsFilter();
        getSelecteduser();
    }
}

void SnippetFilterSheet::receiveApiSuccess(bool success)
{
    if (!success)
        return;
    m_userList = m_loader->userList();
    refilter();
    restoreUsers(savedUsers());
}

void SnippetFilterSheet::setSelectedUserName(const QString &text)
{
    if (m_selectedUserName == text)
        return;
    m_selectedUserName = text;
    refilter();
    if (text.isEmpty() || !m_filteredUser.isEmpty()) {
        // An emptied field shows every poster again.
        m_isSearch = true;
        m_noUserFound = false;
    } else {
        m_isSearch = false;
        m_showDropDown = false;
        m_noUserFound = true;
    }
    emit searchChanged();
}

void SnippetFilterSheet::chooseTags(const QList<BrowseFilterTagsData> &tags,
                                    const QList<BrowseFilterTagsData> &selected)
{
    m_snippetTags = tags;
    m_selectedTags = FilterChoice::markChosen(m_snippetTags, selected);
    emit snippetTagsChanged();
    emit selectionChanged();
    noOfSelectedFilters();
    setIsReset(false);
}

void SnippetFilterSheet::shown()
{
    m_isSearch = true;
    emit searchChanged();
    // The loader's posters as they are now, as a subscriber receives them, then the request.
    receiveUserList(m_loader->userList());
    m_loader->getPostedUsers();
    emit usersPageChanged();
}

void SnippetFilterSheet::retryUsers()
{
    m_loader->getPostedUsers();
    emit usersPageChanged();
}

void SnippetFilterSheet::searchFieldTapped()
{
    m_showDropDown = true;
    m_noUserFound = m_filteredUser.isEmpty() && !m_selectedUserName.isEmpty();
    emit searchChanged();
}

void SnippetFilterSheet::searchCommitted()
{
    if (!m_showDropDown)
        return;
    m_isSearch = true;
    emit searchChanged();
}

void SnippetFilterSheet::toggleUser(int index)
{
    if (index < 0 || index >= m_filteredUser.size())
        return;
    const SnippetPostedUsersData user = m_filteredUser.at(index);
    // A poster without an id cannot be saved or sent: it is never chosen.
    if (!user.id) {
        Console::print(lcFilter, QStringLiteral("Snippet filter: a poster without an id"));
        return;
    }
    if (holds(m_selectedUsers, *user.id)) {
        m_selectedUsers.removeIf([&](const SnippetPostedUsersData &chosen) { return chosen.id == user.id; });
    } else {
        SnippetPostedUsersData chosen = user;
        chosen.isSelected = true;
        m_selectedUsers.append(chosen);
    }
    markChosen();
    // The last marked poster of the shown list, as the picker walks it.
    for (const SnippetPostedUsersData &shown : m_filteredUser)
        if (shown.isSelected.value_or(false))
            m_userId = shown.id.value_or(0);
    emit selectionChanged();
    noOfSelectedFilters();
    setIsReset(false);
}

void SnippetFilterSheet::chipsChanged(const QVariantList &tags, const QVariantList &selected)
{
    chooseTags(FilterChoice::tagsFrom(tags, "Snippet filter chips"),
               FilterChoice::tagsFrom(selected, "Snippet filter chosen tags"));
}

void SnippetFilterSheet::reset()
{
    // Nothing saved is removed: Reset changes the sheet only, until an Apply.
    setIsReset(true);
    m_noOfFilter = 0;
    m_snippetTags = m_originalSnippetTags;
    m_selectedUsers.clear();
    m_selectedTags.clear();
    m_userId = 0;
    m_selectedUserName.clear();
    m_isSearch = true;
    m_noUserFound = false;
    refilter();
    emit snippetTagsChanged();
    emit searchChanged();
    emit selectionChanged();
    noOfSelectedFilters();
}

void SnippetFilterSheet::cancel()
{
    emit closeRequested();
}

void SnippetFilterSheet::apply()
{
    SnippetFilterTarget *list = qobject_cast<SnippetFilterTarget *>(m_list.data());
    if (!list) {
        Console::print(lcFilter, QStringLiteral("Snippet filter: the list to apply to is gone"));
        m_applyError = qtTrId("somethingWentWrong");
        emit applyErrorChanged();
        return;
    }
    if (m_isFromTopicsLanding) {
        list->setSnippetFilterCount(m_noOfFilter);
        storeTopicsLandingSelectedUser();
        list->setIsfilter(true);
        list->setFromMainView(false);
        list->setSelectedUsers(m_selectedUsers);
        list->reloadFilteredList();
        ZvUserDefault<bool>(false, FilterKeys::isTopicsLandingSnippetFilterApplied(), m_store)
            .setWrappedValue(true);
    } else {
        list->setIsfilter(true);
        list->setFromMainView(false);
        list->setSelectedUsers(m_selectedUsers);
        list->setSelectedTags(m_selectedTags);
        list->reloadFilteredList();
        storeSnippetTagsSelected();
        ZvUserDefault<bool>(false, FilterKeys::isBrowseSnippetFilterApplied(), m_store).setWrappedValue(true);
        list->setSnippetFilterCount(m_noOfFilter);
    }
    // The owner may destroy the sheet on this signal: nothing runs after it.
    emit closeRequested();
}
