// The Home tab's rules: who may post (the user's list, else the stored permissions), the page each
// feed state shows, each appearance in order (the first loads page 1; a later one sends nothing while
// rows show), paging at the last card only, the reloads, the add-post button and the hand-over, the
// timers after a post on a manual clock (and none after the screen went), and the toasts' flags.

#include "SharedOverride.h"
#include "TestMain.h"
#include "TestMetaTypes.h"

#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/FeedRefresher.h"
#include "base/HostFilters.h"
#include "base/UnseenAnnouncementCount.h"
#include "home/HomeMainRules.h"
#include "kit/Console.h"
#include "shell/BrowseLists.h"
#include "snippet/AddSnippetTagVM.h"
#include "snippet/ShareExtensionResponse.h"

#include <QSignalSpy>
#include <QtTest>

namespace homeRules {

// What the appearance does, in order.
QStringList calls;

class RecordingLists : public BrowseLists {
public:
    void resetFilterCounts(const QStringList &categories) override
    {
        calls.append(QStringLiteral("counts ") + categories.join(QLatin1Char(',')));
    }
};

class RecordingFilters : public HostFilters {
public:
    void clearBrowseFilterData() override { calls.append(QStringLiteral("clearBrowseFilterData")); }
};

class RecordingAnnouncements : public UnseenAnnouncementCount {
public:
    void reload() override { calls.append(QStringLiteral("announcements")); }
};

// The feed's page requests, answered by hand.
struct Pages {
    QList<PageRequest> sent;
    HomeFeedViewModal::PageSender sender()
    {
        return [this](const PageRequest &request) {
            calls.append(QStringLiteral("feed page %1").arg(request.page));
            sent.append(request);
        };
    }
};

HomeData page(int first, int count, int total)
{
    HomeData made;
    made.total = total;
    made.to = first + count;
    QList<FeedData> items;
    for (int i = first; i < first + count; ++i) {
        FeedData item;
        item._id = QStringLiteral("item-%1").arg(i);
        item.type = HomeFeedCatagory::new_course_publish;
        item.data = std::make_shared<DataClass>();
        items.append(item);
    }
    made.data = ItemwiseList<FeedData>(items);
    return made;
}

User userWith(const std::optional<QStringList> &permissions)
{
    User user;
    user.email = QStringLiteral("ana.lindqvist@fjordline.example");
    user.permissions = permissions;
    return user;
}

} // namespace homeRules

using namespace homeRules;

namespace {

class PermissionsRequest : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void getPermissions() { calls.append(QStringLiteral("getPermissions")); }
};

} // namespace

class tst_HomeMainRules : public QObject {
    Q_OBJECT

    RecordingLists m_lists;
    RecordingFilters m_filters;
    RecordingAnnouncements m_announcements;
    ManualClock m_clock;
    std::optional<SharedOverride<BrowseLists>> m_listsOverride;
    std::optional<SharedOverride<HostFilters>> m_filtersOverride;
    std::optional<SharedOverride<UnseenAnnouncementCount>> m_announcementsOverride;
    std::optional<SharedOverride<Clock>> m_clockOverride;

    void allowPosting(bool allowed)
    {
        Auth::setUser(userWith(allowed ? QStringList{QStringLiteral("create_snippets")} : QStringList{}));
        Perm::setPermission(std::nullopt);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        m_listsOverride.emplace(m_lists);
        m_filtersOverride.emplace(m_filters);
        m_announcementsOverride.emplace(m_announcements);
        m_clockOverride.emplace(m_clock);
    }
    void init()
    {
        calls.clear();
        Auth::setUser(std::nullopt);
        Perm::setPermission(std::nullopt);
    }
    void cleanupTestCase()
    {
        Auth::setUser(std::nullopt);
        Perm::setPermission(std::nullopt);
    }

    // "create_snippets" in the user's list, else in the stored permissions: present, lacking (other
    // names), absent (no list).
    void postingRule_data()
    {
        QTest::addColumn<std::optional<QStringList>>("user");
        QTest::addColumn<std::optional<QStringList>>("stored");
        QTest::addColumn<bool>("allowed");
        const std::optional<QStringList> present =
            QStringList{QStringLiteral("view_snippets"), QStringLiteral("create_snippets")};
        const std::optional<QStringList> lacking =
            QStringList{QStringLiteral("view_snippets"), QStringLiteral("Create_Snippets")};
        const std::optional<QStringList> absent;
        const QList<std::pair<const char *, std::optional<QStringList>>> lists{
            {"present", present}, {"lacking", lacking}, {"absent", absent}};
        for (const auto &[userName, user] : lists)
            for (const auto &[storedName, stored] : lists)
                QTest::addRow("user %s, stored %s", userName, storedName)
                    << user << stored << (user == present || stored == present);
    }
    void postingRule()
    {
        QFETCH(std::optional<QStringList>, user);
        QFETCH(std::optional<QStringList>, stored);
        QFETCH(bool, allowed);
        QCOMPARE(HomeMainRules::mayPost(user, stored), allowed);

        // The same from the stored user and permission record, as the screen reads them.
        Auth::setUser(userWith(user));
        std::optional<Permissions> permissions;
        if (stored) {
            permissions.emplace();
            permissions->permissions = stored;
        }
        Perm::setPermission(permissions);
        Pages pages;
        HomeMainRules rules(pages.sender());
        QCOMPARE(rules.mayPost(), allowed);
    }
    void noUserMayNotPost()
    {
        Pages pages;
        HomeMainRules rules(pages.sender());
        QVERIFY(!rules.mayPost());
        rules.addPostTapped();
        QVERIFY(!rules.showingSheet());
    }

    void pageOfEachState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("page");
        QTest::newRow("success") << int(ViewStateCase::success) << QStringLiteral("list");
        QTest::newRow("loadingMore") << int(ViewStateCase::loadingMore) << QStringLiteral("list");
        QTest::newRow("failure") << int(ViewStateCase::failure) << QStringLiteral("error");
        QTest::newRow("noData") << int(ViewStateCase::noData) << QStringLiteral("empty");
        QTest::newRow("loading") << int(ViewStateCase::loading) << QStringLiteral("loading");
        QTest::newRow("failureWithStatusCode") << int(ViewStateCase::failureWithStatusCode) << QString();
    }
    void pageOfEachState()
    {
        QFETCH(int, state);
        QFETCH(QString, page);
        QCOMPARE(HomeMainRules::pageFor(ViewStateCase::Case(state)), page);
    }

    // The first appearance: the count, page 1, permissions, the five counts, the browse filters; a
    // later one (rows shown) the same without a feed request; one while page 1 is on its way neither.
    void appearanceInOrder()
    {
        Pages pages;
        HomeMainRules rules(pages.sender());
        PermissionsRequest permissions;
        rules.appear(&permissions);
        const QStringList first{QStringLiteral("announcements"), QStringLiteral("feed page 1"),
                                QStringLiteral("getPermissions"),
                                QStringLiteral("counts courses,snippets,events,learningPath,book"),
                                QStringLiteral("clearBrowseFilterData")};
        QCOMPARE(calls, first);

        // Back while page 1 is still on its way: nothing more is asked for.
        calls.clear();
        rules.appear(&permissions);
        QVERIFY(!calls.contains(QStringLiteral("feed page 1")));
        QCOMPARE(pages.sent.size(), 1);

        rules.feed()->handleResult(pages.sent.last(), page(0, 10, 25));
        QCOMPARE(rules.page(), QStringLiteral("list"));
        for (int again = 0; again < 3; ++again) {
            calls.clear();
            rules.appear(&permissions);
            QCOMPARE(calls, (QStringList{QStringLiteral("announcements"), QStringLiteral("getPermissions"),
                                         QStringLiteral("counts courses,snippets,events,learningPath,book"),
                                         QStringLiteral("clearBrowseFilterData")}));
        }
        QCOMPARE(pages.sent.size(), 1);
        QCOMPARE(rules.feed()->homeFeedData().size(), 10);
    }

    // An empty feed or a failed first page is asked for again by the next appearance.
    void appearanceRetriesAFeedThatHoldsNothing()
    {
        Pages pages;
        HomeMainRules rules(pages.sender());
        rules.appear(nullptr);
        rules.feed()->handleResult(pages.sent.last(), page(0, 0, 0));
        QCOMPARE(rules.page(), QStringLiteral("empty"));
        rules.appear(nullptr);
        QCOMPARE(pages.sent.size(), 2);
        QCOMPARE(pages.sent.last().page, 1);
    }

    // Only the last row asks for more, and not while the feed is loading; the next page goes once.
    void pagingAtTheLastCard()
    {
        Pages pages;
        HomeMainRules rules(pages.sender());
        rules.appear(nullptr);
        // Loading: a row shown asks for nothing.
        rules.rowShown(-1);
        rules.rowShown(0);
        QCOMPARE(pages.sent.size(), 1);
        rules.feed()->handleResult(pages.sent.last(), page(0, 10, 25));
        for (int row = 0; row < 9; ++row)
            rules.rowShown(row);
        QCOMPARE(pages.sent.size(), 1);
        rules.rowShown(9);
        rules.rowShown(9);
        QCOMPARE(pages.sent.size(), 2);
        QCOMPARE(pages.sent.last().page, 2);
        QCOMPARE(rules.page(), QStringLiteral("list"));
        rules.feed()->handleResult(pages.sent.last(), page(10, 10, 25));
        rules.rowShown(19);
        rules.feed()->handleResult(pages.sent.last(), page(20, 5, 25));
        QCOMPARE(pages.sent.size(), 3);
        // The end: the last row asks for nothing more.
        rules.rowShown(24);
        QCOMPARE(pages.sent.size(), 3);
    }

    // A pull, a re-tap or a sign-in reload starts again at page 1 and drops the page on its way.
    void reloadsSupersedeThePageInFlight()
    {
        Pages pages;
        HomeMainRules rules(pages.sender());
        rules.appear(nullptr);
        rules.feed()->handleResult(pages.sent.last(), page(0, 10, 25));
        rules.rowShown(9);
        const PageRequest second = pages.sent.last();
        QSignalSpy ended(&rules, &HomeMainRules::refreshEnded);
        calls.clear();
        rules.pullToRefresh();
        QCOMPARE(calls, (QStringList{QStringLiteral("feed page 1"), QStringLiteral("announcements")}));
        QCOMPARE(rules.page(), QStringLiteral("loading"));
        rules.feed()->handleResult(second, page(10, 10, 25));
        QVERIFY(rules.feed()->homeFeedData().isEmpty());
        rules.feed()->handleResult(pages.sent.last(), page(0, 10, 25));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(rules.feed()->homeFeedData().size(), 10);
        rules.reload();
        QCOMPARE(pages.sent.last().page, 1);
        QCOMPARE(rules.page(), QStringLiteral("loading"));
    }

    // Once the screen appeared, its feed is the one a refresh anywhere reaches while it lives; then the
    // one before.
    void theScreensFeedIsTheRefresher()
    {
        FeedRefresher *before = &FeedRefresher::shared();
        {
            Pages pages;
            HomeMainRules rules(pages.sender());
            QCOMPARE(&FeedRefresher::shared(), before);
            rules.appear(nullptr);
            QCOMPARE(&FeedRefresher::shared(), static_cast<FeedRefresher *>(rules.feed()));
            FeedRefresher::shared().refresh([] {});
            QCOMPARE(pages.sent.size(), 2);
            QCOMPARE(pages.sent.last().page, 1);
        }
        QCOMPARE(&FeedRefresher::shared(), before);
    }

    // The button opens the composer once; a second tap while it is open does nothing; dismissal
    // empties the hand-over in order and lowers its flag.
    void addPostButtonAndDismissal()
    {
        allowPosting(true);
        Pages pages;
        HomeMainRules rules(pages.sender());
        ShareExtensionResponse share;
        rules.setShareExtension(&share);
        QSignalSpy sheet(&rules, &HomeMainRules::showingSheetChanged);
        rules.addPostTapped();
        rules.addPostTapped();
        QVERIFY(rules.showingSheet());
        QCOMPARE(sheet.size(), 1);

        share.setSharedText(QStringLiteral("A tip"));
        share.setSharedUrl(QUrl(QStringLiteral("https://example.org/a")));
        share.setSharedImage(QList<QImage>{QImage(4, 4, QImage::Format_RGB32)});
        QStringList order;
        connect(&share, &ShareExtensionResponse::sharedTextChanged, this, [&] { order << "text"; });
        connect(&share, &ShareExtensionResponse::sharedUrlChanged, this, [&] { order << "url"; });
        connect(&share, &ShareExtensionResponse::sharedImageChanged, this, [&] { order << "image"; });
        connect(&share, &ShareExtensionResponse::addSnippetSheetToggleChanged, this,
                [&] { order << "flag"; });
        share.setAddSnippetSheetToggle(true);
        order.clear();
        rules.sheetDismissed();
        QVERIFY(!rules.showingSheet());
        QCOMPARE(order, (QStringList{"text", "url", "image", "flag"}));
        QVERIFY(share.sharedText().isEmpty() && !share.sharedUrl() && !share.sharedImage());
        QVERIFY(!share.addSnippetSheetToggle());
    }

    // A hand-over opens the composer for a learner who may post; for one who may not it shows the
    // permission toast instead and the hand-over goes; a lowered flag does nothing.
    void handOver_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("may post") << true;
        QTest::newRow("may not post") << false;
    }
    void handOver()
    {
        QFETCH(bool, allowed);
        allowPosting(allowed);
        Pages pages;
        HomeMainRules rules(pages.sender());
        ShareExtensionResponse share;
        rules.setShareExtension(&share);
        share.setAddSnippetSheetToggle(false);
        QVERIFY(!rules.showingSheet() && !rules.toastForSharePermission());
        share.setSharedText(QStringLiteral("From another program"));
        share.setAddSnippetSheetToggle(true);
        QCOMPARE(rules.showingSheet(), allowed);
        QCOMPARE(rules.toastForSharePermission(), !allowed);
        QCOMPARE(share.addSnippetSheetToggle(), allowed);
        QCOMPARE(share.sharedText().isEmpty(), !allowed);
    }

    // A hand-over that came before the screen is taken when the screen gets it.
    void anEarlierHandOverIsTaken()
    {
        allowPosting(true);
        ShareExtensionResponse share;
        share.setAddSnippetSheetToggle(true);
        Pages pages;
        HomeMainRules rules(pages.sender());
        rules.setShareExtension(&share);
        QVERIFY(rules.showingSheet());
    }

    // A saved post: the feed from page 1 at once, the toast at 1.0 s, page 1 again at 2.0 s (which
    // drops the first reload's page); the sheet closes.
    void afterAPost()
    {
        allowPosting(true);
        Pages pages;
        HomeMainRules rules(pages.sender());
        rules.appear(nullptr);
        rules.feed()->handleResult(pages.sent.last(), page(0, 10, 25));
        rules.addPostTapped();
        const qsizetype before = pages.sent.size();
        emit rules.addSnippetViewModal()->dismissPage(false);
        QCOMPARE(pages.sent.size(), before);
        QVERIFY(rules.showingSheet());

        emit rules.addSnippetViewModal()->dismissPage(true);
        // The composer closes the sheet itself, after its own delay.
        QVERIFY(rules.showingSheet());
        QCOMPARE(pages.sent.size(), before + 1);
        QCOMPARE(pages.sent.last().page, 1);
        const PageRequest first = pages.sent.last();
        m_clock.advance(999);
        QVERIFY(!rules.showSaveToast());
        m_clock.advance(1);
        QVERIFY(rules.showSaveToast());
        QCOMPARE(pages.sent.size(), before + 1);
        m_clock.advance(999);
        QCOMPARE(pages.sent.size(), before + 1);
        m_clock.advance(1);
        QCOMPARE(pages.sent.size(), before + 2);
        QCOMPARE(pages.sent.last().page, 1);
        rules.feed()->handleResult(first, page(0, 10, 25));
        QVERIFY(rules.feed()->homeFeedData().isEmpty());
        rules.toastDismissed(QStringLiteral("showSaveToast"));
        QVERIFY(!rules.showSaveToast());
    }

    // The screen gone before its timers: nothing fires.
    void nothingAfterTheScreenWent()
    {
        allowPosting(true);
        Pages pages;
        auto rules = std::make_unique<HomeMainRules>(pages.sender());
        emit rules->addSnippetViewModal()->dismissPage(true);
        const qsizetype sent = pages.sent.size();
        rules.reset();
        m_clock.advance(3000);
        QCOMPARE(pages.sent.size(), sent);
        QCOMPARE(m_clock.pendingTimers(), 0);
    }

    // The un-enrolment toast on true only; each toast's going lowers its own flag alone.
    void toasts()
    {
        Pages pages;
        HomeMainRules rules(pages.sender());
        QSignalSpy raised(&rules, &HomeMainRules::toastRaised);
        rules.unEnrolled(false);
        QVERIFY(!rules.showToast());
        rules.unEnrolled(true);
        rules.unEnrolled(true);
        QVERIFY(rules.showToast());
        QCOMPARE(raised.size(), 2);
        QCOMPARE(raised.first().first().toString(), QStringLiteral("showToast"));
        rules.toastDismissed(QStringLiteral("toastForSharePermission"));
        QVERIFY(rules.showToast());
        rules.toastDismissed(QStringLiteral("showToast"));
        QVERIFY(!rules.showToast());
    }
};

VELMORA_TEST_MAIN(tst_HomeMainRules)
#include "tst_HomeMainRules.moc"
