// The leaderboard against the demo server through the real screen, with the profile's view model
// loaded for the learner: the group board pages to its end with the learner's row pinned at the
// bottom until it is scrolled to; a quick second change of period, with the standings held,
// shows only the last period's name line and board, and choosing from the keyboard does what a tap
// does; the organisation board asks for the rank's organisation and, without one, asks nothing and
// shows the failure page; pull to refresh reloads page 1; the failure page's retry asks again; and a
// 401 that survives the refresh signs out.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "achievements/AchievementsPages.h"
#include "achievements/LeaderBoardControls.h"
#include "achievements/LeaderBoardScreenModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "profile/ProfileViewmodel.h"
#include "shell/ScreenRegistry.h"

#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

constexpr int endToEndTimeoutMs = 20000;
const QString groupRoute = QStringLiteral("leaderBoardMyGroup");
const QString organisationRoute = QStringLiteral("leaderBoardParentGroup");
const QString rankRoute = QStringLiteral("getLeaderBoardRanks");
const QString vesna = QStringLiteral("vesna.thorsrud@fjordline.example");

QString item(const LoggedRequest &request, const QString &name)
{
    return QUrlQuery(request.query).queryItemValue(name);
}

} // namespace

class tst_LeaderBoardEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ProfileViewmodel> m_profile;
    QQuickItem *m_view = nullptr;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    LeaderBoardScreenModel *screen() const
    {
        return m_view ? m_view->property("screen").value<LeaderBoardScreenModel *>() : nullptr;
    }
    QString page() const { return screen()->page(); }
    QQuickItem *rows() const { return find(QStringLiteral("leaderBoardRows")); }

    bool loadProfile(const QString &email)
    {
        if (!m_app.signInByLogin(email))
            return false;
        m_profile = std::make_unique<ProfileViewmodel>();
        m_profile->fetchProfileAllData();
        return QTest::qWaitFor([this] { return !m_profile->isLoading(); }, endToEndTimeoutMs) &&
               m_profile->leaderBoardRank().has_value();
    }
    bool open(bool fromParentGroup, std::optional<LeaderBoardRankModel> rank = std::nullopt)
    {
        const LeaderBoardRankModel standing = rank ? *rank : *m_profile->leaderBoardRank();
        m_view = m_scene->show(QStringLiteral("LeaderBoardView"),
                               {{QStringLiteral("profileViewmodel"), QVariant::fromValue(m_profile.get())},
                                {QStringLiteral("leaderBoardRankModel"), QVariant::fromValue(standing)},
                                {QStringLiteral("fromParentGroup"), fromParentGroup}});
        if (!m_view)
            return false;
        m_view->setHeight(760);
        m_scene->window().requestActivate();
        return QTest::qWaitForWindowActive(&m_scene->window());
    }
    bool waitForList()
    {
        return QTest::qWaitFor(
            [this] {
                return page() == QLatin1String("list") && rows() && !screen()->viewModel()->isLoading();
            },
            endToEndTimeoutMs);
    }
    void scrollTo(double contentY) { rows()->setProperty("contentY", contentY); }
    void scrollToEnd()
    {
        LeaderBoardRankList *list = screen()->rankList();
        const double end = list->itemTop(list->count() - 1) + 70;
        scrollTo(std::max(0.0, end - rows()->height()));
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }
    void init()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        AchievementsPages::registerAchievementScreens(*m_registry);
        m_scene = std::make_unique<ShellScene>();
    }
    void cleanup()
    {
        m_view = nullptr;
        m_scene.reset();
        m_profile.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.server.clearFaults();
        m_app.endTest();
    }

    void theGroupBoardPagesToItsEndWithTheOwnRowPinned()
    {
        QVERIFY(loadProfile(vesna));
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(open(false));
        QVERIFY(waitForList());
        LeaderBoardRankList *list = screen()->rankList();
        QCOMPARE(find(QStringLiteral("groupName"))->property("text").toString(),
                 QStringLiteral("Harbour Operations"));
        QCOMPARE(find(QStringLiteral("pickerTitle"))->property("text").toString(),
                 QStringLiteral("Lifetime"));
        // Page 1 holds ranks 1 to 20; Vesna (rank 47) is on page 3: her row waits after the rows,
        // pinned at the bottom.
        QCOMPARE(list->count(), 21);
        QCOMPARE(list->slotIndex(), 20);
        QTRY_COMPARE(list->pinnedEdgeName(), QStringLiteral("bottom"));
        QVERIFY(find(QStringLiteral("pinnedRow"))->isVisible());
        for (int round = 0; round < 6 && screen()->viewModel()->leaderBoardRows().size() < 57; ++round) {
            scrollToEnd();
            QVERIFY(
                QTest::qWaitFor([this] { return !screen()->viewModel()->isLoading(); }, endToEndTimeoutMs));
        }
        QCOMPARE(screen()->viewModel()->leaderBoardRows().size(), 57);
        QCOMPARE(list->count(), 57);
        QCOMPARE(list->slotIndex(), 46);
        const QList<LoggedRequest> pages = m_app.server.requestsTo(groupRoute);
        QCOMPARE(pages.size(), 3);
        for (int at = 0; at < 3; ++at) {
            QCOMPARE(item(pages.at(at), QStringLiteral("page")), QString::number(at + 1));
            QCOMPARE(item(pages.at(at), QStringLiteral("timeline")), QStringLiteral("lifetime"));
            QCOMPARE(item(pages.at(at), QStringLiteral("pageSize")), QStringLiteral("20"));
        }
        // At the end the own row is above the view: pinned at the top; scrolled to, it shows in place.
        scrollToEnd();
        QTRY_COMPARE(list->pinnedEdgeName(), QStringLiteral("top"));
        scrollTo(list->itemTop(46) - 100);
        QTRY_COMPARE(list->pinnedEdgeName(), QStringLiteral("none"));
        QVERIFY(!find(QStringLiteral("pinnedRow"))->isVisible());
        QTRY_VERIFY(find(QStringLiteral("ownRow")));
        QCOMPARE(ShellScene::find(find(QStringLiteral("ownRow")), QStringLiteral("rankText"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("47"));
        // Nothing past the last page.
        scrollToEnd();
        QTest::qWait(0);
        QCOMPARE(m_app.server.requestsTo(groupRoute).size(), 3);
    }

    void aQuickSecondPeriodChangeShowsOnlyTheLastPeriod()
    {
        QVERIFY(loadProfile(vesna));
        QVERIFY(open(false));
        QVERIFY(waitForList());
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(m_app.server.addFault(DemoFault::holdUntilCount(rankRoute, 2)));
        // "This year" by a tap, then "Last month" from the keyboard before either standing came.
        DropDownPickerModel *picker =
            find(QStringLiteral("dropDownPicker"))->property("picker").value<DropDownPickerModel *>();
        QVERIFY(picker);
        picker->headerTapped();
        picker->optionTapped(int(LeaderboardFilter::thisYear));
        QCOMPARE(screen()->selectedFilter(), int(LeaderboardFilter::thisYear));
        find(QStringLiteral("dropDownPicker"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        QVERIFY(picker->showDropdown());
        // From "This year" up to "Last month".
        QTest::keyClick(&m_scene->window(), Qt::Key_Up);
        QTest::keyClick(&m_scene->window(), Qt::Key_Up);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(screen()->selectedFilter(), int(LeaderboardFilter::lastMonth));
        QTRY_COMPARE_WITH_TIMEOUT(screen()->shownFilter(), int(LeaderboardFilter::lastMonth),
                                  endToEndTimeoutMs);
        QVERIFY(waitForList());
        // Only last month's standing and board: rank 25 in the group, the board asked for last month.
        QCOMPARE(screen()->rankList()->pinnedRow().value(QStringLiteral("rankText")).toString(),
                 QStringLiteral("25"));
        QCOMPARE(screen()->viewModel()->timeline(), QStringLiteral("lastmonth"));
        const QList<LoggedRequest> boards = m_app.server.requestsTo(groupRoute);
        QVERIFY(!boards.isEmpty());
        for (const LoggedRequest &request : boards)
            QCOMPARE(item(request, QStringLiteral("timeline")), QStringLiteral("lastmonth"));
        QCOMPARE(m_app.server.requestsTo(rankRoute).size(), 2);
        QCOMPARE(picker->selection(), int(LeaderboardFilter::lastMonth));
        QCOMPARE(find(QStringLiteral("pickerTitle"))->property("text").toString(),
                 QStringLiteral("Last month"));
    }

    void aFailedStandingPutsThePickerBack()
    {
        QVERIFY(loadProfile(vesna));
        QVERIFY(open(false));
        QVERIFY(waitForList());
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(rankRoute, 500)));
        QVERIFY(m_app.server.clearRequests());
        screen()->choosePeriod(int(LeaderboardFilter::thisMonth));
        QTRY_COMPARE_WITH_TIMEOUT(screen()->selectedFilter(), int(LeaderboardFilter::lifetime),
                                  endToEndTimeoutMs);
        QTRY_VERIFY(!m_view->property("toastText").toString().isEmpty());
        QCOMPARE(screen()->shownFilter(), int(LeaderboardFilter::lifetime));
        QCOMPARE(m_app.server.requestsTo(groupRoute).size(), 0);
        QCOMPARE(page(), QStringLiteral("list"));
    }

    void theOrganisationBoardUsesTheRanksOrganisation()
    {
        QVERIFY(loadProfile(vesna));
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(open(true));
        QVERIFY(waitForList());
        QCOMPARE(find(QStringLiteral("groupName"))->property("text").toString(),
                 QStringLiteral("Fjordline Logistics"));
        const QList<LoggedRequest> pages = m_app.server.requestsTo(organisationRoute);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().path.endsWith(QStringLiteral("/leaderboard/parent-group/1")));
        QCOMPARE(m_app.server.requestsTo(groupRoute).size(), 0);
    }

    void withoutAnOrganisationNothingIsSent()
    {
        QVERIFY(loadProfile(vesna));
        LeaderBoardRankModel none = *m_profile->leaderBoardRank();
        none.organization.reset();
        m_profile->showLoaded(*m_profile->profile(), none, m_profile->recentAchievements());
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(open(true, none));
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("error"), endToEndTimeoutMs);
        QVERIFY(find(QStringLiteral("leaderBoardError"))->isVisible());
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_app.server.requestsTo(organisationRoute).size(), 0);
        QCOMPARE(find(QStringLiteral("groupName"))->property("text").toString(), QString());
    }

    void pullToRefreshReloadsPageOne()
    {
        QVERIFY(loadProfile(vesna));
        QVERIFY(open(false));
        QVERIFY(waitForList());
        scrollToEnd();
        QTRY_COMPARE_WITH_TIMEOUT(screen()->viewModel()->leaderBoardRows().size(), 40, endToEndTimeoutMs);
        QVERIFY(m_app.server.clearRequests());
        screen()->pullToRefresh();
        QVERIFY(screen()->refreshing());
        QTRY_VERIFY_WITH_TIMEOUT(!screen()->refreshing(), endToEndTimeoutMs);
        QVERIFY(waitForList());
        const QList<LoggedRequest> pages = m_app.server.requestsTo(groupRoute);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(item(pages.first(), QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(screen()->viewModel()->leaderBoardRows().size(), 20);
    }

    void theFailurePagesRetryAsksAgain()
    {
        QVERIFY(loadProfile(vesna));
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(groupRoute, 500)));
        QVERIFY(open(false));
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("error"), endToEndTimeoutMs);
        QVERIFY(find(QStringLiteral("leaderBoardError"))->isVisible());
        QVERIFY(m_app.server.clearFaults());
        QVERIFY(m_app.server.clearRequests());
        screen()->retry();
        QVERIFY(waitForList());
        QCOMPARE(m_app.server.requestsTo(groupRoute).size(), 1);
    }

    // A page that does not decode (a credit sent as a number) fails; one without payload is the empty
    // page; a real 402 is a failure, not a sign-out.
    void everyFailureEndsInOneState_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<QString>("shown");
        DemoFault numberCredit = DemoFault::brokenBody(groupRoute, QStringLiteral("custom"));
        numberCredit.customBody = R"({"success": true, "message": "ok", "result": {"total": 1,
            "data": [{"rank": 1, "user_id": 5, "name": "Ana", "credit_score": 12}]}})";
        numberCredit.contentType = "application/json";
        QTest::newRow("a credit as a number") << numberCredit << "error";
        QTest::newRow("malformed") << DemoFault::brokenBody(groupRoute, QStringLiteral("malformed"))
                                   << "error";
        DemoFault noPayload = DemoFault::brokenBody(groupRoute, QStringLiteral("custom"));
        noPayload.customBody = R"({"success": true, "message": "nothing"})";
        noPayload.contentType = "application/json";
        QTest::newRow("no payload") << noPayload << "empty";
        QTest::newRow("a real 402") << DemoFault::forcedStatus(groupRoute, 402) << "error";
    }
    void everyFailureEndsInOneState()
    {
        QFETCH(DemoFault, fault);
        QFETCH(QString, shown);
        QVERIFY(loadProfile(vesna));
        QVERIFY(m_app.server.addFault(fault));
        QVERIFY(open(false));
        QTRY_COMPARE_WITH_TIMEOUT(page(), shown, endToEndTimeoutMs);
        QVERIFY(find(shown == QLatin1String("error") ? QStringLiteral("leaderBoardError")
                                                     : QStringLiteral("leaderBoardEmpty"))
                    ->isVisible());
        QVERIFY(!screen()->viewModel()->isLoading());
        QVERIFY(Auth::user());
    }

    void aSurviving401SignsOut()
    {
        QVERIFY(loadProfile(vesna));
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(groupRoute, 401)));
        QVERIFY(open(false));
        QTRY_VERIFY_WITH_TIMEOUT(!Auth::user(), endToEndTimeoutMs);
        QVERIFY(KeychainViewModel::sharedInstance().showAlert());
        QCOMPARE(page(), QStringLiteral("loading"));
    }

    void aLearnerWithoutAGroupHasAnEmptyGroupBoard()
    {
        QVERIFY(loadProfile(QStringLiteral("jonas.berg@fjordline.example")));
        QVERIFY(open(false));
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("empty"), endToEndTimeoutMs);
        QCOMPARE(find(QStringLiteral("groupName"))->property("text").toString(), QString());
    }
};

VELMORA_TEST_MAIN(tst_LeaderBoardEndToEnd)
#include "tst_LeaderBoardEndToEnd.moc"
