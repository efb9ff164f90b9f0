// The profile's view model against the demo server: the combined load publishes the profile, the
// lifetime rank and the badges together; one failing request (a 500, a malformed body, a cut
// connection, a real 402) publishes none of them and sets the failure flag, which a retry clears; a
// surviving 401 signs out without it; a load that a newer one superseded publishes nothing; the rank
// is always the lifetime one, and the period asked for returns to its caller alone; an update reloads,
// closes the editor and shows the alert half a second later on the clock, while `false`, a 403 and a
// 401 take their own roads.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "profile/OlderProfileViewModel.h"
#include "profile/ProfileViewmodel.h"
#include "ui/ViewState.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

constexpr int viewModelTimeoutMs = 20000;
const QString profileRoute = QStringLiteral("userProfile");
const QString rankRoute = QStringLiteral("getLeaderBoardRanks");
const QString badgesRoute = QStringLiteral("getRecentAchievements");
const QString updateRoute = QStringLiteral("updateProfile");

} // namespace

class tst_ProfileViewmodel : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    bool loaded(ProfileViewmodel &model)
    {
        model.fetchProfileAllData();
        if (!model.isLoading())
            return false;
        return QTest::qWaitFor([&] { return !model.isLoading(); }, viewModelTimeoutMs);
    }

    QUrlQuery lastRankQuery()
    {
        const QList<LoggedRequest> ranks = m_server.requestsTo(rankRoute);
        return ranks.isEmpty() ? QUrlQuery() : QUrlQuery(ranks.last().query);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }
    void init()
    {
        QString error;
        QVERIFY2(m_server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInByLogin());
        QVERIFY(m_server.clearRequests());
    }
    void cleanup()
    {
        m_server.clearFaults();
        m_app.endTest();
    }

    void aNewViewModelStartsEmpty()
    {
        ProfileViewmodel model;
        QVERIFY(!model.isLoading() && !model.isApiFailed() && !model.hasProfile());
        QVERIFY(!model.leaderBoardRank());
        QCOMPARE(model.recentAchievementCount(), 0);
        QCOMPARE(model.selectedFilter(), LeaderboardFilter::lifetime);
        QCOMPARE(model.shownProfile().value<ProfileInfo>(), ProfileInfo::sample());
    }

    void theCombinedLoadPublishesTogether()
    {
        ProfileViewmodel model;
        // Whatever period the board showed last, the profile's rank is the lifetime one.
        model.setSelectedFilter(LeaderboardFilter::thisMonth);
        QList<QString> order;
        for (auto signal :
             {&ProfileViewmodel::profileChanged, &ProfileViewmodel::leaderBoardRankChanged,
              &ProfileViewmodel::recentAchievementsChanged, &ProfileViewmodel::isLoadingChanged})
            connect(&model, signal, this, [&, signal] {
                order.append(signal == &ProfileViewmodel::profileChanged              ? "profile"
                             : signal == &ProfileViewmodel::leaderBoardRankChanged    ? "rank"
                             : signal == &ProfileViewmodel::recentAchievementsChanged ? "badges"
                                                                                      : "loading");
            });
        QVERIFY(loaded(model));
        QCOMPARE(order, (QList<QString>{"loading", "profile", "rank", "badges", "loading"}));
        QVERIFY(!model.isApiFailed());
        QCOMPARE(model.profile()->name, QStringLiteral("Ana Lindqvist"));
        QCOMPARE(model.profile()->mentors.size(), 3);
        QCOMPARE(model.profile()->creditScore, std::optional<QString>(QStringLiteral("12.5")));
        QCOMPARE(model.profile()->kekaEnabled, std::optional<bool>(true));
        QCOMPARE(model.leaderBoardRank()->group->name,
                 std::optional<QString>(QStringLiteral("Customer Success")));
        QCOMPARE(model.leaderBoardRank()->organization->rank, std::optional<qint64>(3));
        QCOMPARE(model.recentAchievementCount(), 3);
        QCOMPARE(lastRankQuery().queryItemValue(QStringLiteral("timeline")), QStringLiteral("lifetime"));
        QCOMPARE(lastRankQuery().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(lastRankQuery().queryItemValue(QStringLiteral("pageSize")), QStringLiteral("20"));
        QCOMPARE(model.selectedFilter(), LeaderboardFilter::thisMonth);
    }

    // After a load that succeeded, one failing request: the values shown stay, the flag is set; the
    // retry clears it.
    void oneFailingRequestPublishesNothing_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<DemoFault>("fault");
        for (const QString &route : {profileRoute, rankRoute, badgesRoute}) {
            QTest::newRow(qPrintable(route + QStringLiteral(" 500")))
                << route << DemoFault::forcedStatus(route, 500);
            QTest::newRow(qPrintable(route + QStringLiteral(" malformed")))
                << route << DemoFault::brokenBody(route, QStringLiteral("malformed"));
            QTest::newRow(qPrintable(route + QStringLiteral(" dropped")))
                << route << DemoFault::droppedConnection(route);
        }
        QTest::newRow("profile 402") << profileRoute << DemoFault::forcedStatus(profileRoute, 402);
        QTest::newRow("badges empty body")
            << badgesRoute << DemoFault::brokenBody(badgesRoute, QStringLiteral("empty"));
        QTest::newRow("rank html") << rankRoute << DemoFault::brokenBody(rankRoute, QStringLiteral("html"));
    }
    void oneFailingRequestPublishesNothing()
    {
        QFETCH(QString, route);
        QFETCH(DemoFault, fault);
        ProfileViewmodel model;
        QVERIFY(loaded(model));
        const ProfileInfo before = *model.profile();
        const LeaderBoardRankModel rankBefore = *model.leaderBoardRank();
        QVERIFY(m_server.addFault(fault));
        QSignalSpy published(&model, &ProfileViewmodel::profileChanged);
        QVERIFY(loaded(model));
        QVERIFY(model.isApiFailed());
        QVERIFY(!model.failureHeadingText().isEmpty());
        QVERIFY(!signedOut());
        QCOMPARE(published.count(), 0);
        QCOMPARE(*model.profile(), before);
        QCOMPARE(*model.leaderBoardRank(), rankBefore);
        QCOMPARE(model.recentAchievementCount(), 3);
        Q_UNUSED(route);

        m_server.clearFaults();
        QVERIFY(loaded(model));
        QVERIFY(!model.isApiFailed());
        QCOMPARE(published.count(), 1);
    }

    // No answer at all: the error screen says there is no connection, and loads once there is.
    void withoutAConnectionTheHeadingSaysSo()
    {
        ProfileViewmodel model;
        m_server.stop();
        QVERIFY(loaded(model));
        QVERIFY(model.isApiFailed());
        QCOMPARE(model.failureHeadingText(), qtTrId("noNetwork"));
        QString error;
        QVERIFY2(m_server.restart(&error), qPrintable(error));
        QVERIFY(loaded(model));
        QVERIFY(!model.isApiFailed());
    }

    // Only a 401 that survives the refresh signs out; the load ends without the failure flag.
    void aSurviving401SignsOutWithoutTheFailure_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("profile") << profileRoute;
        QTest::newRow("rank") << rankRoute;
        QTest::newRow("badges") << badgesRoute;
    }
    void aSurviving401SignsOutWithoutTheFailure()
    {
        QFETCH(QString, route);
        ProfileViewmodel model;
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(route, 401)));
        QVERIFY(loaded(model));
        QTRY_VERIFY_WITH_TIMEOUT(signedOut(), viewModelTimeoutMs);
        QVERIFY(!model.isApiFailed());
        QVERIFY(!model.hasProfile());
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
    }

    // The reload after an update supersedes the load still out: only the newer one is shown.
    void aSupersededLoadPublishesNothing()
    {
        ProfileViewmodel model;
        DemoFault slowFailure = DemoFault::forcedStatus(badgesRoute, 500);
        slowFailure.delayMs = 1500;
        slowFailure.times = 1;
        QVERIFY(m_server.addFault(slowFailure));
        model.fetchProfileAllData();
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(badgesRoute).size() == 1, viewModelTimeoutMs);
        model.fetchProfileAllData();
        QSignalSpy failed(&model, &ProfileViewmodel::isApiFailedChanged);
        QSignalSpy loading(&model, &ProfileViewmodel::isLoadingChanged);
        // Loading until the last of the two has ended.
        QTRY_VERIFY_WITH_TIMEOUT(model.hasProfile(), viewModelTimeoutMs);
        QVERIFY(model.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), viewModelTimeoutMs);
        QCOMPARE(loading.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(!model.isApiFailed());
        QCOMPARE(m_server.requestsTo(badgesRoute).size(), 2);
    }

    void theRankOfAPeriodReturnsToItsCaller_data()
    {
        QTest::addColumn<std::optional<LeaderboardFilter>>("filter");
        QTest::addColumn<QString>("timeline");
        QTest::addColumn<qint64>("organisationRank");
        QTest::newRow("none") << std::optional<LeaderboardFilter>() << "lifetime" << qint64(3);
        QTest::newRow("this month") << std::optional(LeaderboardFilter::thisMonth) << "month" << qint64(1);
        QTest::newRow("last month") << std::optional(LeaderboardFilter::lastMonth) << "lastmonth"
                                    << qint64(2);
        QTest::newRow("this quarter")
            << std::optional(LeaderboardFilter::thisQuarter) << "quarter" << qint64(3);
        QTest::newRow("this year") << std::optional(LeaderboardFilter::thisYear) << "year" << qint64(3);
    }
    void theRankOfAPeriodReturnsToItsCaller()
    {
        QFETCH(std::optional<LeaderboardFilter>, filter);
        QFETCH(QString, timeline);
        QFETCH(qint64, organisationRank);
        ProfileViewmodel model;
        QSignalSpy published(&model, &ProfileViewmodel::leaderBoardRankChanged);
        int answers = 0;
        std::optional<LeaderBoardRankModel> rank;
        model.fetchLeaderBoardRankData(filter, [&](const ProfileViewmodel::RankAnswer &answer) {
            ++answers;
            rank = answer.value;
        });
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, viewModelTimeoutMs);
        QVERIFY(rank);
        QCOMPARE(rank->organization->rank, std::optional<qint64>(organisationRank));
        QCOMPARE(lastRankQuery().queryItemValue(QStringLiteral("timeline")), timeline);
        QCOMPARE(published.count(), 0);
        QVERIFY(!model.leaderBoardRank());
        QVERIFY(!model.isLoading());
    }

    void anAcceptedUpdateReloadsClosesAndAlertsLater()
    {
        ManualClock clock;
        SharedOverride<Clock> sharedClock(clock);
        ProfileViewmodel model;
        QVERIFY(loaded(model));
        ProfileInfo edited = *model.profile();
        edited.description = QStringLiteral("Keeps the desk calm");
        edited.expertiseTags = {edited.expertiseTagsAll.at(2), edited.expertiseTagsAll.at(0)};
        model.setProfile(edited);
        QList<QString> events;
        connect(&model, &ProfileViewmodel::isReloadProfile, this,
                [&](bool value) { events.append(QStringLiteral("reload %1").arg(value)); });
        connect(&model, &ProfileViewmodel::isEdit, this,
                [&](bool value) { events.append(QStringLiteral("edit %1").arg(value)); });
        connect(&model, &ProfileViewmodel::showAlert, this,
                [&](bool value) { events.append(QStringLiteral("alert %1").arg(value)); });
        model.updateProfile();
        QVERIFY(model.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), viewModelTimeoutMs);
        QCOMPARE(events, (QList<QString>{"reload 1", "edit 0"}));
        QVERIFY(!model.isLoading());
        const QList<LoggedRequest> sent = m_server.requestsTo(updateRoute);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QStringLiteral("PATCH"));
        QCOMPARE(QJsonDocument::fromJson(sent.first().body.toUtf8()).object(),
                 QJsonObject({{"description", "Keeps the desk calm"}, {"expertise_tags", QJsonArray{3, 1}}}));
        clock.advance(ProfileViewmodel::alertDelayMs - 1);
        QCOMPARE(events.size(), 2);
        clock.advance(1);
        QCOMPARE(events, (QList<QString>{"reload 1", "edit 0", "alert 1"}));
        // The server keeps what was saved.
        QVERIFY(loaded(model));
        QCOMPARE(model.profile()->description, std::optional<QString>(QStringLiteral("Keeps the desk calm")));
        QCOMPARE(model.profile()->expertiseTags.first().name, QStringLiteral("Route planning"));
        QCOMPARE(model.updateFailure(), QString());
    }

    // A refused update keeps the editor open with a reason, and reloads; a surviving 401 signs out.
    void aRefusedUpdateKeepsTheEditorOpen_data()
    {
        QTest::addColumn<QString>("learner");
        QTest::addColumn<int>("forcedStatus");
        QTest::addColumn<bool>("unknownTag");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("false for an unknown tag")
            << QString() << 0 << true << "Your profile could not be updated. Please try again." << false;
        QTest::newRow("403 without the permission")
            << QStringLiteral("elif.kaya@fjordline.example") << 0 << false
            << "You are not allowed to edit your profile." << false;
        QTest::newRow("500, the server's reason")
            << QString() << 500 << false << "Internal Server Error" << false;

        QTest::newRow("401") << QString() << 401 << false << QString() << true;
    }
    void aRefusedUpdateKeepsTheEditorOpen()
    {
        QFETCH(QString, learner);
        QFETCH(int, forcedStatus);
        QFETCH(bool, unknownTag);
        QFETCH(QString, reason);
        QFETCH(bool, signsOut);
        ManualClock clock;
        SharedOverride<Clock> sharedClock(clock);
        if (!learner.isEmpty())
            QVERIFY(m_app.signInByLogin(learner));
        ProfileViewmodel model;
        QVERIFY(loaded(model));
        ProfileInfo edited = *model.profile();
        if (unknownTag)
            edited.expertiseTags = {Department::make(999, QStringLiteral("Made up"))};
        model.setProfile(edited);
        if (forcedStatus)
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(updateRoute, forcedStatus)));
        QList<QString> events;
        connect(&model, &ProfileViewmodel::isReloadProfile, this,
                [&](bool value) { events.append(QStringLiteral("reload %1").arg(value)); });
        connect(&model, &ProfileViewmodel::isEdit, this,
                [&](bool value) { events.append(QStringLiteral("edit %1").arg(value)); });
        connect(&model, &ProfileViewmodel::showAlert, this,
                [&](bool) { events.append(QStringLiteral("alert")); });
        model.updateProfile();
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("reload 0")), viewModelTimeoutMs);
        QVERIFY(!model.isLoading());
        clock.advance(ProfileViewmodel::alertDelayMs * 2);
        if (signsOut) {
            QCOMPARE(events, (QList<QString>{"reload 0"}));
            QVERIFY(signedOut());
        } else {
            QCOMPARE(events, (QList<QString>{"edit 1", "reload 0"}));
            QCOMPARE(model.updateFailure(), reason);
            QVERIFY(!signedOut());
        }
    }

    void anUpdateWithoutAProfileSendsEmptyFields()
    {
        ProfileViewmodel model;
        model.updateProfile();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestsTo(updateRoute).size(), 1, viewModelTimeoutMs);
        QCOMPARE(QJsonDocument::fromJson(m_server.requestsTo(updateRoute).first().body.toUtf8()).object(),
                 QJsonObject({{"description", ""}, {"expertise_tags", QJsonArray()}}));
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), viewModelTimeoutMs);
    }

    // A second update asked for while one is out sends nothing.
    void aSecondUpdateWhileOneIsOutSendsNothing()
    {
        ProfileViewmodel model;
        QVERIFY(loaded(model));
        QVERIFY(m_server.addFault(DemoFault::delay(updateRoute, 300)));
        QSignalSpy edits(&model, &ProfileViewmodel::isEdit);
        model.updateProfile();
        QVERIFY(model.isUpdating());
        model.updateProfile();
        QTRY_COMPARE_WITH_TIMEOUT(edits.size(), 1, viewModelTimeoutMs);
        QVERIFY(!model.isUpdating());
        QCOMPARE(m_server.requestsTo(updateRoute).size(), 1);
    }

    // The older screen's view model: each load answer and what it shows.
    void theOlderLoad_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("200") << DemoFault() << int(ViewStateCase::success) << false;
        QTest::newRow("401") << DemoFault::forcedStatus(profileRoute, 401) << int(ViewStateCase::loading)
                             << true;
        QTest::newRow("402") << DemoFault::forcedStatus(profileRoute, 402) << int(ViewStateCase::failure)
                             << false;
        QTest::newRow("500") << DemoFault::forcedStatus(profileRoute, 500) << int(ViewStateCase::failure)
                             << false;
        QTest::newRow("malformed") << DemoFault::brokenBody(profileRoute, QStringLiteral("malformed"))
                                   << int(ViewStateCase::failure) << false;
    }
    void theOlderLoad()
    {
        QFETCH(DemoFault, fault);
        QFETCH(int, state);
        QFETCH(bool, signsOut);
        if (!fault.route.isEmpty())
            QVERIFY(m_server.addFault(fault));
        ProfileViewModel model;
        QCOMPARE(model.profileInfo(), ProfileInfo::sample());
        QCOMPARE(model.selectedUserProfileCategory(), UserProfileCategory::profileInfo);
        QCOMPARE(model.selectedUserProfileCategoryNoLogout(), UserProfileCategoryNoLogout::profileInfo);
        QList<QString> order;
        connect(&model, &ProfileViewModel::viewStateChanged, this,
                [&] { order.append(QStringLiteral("state")); });
        connect(&model, &ProfileViewModel::profileInfoChanged, this,
                [&] { order.append(QStringLiteral("record")); });
        model.getUserProfile();
        if (signsOut)
            QTRY_VERIFY_WITH_TIMEOUT(signedOut(), viewModelTimeoutMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!order.isEmpty(), viewModelTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(model.viewStateCase(), state);
        QCOMPARE(signedOut(), signsOut);
        if (state == int(ViewStateCase::success)) {
            QCOMPARE(order, (QList<QString>{QStringLiteral("state"), QStringLiteral("record")}));
            QCOMPARE(model.profileInfo().name, QStringLiteral("Ana Lindqvist"));
        } else {
            // The placeholder stays where no record came; the screen shows the state instead.
            QVERIFY(!order.contains(QStringLiteral("record")));
        }
    }

    // The older update: only an accepted one leaves edit mode and raises the banner.
    void theOlderUpdate_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("true") << DemoFault() << true;
        DemoFault refused;
        refused.route = updateRoute;
        refused.status = 200;
        refused.body = QStringLiteral("custom");
        refused.customBody = R"({"success": true, "message": "Not saved", "result": false})";
        refused.times = 1;
        QTest::newRow("false") << refused << false;
        QTest::newRow("500") << DemoFault::forcedStatus(updateRoute, 500) << false;
    }
    void theOlderUpdate()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, accepted);
        if (!fault.route.isEmpty())
            QVERIFY(m_server.addFault(fault));
        ProfileViewModel model;
        model.getUserProfile();
        QTRY_COMPARE_WITH_TIMEOUT(model.viewStateCase(), int(ViewStateCase::success), viewModelTimeoutMs);
        ProfileInfo edited = model.profileInfo();
        edited.description = QStringLiteral("Edited in the older tab");
        model.setProfileInfo(edited);
        QSignalSpy edits(&model, &ProfileViewModel::isEdit);
        QSignalSpy shows(&model, &ProfileViewModel::show);
        model.updateProfile();
        QVERIFY(model.isLoading());
        // A second Update meanwhile sends nothing.
        model.updateProfile();
        QTRY_COMPARE_WITH_TIMEOUT(edits.size(), 1, viewModelTimeoutMs);
        QVERIFY(!model.isLoading());
        QCOMPARE(edits.first().first().toBool(), !accepted);
        QCOMPARE(shows.size(), accepted ? 1 : 0);
        QCOMPARE(model.viewState1Case(),
                 accepted ? int(ViewStateCase::success) : int(ViewStateCase::failure));
        QCOMPARE(model.updateFailure().isEmpty(), accepted);
        const QList<LoggedRequest> sent = m_server.requestsTo(updateRoute);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body.toUtf8()).object();
        QCOMPARE(body.value(QLatin1String("description")).toString(),
                 QStringLiteral("Edited in the older tab"));
        // The record keeps the edits either way.
        QCOMPARE(model.profileInfo().description,
                 std::optional<QString>(QStringLiteral("Edited in the older tab")));
    }

    void anOlderReplyAfterTheViewModelWentChangesNothing()
    {
        QVERIFY(m_server.addFault(DemoFault::delay(profileRoute, 200)));
        auto model = std::make_unique<ProfileViewModel>();
        model->getUserProfile();
        model.reset();
        QVERIFY(waitUntilRequestsEnd());
    }
};

VELMORA_TEST_MAIN(tst_ProfileViewmodel)
#include "tst_ProfileViewmodel.moc"
