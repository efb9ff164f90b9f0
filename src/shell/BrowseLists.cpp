#include "shell/BrowseLists.h"

#include "kit/Console.h"

namespace {

// Installed on the main thread at start-up and by tests; read on the main thread.
BrowseLists *installedBrowseLists = nullptr;

} // namespace

BrowseLists &BrowseLists::shared()
{
    static JoinedBrowseLists joined;
    return installedBrowseLists ? *installedBrowseLists : joined;
}

void BrowseLists::setShared(BrowseLists *instance)
{
    installedBrowseLists = instance;
}

void JoinedBrowseLists::join(const QString &category, QObject *owner, BrowseListMember member)
{
    m_lists.insert(category, Joined{QPointer<QObject>(owner), std::move(member)});
}

bool JoinedBrowseLists::isJoined(const QString &category) const
{
    const auto found = m_lists.constFind(category);
    return found != m_lists.cend() && found->owner;
}

const BrowseListMember *JoinedBrowseLists::member(const QString &category, const char *asked) const
{
    const auto found = m_lists.constFind(category);
    if (found == m_lists.cend() || !found->owner) {
        Console::print(lcShell, QStringLiteral("Browse list \"%1\" has not joined; %2 does nothing")
                                    .arg(category, QLatin1String(asked)));
        return nullptr;
    }
    return &found->member;
}

int JoinedBrowseLists::filterCount(const QString &category) const
{
    const BrowseListMember *list = member(category, "filterCount");
    return list && list->filterCount ? list->filterCount() : 0;
}

void JoinedBrowseLists::setFilterCount(const QString &category, int count)
{
    if (const BrowseListMember *list = member(category, "setFilterCount"); list && list->setFilterCount)
        list->setFilterCount(count);
}

QString JoinedBrowseLists::searchText(const QString &category) const
{
    const BrowseListMember *list = member(category, "searchText");
    return list && list->searchText ? list->searchText() : QString();
}

void JoinedBrowseLists::setSearchText(const QString &category, const QString &text)
{
    if (const BrowseListMember *list = member(category, "setSearchText"); list && list->setSearchText)
        list->setSearchText(text);
}

void JoinedBrowseLists::submit(const QString &category)
{
    if (const BrowseListMember *list = member(category, "submit"); list && list->submit)
        list->submit();
}

void JoinedBrowseLists::cancelSearch(const QString &category)
{
    if (const BrowseListMember *list = member(category, "cancelSearch"); list && list->cancelSearch)
        list->cancelSearch();
}

void JoinedBrowseLists::resetFilterCounts(const QStringList &categories)
{
    for (const QString &category : categories)
        setFilterCount(category, 0);
}
