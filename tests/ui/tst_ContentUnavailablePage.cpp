#include "TestMain.h"
#include "app/ContentUnavailablePage.h"
#include "base/AnnouncementsOpener.h"
#include "base/FeedRefresher.h"
#include "base/MainTabSelector.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

QString tabName(const std::optional<MainTabBarItem> &tab)
{
    if (!tab)
        return QStringLiteral("none");
    switch (*tab) {
    case MainTabBarItem::home:
        return QStringLiteral("home");
    case MainTabBarItem::mytodos:
        return QStringLiteral("mytodos");
    case MainTabBarItem::browse:
        return QStringLiteral("browse");
    case MainTabBarItem::myJournal:
        return QStringLiteral("myJournal");
    }
    return {};
}

// Everything the actions write, in one line.
QString describe(const AppState &state, SettingsStore &store)
{
    const auto flag = [&](const QString &key) {
        return ZvUserDefault<bool>(false, key, &store).wrappedValue() ? QStringLiteral("true")
                                                                      : QStringLiteral("false");
    };
    QString announcement = QStringLiteral("none");
    if (state.selectedAnnouncement())
        announcement = *state.selectedAnnouncement() == AnnouncementsCatagories::unread
                           ? QStringLiteral("unread")
                           : QStringLiteral("all");
    return QStringLiteral("course=%1 push=%2 link=%3 tab=%4 browseTab=%5 announcement=%6 splash=%7 reload=%8")
        .arg(state.course() ? QStringLiteral("set") : QStringLiteral("none"),
             state.fromPush().value_or("none"),
             state.fromCopyLink() ? QStringLiteral("true") : QStringLiteral("false"),
             tabName(state.selectedTab()),
             state.selectedBrowseTab() ? rawName(*state.selectedBrowseTab()) : QStringLiteral("none"),
             announcement, flag(ContentUnavailablePage::disableSplashKey()),
             flag(ContentUnavailablePage::disableCourseListReloadKey()));
}

// Stand-ins for the parts of the app built later: each writes what it was asked to the log. The
// rebuilder also writes what the fresh root would find.
struct Doubles final : RootRebuilder, MainTabSelector, FeedRefresher, AnnouncementsOpener {
    Doubles(AppState &appState, SettingsStore &settings) : state(appState), store(settings)
    {
        RootRebuilder::setShared(this);
        MainTabSelector::setShared(this);
        FeedRefresher::setShared(this);
        AnnouncementsOpener::setShared(this);
    }
    ~Doubles() override
    {
        RootRebuilder::setShared(nullptr);
        MainTabSelector::setShared(nullptr);
        FeedRefresher::setShared(nullptr);
        AnnouncementsOpener::setShared(nullptr);
    }
    void setContentViewAsRoot() override
    {
        log.append(QStringLiteral("rebuild{%1}").arg(describe(state, store)));
        if (onRebuild)
            onRebuild();
    }
    void selectMainTab(MainTabBarItem tab) override { log.append(QStringLiteral("tab:") + tabName(tab)); }
    void refresh(std::function<void()> completion) override
    {
        log.append(QStringLiteral("refresh"));
        completion();
    }
    void openAnnouncements(std::function<void()> closed) override
    {
        log.append(QStringLiteral("announcements"));
        closeAnnouncements = std::move(closed);
    }

    AppState &state;
    SettingsStore &store;
    QStringList log;
    std::function<void()> onRebuild;
    std::function<void()> closeAnnouncements;
};

} // namespace

class TestContentUnavailablePage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pages_data();
    void pages();
    void actions_data();
    void actions();
    void theAnnouncementListClosesAgain();
    void aRebuildThatReleasesThePageEndsTheAction();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<AppState> m_state;
};

void TestContentUnavailablePage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<SettingsStore>(m_dir->filePath(QStringLiteral("settings.json")));
    m_state = std::make_unique<AppState>();
}

void TestContentUnavailablePage::cleanup()
{
    m_state.reset();
    m_store.reset();
    m_dir.reset();
}

void TestContentUnavailablePage::pages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("isCompleted");
    // image, framed, message key, message colour, link key, button text colour, padding
    QTest::addColumn<QStringList>("expected");
    using P = ContentUnavailablePage;
    const auto row = [](const char *name, P::Kind kind, bool completed, QStringList expected) {
        QTest::newRow(name) << int(kind) << completed << expected;
    };
    row("archived course", P::ErrorArchievedCourse, false,
        {"archieved", "80", "archivedMsg", "neutrals700", "browseCourses", "base0", "horizontal"});
    row("archived path", P::ErrorArchievedLearningPath, false,
        {"archieved", "own", "archivedLearningPathMsg", "neutrals700", "browseLp", "feedColor",
         "horizontal"});
    row("archived book", P::ErrorArchievedBook, false,
        {"archieved", "own", "archivedBookMsg", "neutrals700", "browsebookses", "feedColor", "horizontal"});
    row("deleted course", P::ErrorDeletedCourse, false,
        {"deletedinfo", "80", "deleteMsg", "neutrals700", "browseCourses", "base0", "all"});
    row("finished ILT course", P::ILTCourseNotAvailable, true,
        {"retry", "own", "", "neutralsBase1", "browseCourses", "base0", "all"});
    row("deleted ILT course", P::ILTCourseNotAvailable, false,
        {"deletedinfo", "80", "", "neutralsBase1", "browseCourses", "base0", "all"});
    row("restricted path", P::ErrorRestrictedLearningPath, false,
        {"retry", "own", "restrictedLearningPathMsg", "neutralsBase1", "browseLp", "base0", "horizontal"});
    row("restricted course", P::ErrorRestrictedCourse, false,
        {"retry", "own", "restrictedCourseMsg", "neutralsBase1", "browseCourses", "base0", "horizontal"});
    row("restricted book", P::ErrorRestrictedBook, false,
        {"retry", "own", "restrictedLearningPathMsg", "neutralsBase1", "browsebookses", "base0",
         "horizontal"});
    row("deleted event", P::ErrorDeletedEvent, false,
        {"deletedEvent", "80", "eventDeletedMsg", "neutralsBase1", "browseEvents", "base0", "all"});
    row("deleted snippet", P::ErrorDeletedSnippet, false,
        {"delete", "80", "snippetDeletedMsg", "neutralsBase1", "browseSnippets", "feedColor", "horizontal"});
    row("deleted path", P::ErrorDeletedLearningPath, false,
        {"deletedinfo", "80", "learningPathDeletedMsg", "neutralsBase1", "browseLp", "base0", "horizontal"});
    row("deleted book", P::ErrorDeletedBook, false,
        {"deletedinfo", "80", "bookDeletedMsg", "neutralsBase1", "browsebookses", "base0", "horizontal"});
    row("deleted announcement", P::ErrorDeletedAnnouncement, false,
        {"delete", "80", "deletedAnnouncement", "neutralsBase1", "viewAnnouncements", "base0", "all"});
}

void TestContentUnavailablePage::pages()
{
    QFETCH(int, kind);
    QFETCH(bool, isCompleted);
    QFETCH(QStringList, expected);
    ContentUnavailablePage page;
    page.setKind(ContentUnavailablePage::Kind(kind));
    page.setIsCompleted(isCompleted);
    const QStringList actual = {page.image(),
                                page.imageFramed() ? QStringLiteral("80") : QStringLiteral("own"),
                                page.messageKey(),
                                page.messageColor(),
                                page.linkKey(),
                                page.buttonTextColor(),
                                page.buttonPadding() == ContentUnavailablePage::AllSides
                                    ? QStringLiteral("all")
                                    : QStringLiteral("horizontal")};
    QCOMPARE(actual, expected);
    const bool archived = kind <= ContentUnavailablePage::ErrorArchievedBook;
    QCOMPARE(page.bottomPadding(), archived ? 40.0 : 0.0);
    QCOMPARE(page.messageLeading(), kind == ContentUnavailablePage::ErrorDeletedCourse);
    QCOMPARE(page.linkMedium(), kind == ContentUnavailablePage::ErrorDeletedLearningPath);
}

void TestContentUnavailablePage::actions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fromCopyLink");
    QTest::addColumn<QString>("fromPush");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("finalState");
    using P = ContentUnavailablePage;
    const auto row = [](const char *name, P::Kind kind, bool link, const char *push, const char *action,
                        QStringList events, const char *state) {
        QTest::newRow(name) << int(kind) << link << QString::fromLatin1(push) << QString::fromLatin1(action)
                            << events << QString::fromLatin1(state);
    };
    const char *rebuiltHome = "rebuild{course=none push=none link=false tab=home browseTab=none "
                              "announcement=none splash=true reload=true}";
    const char *clearedHome =
        "course=none push=none link=false tab=home browseTab=none announcement=none splash=true reload=true";

    // Browse links.
    row("deleted course, opened normally: Browse on courses", P::ErrorDeletedCourse, false, "", "browse",
        {"tab:browse"},
        "course=set push=none link=false tab=none browseTab=courses announcement=none splash=false "
        "reload=true");
    row("deleted course from a link: rebuilt on Browse, courses", P::ErrorDeletedCourse, true, "", "browse",
        {"rebuild{course=none push=none link=false tab=browse browseTab=courses announcement=none "
         "splash=true "
         "reload=true}"},
        "course=none push=none link=false tab=browse browseTab=courses announcement=none splash=true "
        "reload=true");
    row("finished ILT course: Browse on instructor-led courses", P::ILTCourseNotAvailable, false, "",
        "browse", {"tab:browse"},
        "course=set push=none link=false tab=none browseTab=instructorLedCourses announcement=none "
        "splash=false "
        "reload=true");
    row("restricted course, opened normally: the category stays", P::ErrorRestrictedCourse, false, "",
        "browse", {"tab:browse"},
        "course=set push=none link=false tab=none browseTab=none announcement=none splash=false reload=true");
    row("restricted course from a link: rebuilt on Browse, courses", P::ErrorRestrictedCourse, true, "",
        "browse",
        {"rebuild{course=none push=none link=false tab=browse browseTab=courses announcement=none "
         "splash=true "
         "reload=true}"},
        "course=none push=none link=false tab=browse browseTab=courses announcement=none splash=true "
        "reload=true");
    row("archived book, opened normally: no book category", P::ErrorArchievedBook, false, "", "browse",
        {"tab:browse"},
        "course=set push=none link=false tab=none browseTab=none announcement=none splash=false reload=true");
    row("restricted book from a link: rebuilt without a category", P::ErrorRestrictedBook, true, "", "browse",
        {"rebuild{course=none push=none link=false tab=browse browseTab=none announcement=none splash=true "
         "reload=true}"},
        "course=none push=none link=false tab=browse browseTab=none announcement=none splash=true "
        "reload=true");
    row("a push alone does not rebuild on browse", P::ErrorDeletedEvent, false, "course_assigned", "browse",
        {"tab:browse"},
        "course=set push=course_assigned link=false tab=none browseTab=none announcement=none splash=false "
        "reload=true");
    row("deleted announcement from a link: the list, unread, no rebuild", P::ErrorDeletedAnnouncement, true,
        "", "browse", {"announcements"},
        "course=none push=none link=false tab=none browseTab=none announcement=unread splash=true "
        "reload=true");
    row("deleted announcement, opened normally: the list", P::ErrorDeletedAnnouncement, false, "", "browse",
        {"announcements"},
        "course=set push=none link=false tab=none browseTab=none announcement=none splash=false reload=true");

    // Home buttons.
    row("deleted course, opened normally: home always rebuilds", P::ErrorDeletedCourse, false, "", "home",
        {rebuiltHome, "dismiss"}, clearedHome);
    row("archived course from a link: H1 keeps the link flag", P::ErrorArchievedCourse, true, "", "home",
        {"rebuild{course=none push=none link=true tab=home browseTab=none announcement=none splash=true "
         "reload=true}",
         "dismiss"},
        "course=none push=none link=true tab=home browseTab=none announcement=none splash=true reload=true");
    row("deleted snippet from a link: rebuilt on home", P::ErrorDeletedSnippet, true, "", "home",
        {rebuiltHome, "dismiss", "refresh"}, clearedHome);
    row("deleted snippet, opened normally: closed and refreshed", P::ErrorDeletedSnippet, false, "", "home",
        {"dismiss", "refresh"},
        "course=set push=none link=false tab=none browseTab=none announcement=none splash=false reload=true");
    row("deleted snippet from an assigned-course push: like a link", P::ErrorDeletedSnippet, false,
        "course_assigned", "home", {rebuiltHome, "dismiss", "refresh"}, clearedHome);
    row("deleted snippet from another push: closed only", P::ErrorDeletedSnippet, false, "todo_assigned",
        "home", {"dismiss", "refresh"},
        "course=set push=todo_assigned link=false tab=none browseTab=none announcement=none splash=false "
        "reload=true");
    row("deleted event from a link: rebuilt on Browse, events", P::ErrorDeletedEvent, true, "", "home",
        {"rebuild{course=none push=none link=false tab=browse browseTab=events announcement=none splash=true "
         "reload=true}",
         "dismiss", "refresh"},
        "course=none push=none link=false tab=browse browseTab=events announcement=none splash=true "
        "reload=true");
    row("deleted book from a link: the root keeps its tab", P::ErrorDeletedBook, true, "", "home",
        {"rebuild{course=none push=none link=false tab=none browseTab=none announcement=none splash=true "
         "reload=true}",
         "dismiss", "refresh"},
        "course=none push=none link=false tab=none browseTab=none announcement=none splash=true reload=true");
}

void TestContentUnavailablePage::actions()
{
    QFETCH(int, kind);
    QFETCH(bool, fromCopyLink);
    QFETCH(QString, fromPush);
    QFETCH(QString, action);
    QFETCH(QStringList, events);
    QFETCH(QString, finalState);

    m_state->setCourse(Course());
    m_state->setFromCopyLink(fromCopyLink);
    if (!fromPush.isEmpty())
        m_state->setFromPush(fromPush);
    Doubles doubles(*m_state, *m_store);
    ContentUnavailablePage page;
    page.setAppState(m_state.get());
    page.setSettingsStore(m_store.get());
    page.setKind(ContentUnavailablePage::Kind(kind));
    connect(&page, &ContentUnavailablePage::dismissRequested, this,
            [&] { doubles.log.append(QStringLiteral("dismiss")); });

    if (action == QLatin1String("browse"))
        page.browse();
    else
        page.goHome();

    QCOMPARE(doubles.log, events);
    QCOMPARE(describe(*m_state, *m_store), finalState);
    QCOMPARE(page.navigateToNewView(), events.contains(QStringLiteral("announcements")));
}

void TestContentUnavailablePage::theAnnouncementListClosesAgain()
{
    Doubles doubles(*m_state, *m_store);
    ContentUnavailablePage page;
    page.setAppState(m_state.get());
    page.setSettingsStore(m_store.get());
    page.setKind(ContentUnavailablePage::ErrorDeletedAnnouncement);
    QSignalSpy changed(&page, &ContentUnavailablePage::navigateToNewViewChanged);
    page.browse();
    QVERIFY(page.navigateToNewView());
    QVERIFY(doubles.closeAnnouncements);
    doubles.closeAnnouncements();
    QVERIFY(!page.navigateToNewView());
    QCOMPARE(changed.count(), 2);
}

void TestContentUnavailablePage::aRebuildThatReleasesThePageEndsTheAction()
{
    Doubles doubles(*m_state, *m_store);
    auto *page = new ContentUnavailablePage;
    page->setAppState(m_state.get());
    page->setSettingsStore(m_store.get());
    page->setKind(ContentUnavailablePage::ErrorDeletedSnippet);
    m_state->setFromCopyLink(true);
    bool dismissed = false;
    connect(page, &ContentUnavailablePage::dismissRequested, this, [&] { dismissed = true; });
    // The fresh root takes the old view tree, this page with it, away at once.
    doubles.onRebuild = [&] { delete page; };
    page->goHome();
    QVERIFY(!dismissed);
    QCOMPARE(doubles.log.size(), 2);
    QVERIFY(doubles.log.first().startsWith(QLatin1String("rebuild{")));
    QCOMPARE(doubles.log.last(), QStringLiteral("refresh"));
}

VELMORA_TEST_GUILESS_MAIN(TestContentUnavailablePage)
#include "tst_ContentUnavailablePage.moc"
