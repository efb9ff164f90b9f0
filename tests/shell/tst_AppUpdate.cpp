#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "ShellScene.h"
#include "TestMain.h"
#include "TestMetaTypes.h"
#include "TestTokens.h"

#include "api/AppSettings.h"
#include "auth/BrowserOpener.h"
#include "auth/KeychainViewModel.h"
#include "base/Analytics.h"
#include "base/Auth.h"
#include "kit/Console.h"
#include "shell/AppUpdateViewModel.h"

#include <QQuickItem>
#include <QtTest>

#include <optional>

namespace {

struct BrowserDouble final : BrowserOpener {
    QList<QUrl> opened;
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
};

DemoFault answer(const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(QStringLiteral("checkForUpdate"), QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

} // namespace

// The update check against the demo server (the answers, the statuses, one prompt per answer, what
// signs out and what does not), the rule of the prompt's buttons, and the prompt itself.
class TestAppUpdate : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    Analytics m_analytics;
    std::optional<SharedOverride<Analytics>> m_sharedAnalytics;
    BrowserDouble m_browser;
    std::optional<SharedOverride<BrowserOpener>> m_sharedBrowser;

    // Runs one check; returns how often the prompt was asked for.
    int check(AppUpdateViewModel &model)
    {
        int raised = 0;
        model.checkForUpdate([&raised] { ++raised; });
        // The reply has come when the state moved or the session ended.
        const bool settled = QTest::qWaitFor(
            [&] {
                return model.viewState().kind() != ViewStateCase::loading ||
                       KeychainViewModel::sharedInstance().showAlert();
            },
            20000);
        if (!settled)
            qWarning("no answer to the update check");
        QTest::qWait(100);
        return raised;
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
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        m_analytics.clear();
        m_sharedAnalytics.emplace(m_analytics);
        m_browser.opened.clear();
        m_sharedBrowser.emplace(m_browser);
    }

    void cleanup()
    {
        m_sharedBrowser.reset();
        m_sharedAnalytics.reset();
        m_app.endTest();
    }

    void nothingIsKnownBeforeTheFirstAnswer()
    {
        AppUpdateViewModel model;
        QCOMPARE(model.viewState().kind(), ViewStateCase::loading);
        QVERIFY(!model.updateModel());
        QVERIFY(!model.updateAddress());
        QCOMPARE(model.currentVersion(), QStringLiteral(VELMORA_VERSION));
        QCOMPARE(model.currentBuildNumber(), QStringLiteral(VELMORA_BUILD_NUMBER));
    }

    void theCheckSaysWhoAsks()
    {
        AppUpdateViewModel model;
        check(model);
        const QList<LoggedRequest> log = m_server.requests();
        QVERIFY(!log.isEmpty());
        QCOMPARE(log.last().route, QStringLiteral("checkForUpdate"));
        QCOMPARE(log.last().method, QStringLiteral("GET"));
        const QUrlQuery query(log.last().query);
        QCOMPARE(query.queryItemValue(QStringLiteral("platform")), QStringLiteral("ios"));
        // The log hides the value of every "…code" item; the server saw the build number.
        QVERIFY(query.hasQueryItem(QStringLiteral("version_code")));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("switchTo");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<std::optional<bool>>("mandatory");

        const DemoFault none;
        QTest::newRow("no update") << "none" << none << 0 << ViewStateCase::success << true
                                   << std::optional<bool>();
        QTest::newRow("optional") << "optional" << none << 1 << ViewStateCase::success << true
                                  << std::optional<bool>(false);
        QTest::newRow("mandatory") << "mandatory" << none << 1 << ViewStateCase::success << true
                                   << std::optional<bool>(true);
        QTest::newRow("mandatory left unsaid")
            << "unstated" << none << 1 << ViewStateCase::success << true << std::optional<bool>();
        // One answer, one prompt, though the envelope carries the record twice.
        QTest::newRow("in result and data")
            << "none"
            << answer(R"({"success":true,"result":{"is_update_available":true,"mandatory_update":false},)"
                      R"("data":{"is_update_available":true,"mandatory_update":false}})")
            << 1 << ViewStateCase::success << true << std::optional<bool>(false);
        QTest::newRow("version code as a number")
            << "none" << answer(R"({"success":true,"result":{"is_update_available":true,"version_code":12}})")
            << 1 << ViewStateCase::success << true << std::optional<bool>();
        QTest::newRow("version code as text")
            << "none"
            << answer(R"({"success":true,"result":{"is_update_available":true,"version_code":"12"}})") << 0
            << ViewStateCase::failure << false << std::optional<bool>();
        QTest::newRow("availability missing")
            << "none" << answer(R"({"success":true,"result":{"mandatory_update":true}})") << 0
            << ViewStateCase::failure << false << std::optional<bool>();
        QTest::newRow("availability null")
            << "none" << answer(R"({"success":true,"result":{"is_update_available":null}})") << 0
            << ViewStateCase::failure << false << std::optional<bool>();
        // No data is no update: nothing shown, and the learner stays signed in.
        QTest::newRow("no data") << "no-data" << none << 0 << ViewStateCase::noData << false
                                 << std::optional<bool>();
        QTest::newRow("404") << "optional" << DemoFault::forcedStatus(QStringLiteral("checkForUpdate"), 404)
                             << 0 << ViewStateCase::failureWithStatusCode << false << std::optional<bool>();
        QTest::newRow("a real 402") << "optional"
                                    << DemoFault::forcedStatus(QStringLiteral("checkForUpdate"), 402) << 0
                                    << ViewStateCase::failure << false << std::optional<bool>();
        QTest::newRow("500") << "optional" << DemoFault::forcedStatus(QStringLiteral("checkForUpdate"), 500)
                             << 0 << ViewStateCase::failure << false << std::optional<bool>();
    }
    void answers()
    {
        QFETCH(QString, switchTo);
        QFETCH(DemoFault, fault);
        QFETCH(int, prompts);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, stored);
        QFETCH(std::optional<bool>, mandatory);
        QVERIFY(m_server.setAppInfoAnswer(switchTo));
        if (!fault.route.isEmpty())
            QVERIFY(m_server.addFault(fault));

        AppUpdateViewModel model;
        QSignalSpy changed(&model, &AppUpdateViewModel::updateModelChanged);
        QCOMPARE(check(model), prompts);
        QCOMPARE(model.viewState().kind(), state);
        QCOMPARE(model.updateModel().has_value(), stored);
        if (stored)
            QCOMPARE(model.updateModel()->mandatoryUpdate, mandatory);
        QCOMPARE(changed.count(), stored ? 1 : 0);
        QVERIFY(Auth::user());
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
        QVERIFY(m_analytics.events().isEmpty());
    }

    void aFailureKeepsTheLastAnswer()
    {
        QVERIFY(m_server.setAppInfoAnswer(QStringLiteral("optional")));
        AppUpdateViewModel model;
        QCOMPARE(check(model), 1);
        const AppUpdate first = *model.updateModel();
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("checkForUpdate"), 500)));
        QCOMPARE(check(model), 0);
        QCOMPARE(model.viewState().kind(), ViewStateCase::failure);
        QCOMPARE(*model.updateModel(), first);
    }

    // Only a refusal that survived the token refresh ends the session, with the token's expiry logged.
    void aRefusalSignsOutAndLogsTheExpiry()
    {
        const QDateTime expiry(QDate(2031, 5, 4), QTime(3, 2, 1), Qt::UTC);
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("checkForUpdate"), 401)));
        AppUpdateViewModel model;
        // The refusal is logged with the token the check carried; its expiry is read from it.
        AppSettings::shared().setToken(tokenExpiringAt(expiry.toSecsSinceEpoch()));
        QCOMPARE(check(model), 0);
        QVERIFY(!Auth::user());
        QVERIFY(KeychainViewModel::sharedInstance().showAlert());
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
        QCOMPARE(model.viewState().kind(), ViewStateCase::loading);
        QVERIFY(!m_analytics.events().isEmpty());
        const Analytics::Event event = m_analytics.events().last();
        QCOMPARE(event.name, QStringLiteral("UN_AUTH_iOS"));
        QCOMPARE(event.parameters.value(QStringLiteral("EXPIRY_DATE_ON")).toString(),
                 QStringLiteral("2031-05-04 03:02:01 +0000"));
        QCOMPARE(event.parameters.value(QStringLiteral("API")).toString(), QStringLiteral("LAST_COURSE"));
    }

    void anAnswerAfterTheViewModelIsGoneIsDropped()
    {
        QVERIFY(m_server.setAppInfoAnswer(QStringLiteral("mandatory")));
        DemoFault late = DemoFault::delay(QStringLiteral("checkForUpdate"), 300);
        QVERIFY(m_server.addFault(late));
        int raised = 0;
        {
            AppUpdateViewModel model;
            model.checkForUpdate([&raised] { ++raised; });
        }
        QTest::qWait(1500);
        QCOMPARE(raised, 0);
    }

    // Skip is offered unless the answer is mandatory (or silent on it) and has an address to open; the
    // update button opens http and https addresses only.
    void theButtons_data()
    {
        QTest::addColumn<std::optional<bool>>("mandatory");
        QTest::addColumn<std::optional<QString>>("buildUrl");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<bool>("opens");

        const std::optional<QString> https = QStringLiteral("https://downloads.velmora.example/app");
        const std::optional<QString> http = QStringLiteral("http://downloads.velmora.example/app");
        QTest::newRow("optional") << std::optional<bool>(false) << https << true << true;
        QTest::newRow("mandatory") << std::optional<bool>(true) << https << false << true;
        QTest::newRow("mandatory, http") << std::optional<bool>(true) << http << false << true;
        QTest::newRow("unsaid") << std::optional<bool>() << https << false << true;
        QTest::newRow("mandatory without address")
            << std::optional<bool>(true) << std::optional<QString>() << true << false;
        QTest::newRow("unsaid without address")
            << std::optional<bool>() << std::optional<QString>() << true << false;
        QTest::newRow("mandatory, ftp")
            << std::optional<bool>(true)
            << std::optional<QString>(QStringLiteral("ftp://downloads.example/app")) << true << false;
        QTest::newRow("mandatory, not an address")
            << std::optional<bool>(true) << std::optional<QString>(QStringLiteral("sample url")) << true
            << false;
        QTest::newRow("mandatory, javascript")
            << std::optional<bool>(true) << std::optional<QString>(QStringLiteral("javascript:alert(1)"))
            << true << false;
        QTest::newRow("optional without address")
            << std::optional<bool>(false) << std::optional<QString>() << true << false;
    }
    void theButtons()
    {
        QFETCH(std::optional<bool>, mandatory);
        QFETCH(std::optional<QString>, buildUrl);
        QFETCH(bool, skip);
        QFETCH(bool, opens);
        AppUpdateViewModel model;
        AppUpdate update;
        update.isUpdateAvailable = true;
        update.mandatoryUpdate = mandatory;
        update.buildUrl = buildUrl;
        model.showAnswer(update);
        QCOMPARE(model.showsSkip(), skip);
        model.openUpdate();
        QCOMPARE(m_browser.opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(m_browser.opened.first(), QUrl(*buildUrl));
    }

    // The prompt on screen: its texts, the skip button by the rule, skip reported, update opening the
    // address while the prompt stays, and a newer answer changing the buttons at once.
    void thePrompt()
    {
        AppUpdateViewModel model;
        AppUpdate update;
        update.isUpdateAvailable = true;
        update.mandatoryUpdate = false;
        update.buildUrl = QStringLiteral("https://downloads.velmora.example/app");
        model.showAnswer(update);

        ShellScene scene;
        QQuickItem *prompt = scene.show(QStringLiteral("UpdationPermissionView"),
                                        {{QStringLiteral("viewModel"), QVariant::fromValue(&model)}});
        QVERIFY(prompt);
        prompt->setHeight(844);
        QCOMPARE(scene.find(QStringLiteral("updateTitle"))->property("text").toString(),
                 qtTrId("newVersionAvailable"));
        QCOMPARE(scene.find(QStringLiteral("updateMessage"))->property("text").toString(),
                 qtTrId("UpdateAppLatestVersion"));
        QCOMPARE(scene.find(QStringLiteral("updateCard"))->width(), 304.0);
        QVERIFY(scene.shown(QStringLiteral("skipButton")));
        QVERIFY(scene.shown(QStringLiteral("updateButton")));

        QSignalSpy skipped(prompt, SIGNAL(skipped()));
        QMetaObject::invokeMethod(scene.find(QStringLiteral("skipButton")), "action");
        QCOMPARE(skipped.count(), 1);

        QMetaObject::invokeMethod(scene.find(QStringLiteral("updateButton")), "action");
        QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(*update.buildUrl)});
        QVERIFY(prompt->isVisible());

        update.mandatoryUpdate = true;
        model.showAnswer(update);
        QVERIFY(!scene.shown(QStringLiteral("skipButton")));
    }
};

VELMORA_TEST_MAIN(TestAppUpdate)
#include "tst_AppUpdate.moc"
