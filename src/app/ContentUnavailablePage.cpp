#include "app/ContentUnavailablePage.h"

#include "base/AnnouncementsOpener.h"
#include "base/FeedRefresher.h"
#include "base/MainTabSelector.h"
#include "base/RootRebuilder.h"
#include "base/ZvUserDefault.h"
#include "state/AppState.h"

#include <QMetaEnum>
#include <QPointer>

namespace {

const QString neutrals700 = QStringLiteral("neutrals700");
// The desktop's default text colour in this palette.
const QString defaultText = QStringLiteral("neutralsBase1");
const QString base0 = QStringLiteral("base0");
const QString feedColor = QStringLiteral("feedColor");

} // namespace

ContentUnavailablePage::Layout ContentUnavailablePage::layout(Kind kind, bool isCompleted)
{
    using BA = BrowseAction;
    using HA = HomeAction;
    using C = BrowseCourseCategory;
    // The event and announcement pages pad their button left and right and then 16 points above and
    // below: the standard padding all round.
    // clang-format off
    switch (kind) {
    case ErrorArchievedCourse:
        return {"archieved", true, "archivedMsg", neutrals700, false, "browseCourses", false,
                BA::b1, C::courses, base0, Horizontal, HA::h1, 40};
    case ErrorArchievedLearningPath:
        return {"archieved", false, "archivedLearningPathMsg", neutrals700, false, "browseLp", false,
                BA::b2, C::learningPath, feedColor, Horizontal, HA::h1, 40};
    case ErrorArchievedBook:
        // A book's page says it of a book: the learning path's text on it named the wrong thing.
        return {"archieved", false, "archivedBookMsg", neutrals700, false, "browsebookses", false,
                BA::b3, std::nullopt, feedColor, Horizontal, HA::h1, 40};
    case ErrorDeletedCourse:
        return {"deletedinfo", true, "deleteMsg", neutrals700, true, "browseCourses", false,
                BA::b1, C::courses, base0, AllSides, HA::h2, 0};
    case ILTCourseNotAvailable:
        // A finished course shows the retry picture at its own size.
        return {isCompleted ? "retry" : "deletedinfo", !isCompleted, QString(), defaultText, false,
                "browseCourses", false, BA::b1, C::instructorLedCourses, base0, AllSides, HA::h2, 0};
    case ErrorRestrictedLearningPath:
        return {"retry", false, "restrictedLearningPathMsg", defaultText, false, "browseLp", false,
                BA::b2, C::learningPath, base0, Horizontal, HA::h2, 0};
    case ErrorRestrictedCourse:
        return {"retry", false, "restrictedCourseMsg", defaultText, false, "browseCourses", false,
                BA::b2, C::courses, base0, Horizontal, HA::h2, 0};
    case ErrorRestrictedBook:
        return {"retry", false, "restrictedLearningPathMsg", defaultText, false, "browsebookses", false,
                BA::b3, std::nullopt, base0, Horizontal, HA::h2, 0};
    case ErrorDeletedEvent:
        return {"deletedEvent", true, "eventDeletedMsg", defaultText, false, "browseEvents", false,
                BA::b2, C::events, base0, AllSides, HA::he, 0};
    case ErrorDeletedSnippet:
        return {"delete", true, "snippetDeletedMsg", defaultText, false, "browseSnippets", false,
                BA::b2, C::snippets, feedColor, Horizontal, HA::h3, 0};
    case ErrorDeletedLearningPath:
        return {"deletedinfo", true, "learningPathDeletedMsg", defaultText, false, "browseLp", true,
                BA::b2, C::learningPath, base0, Horizontal, HA::h3, 0};
    case ErrorDeletedBook:
        return {"deletedinfo", true, "bookDeletedMsg", defaultText, false, "browsebookses", false,
                BA::b3, std::nullopt, base0, Horizontal, HA::h4, 0};
    case ErrorDeletedAnnouncement:
        return {"delete", true, "deletedAnnouncement", defaultText, false, "viewAnnouncements", false,
                BA::ba, std::nullopt, base0, AllSides, HA::h4, 0};
    }
    // clang-format on
    return {};
}

QStringList ContentUnavailablePage::textKeys()
{
    QStringList keys;
    const QMetaEnum kinds = QMetaEnum::fromType<Kind>();
    for (int i = 0; i < kinds.keyCount(); ++i) {
        for (const bool isCompleted : {false, true}) {
            const Layout page = layout(static_cast<Kind>(kinds.value(i)), isCompleted);
            for (const QString &key : {page.messageKey, page.linkKey}) {
                if (!key.isEmpty() && !keys.contains(key))
                    keys.append(key);
            }
        }
    }
    return keys;
}

ContentUnavailablePage::ContentUnavailablePage(QObject *parent) : QObject(parent) {}

void ContentUnavailablePage::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit kindChanged();
    emit layoutChanged();
}

void ContentUnavailablePage::setIsCompleted(bool completed)
{
    if (completed == m_isCompleted)
        return;
    m_isCompleted = completed;
    emit layoutChanged();
}

AppState &ContentUnavailablePage::appState() const
{
    return m_appState ? *m_appState : AppState::shared();
}

void ContentUnavailablePage::setStoredFlag(const QString &key)
{
    ZvUserDefault<bool>(false, key, m_store).setWrappedValue(true);
}

void ContentUnavailablePage::clearPendingTarget()
{
    appState().setCourse(std::nullopt);
    appState().setFromPush(std::nullopt);
    appState().setFromCopyLink(false);
}

void ContentUnavailablePage::rebuildRoot()
{
    setStoredFlag(disableSplashKey());
    RootRebuilder::shared().setContentViewAsRoot();
}

void ContentUnavailablePage::setNavigateToNewView(bool navigate)
{
    if (navigate == m_navigateToNewView)
        return;
    m_navigateToNewView = navigate;
    emit navigateToNewViewChanged();
}

void ContentUnavailablePage::browse()
{
    const Layout page = current();
    AppState &state = appState();
    setStoredFlag(disableCourseListReloadKey());

    if (page.browse == BrowseAction::ba) {
        if (state.fromCopyLink()) {
            setNavigateToNewView(true);
            clearPendingTarget();
            state.setSelectedAnnouncement(AnnouncementsCatagories::unread);
            setStoredFlag(disableSplashKey());
        } else {
            setNavigateToNewView(true);
        }
        const QPointer<ContentUnavailablePage> self(this);
        AnnouncementsOpener::shared().openAnnouncements([self] {
            if (self)
                self->setNavigateToNewView(false);
        });
        return;
    }

    if (state.fromCopyLink()) {
        clearPendingTarget();
        state.setSelectedTab(MainTabBarItem::browse);
        if (page.browse != BrowseAction::b3)
            state.setSelectedBrowseTab(page.category);
        rebuildRoot();
        return;
    }
    // The page stays where it is; the tab bar switches to Browse.
    MainTabSelector::shared().selectMainTab(MainTabBarItem::browse);
    if (page.browse == BrowseAction::b1)
        state.setSelectedBrowseTab(page.category);
}

void ContentUnavailablePage::goHome()
{
    const Layout page = current();
    AppState &state = appState();
    // A rebuilt root may release this page (and its QML) before the action ends.
    const QPointer<ContentUnavailablePage> self(this);
    setStoredFlag(disableCourseListReloadKey());

    switch (page.home) {
    case HomeAction::h1:
    case HomeAction::h2:
        state.setCourse(std::nullopt);
        state.setFromPush(std::nullopt);
        if (page.home == HomeAction::h2)
            state.setFromCopyLink(false);
        state.setSelectedTab(MainTabBarItem::home);
        rebuildRoot();
        if (self)
            emit dismissRequested();
        return;
    case HomeAction::h3:
    case HomeAction::h4:
    case HomeAction::he:
        if (state.fromPush() == QStringLiteral("course_assigned") || state.fromCopyLink()) {
            clearPendingTarget();
            if (page.home == HomeAction::h3) {
                state.setSelectedTab(MainTabBarItem::home);
            } else if (page.home == HomeAction::he) {
                state.setSelectedTab(MainTabBarItem::browse);
                state.setSelectedBrowseTab(BrowseCourseCategory::events);
            }
            rebuildRoot();
        }
        if (self)
            emit dismissRequested();
        FeedRefresher::shared().refresh([] {});
        return;
    }
}
