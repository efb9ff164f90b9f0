#include "home/HomeMainRules.h"

#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/HostFilters.h"
#include "base/UnseenAnnouncementCount.h"
#include "browse/BrowseCourseCategory.h"
#include "shell/BrowseLists.h"
#include "snippet/AddSnippetTagVM.h"
#include "snippet/ShareExtensionResponse.h"

#include <QMetaObject>

namespace {

const QString createSnippets = QStringLiteral("create_snippets");

bool names(const std::optional<QStringList> &list)
{
    return list && list->contains(createSnippets, Qt::CaseSensitive);
}

} // namespace

HomeMainRules::HomeMainRules(QObject *parent) : HomeMainRules(HomeFeedViewModal::PageSender(), parent) {}

HomeMainRules::HomeMainRules(HomeFeedViewModal::PageSender sender, QObject *parent)
    : QObject(parent), m_feed(new HomeFeedViewModal(std::move(sender), this)),
      m_composer(new AddSnippetTagVM(this))
{
    connect(m_feed, &HomeFeedViewModal::viewStateChanged, this, &HomeMainRules::pageChanged);
    connect(m_feed, &HomeFeedViewModal::fetchCompleted, this, &HomeMainRules::refreshEnded);
    connect(m_composer, &AddSnippetTagVM::dismissPage, this, [this](bool dismiss) {
        if (dismiss)
            posted();
    });
    m_mayPost = mayPost(Auth::user() ? Auth::user()->permissions : std::nullopt,
                        Perm::permission() ? Perm::permission()->permissions : std::nullopt);
}

// The feed goes with the screen (a child), and hands the refresher's place back as it goes.
HomeMainRules::~HomeMainRules() = default;

void HomeMainRules::setShareExtension(ShareExtensionResponse *shareExtension)
{
    if (m_shareExtension == shareExtension)
        return;
    disconnect(m_handOver);
    m_shareExtension = shareExtension;
    if (m_shareExtension)
        m_handOver = connect(m_shareExtension, &ShareExtensionResponse::addSnippetSheetToggleChanged, this,
                             &HomeMainRules::handOver);
    emit shareExtensionChanged();
    // A hand-over that came before the screen did is taken now.
    handOver();
}

ShareExtensionResponse *HomeMainRules::shareExtension() const
{
    return m_shareExtension;
}

QObject *HomeMainRules::shareExtensionObject() const
{
    return m_shareExtension;
}

void HomeMainRules::setShareExtensionObject(QObject *shareExtension)
{
    setShareExtension(qobject_cast<ShareExtensionResponse *>(shareExtension));
}

QString HomeMainRules::pageFor(ViewStateCase::Case state)
{
    switch (state) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return QStringLiteral("list");
    case ViewStateCase::failure:
        return QStringLiteral("error");
    case ViewStateCase::noData:
        return QStringLiteral("empty");
    case ViewStateCase::loading:
        return QStringLiteral("loading");
    case ViewStateCase::failureWithStatusCode:
        return QString();
    }
    return QString();
}

bool HomeMainRules::mayPost(const std::optional<QStringList> &userList,
                            const std::optional<QStringList> &stored)
{
    return names(userList) || names(stored);
}

void HomeMainRules::recheckPosting()
{
    const std::optional<User> user = Auth::user();
    const std::optional<Permissions> stored = Perm::permission();
    const bool allowed =
        mayPost(user ? user->permissions : std::nullopt, stored ? stored->permissions : std::nullopt);
    if (allowed == m_mayPost)
        return;
    m_mayPost = allowed;
    emit mayPostChanged();
}

QStringList HomeMainRules::browseCounters()
{
    return {rawName(BrowseCourseCategory::courses), rawName(BrowseCourseCategory::snippets),
            rawName(BrowseCourseCategory::events), rawName(BrowseCourseCategory::learningPath),
            rawName(BrowseCourseCategory::book)};
}

void HomeMainRules::appear(QObject *permissions)
{
    // From the screen's first appearance on, a refresh asked for anywhere reaches the feed it shows.
    m_feed->installAsFeedRefresher();
    UnseenAnnouncementCount::shared().reload();
    // Paging stays with the last card and reloads with refresh: an appearance loads only a feed that
    // holds nothing and waits for nothing (a return from a pushed screen appended a page each time).
    if (m_feed->homeFeedData().isEmpty() && !m_feed->isLoading())
        m_feed->refreshStraight();
    if (permissions)
        QMetaObject::invokeMethod(permissions, "getPermissions");
    BrowseLists::shared().resetFilterCounts(browseCounters());
    HostFilters::shared().clearBrowseFilterData();
    recheckPosting();
}

void HomeMainRules::pullToRefresh()
{
    m_feed->refreshStraight();
    UnseenAnnouncementCount::shared().reload();
}

void HomeMainRules::rowShown(int index)
{
    if (index != m_feed->homeFeedData().size() - 1 || m_feed->viewStateCase() == ViewStateCase::loading)
        return;
    m_feed->fetchMoreFeed();
}

void HomeMainRules::reload()
{
    m_feed->refreshStraight();
}

void HomeMainRules::unEnrolled(bool value)
{
    if (value)
        raise(m_showToast, QStringLiteral("showToast"));
}

void HomeMainRules::addPostTapped()
{
    if (m_showingSheet)
        return;
    recheckPosting();
    if (m_mayPost)
        setShowingSheet(true);
}

void HomeMainRules::handOver()
{
    if (!m_shareExtension || !m_shareExtension->addSnippetSheetToggle() || m_showingSheet)
        return;
    recheckPosting();
    if (m_mayPost) {
        setShowingSheet(true);
        return;
    }
    raise(m_toastForSharePermission, QStringLiteral("toastForSharePermission"));
    // Nothing can take what was handed over: it goes, so the next hand-over is told again.
    sheetDismissed();
}

void HomeMainRules::sheetDismissed()
{
    setShowingSheet(false);
    if (!m_shareExtension)
        return;
    m_shareExtension->setSharedText(QString());
    m_shareExtension->setSharedUrl(std::nullopt);
    m_shareExtension->setSharedImage(std::nullopt);
    if (m_shareExtension->addSnippetSheetToggle())
        m_shareExtension->setAddSnippetSheetToggle(false);
}

void HomeMainRules::posted()
{
    // The composer closes its sheet itself, a moment after the server took the post.
    m_feed->refreshStraight();
    Clock &clock = Clock::shared();
    clock.singleShot(saveToastDelay, this,
                     [this] { raise(m_showSaveToast, QStringLiteral("showSaveToast")); });
    clock.singleShot(secondReloadDelay, this, [this] { m_feed->refreshStraight(); });
}

void HomeMainRules::toastDismissed(const QString &flag)
{
    bool *target = flag == QLatin1String("showToast")                 ? &m_showToast
                   : flag == QLatin1String("showSaveToast")           ? &m_showSaveToast
                   : flag == QLatin1String("toastForSharePermission") ? &m_toastForSharePermission
                                                                      : nullptr;
    if (!target || !*target)
        return;
    *target = false;
    emit toastsChanged();
}

void HomeMainRules::raise(bool &flag, const QString &name)
{
    if (!flag) {
        flag = true;
        emit toastsChanged();
    }
    emit toastRaised(name);
}

void HomeMainRules::setShowingSheet(bool shown)
{
    if (m_showingSheet == shown)
        return;
    m_showingSheet = shown;
    emit showingSheetChanged();
}
