#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "SignedInScene.h"
#include "TestMain.h"
#include "TestTokens.h"

#include "api/AppSettings.h"
#include "app/AppDelegate.h"
#include "app/ContentViewModel.h"
#include "app/LocalObjectStore.h"
#include "app/MainViewModel.h"
#include "app/SceneDelegate.h"
#include "app/SignedInHost.h"
#include "auth/BrowserOpener.h"
#include "auth/KeychainViewModel.h"
#include "base/Analytics.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

struct BrowserDouble final : BrowserOpener {
    QList<QUrl> opened;
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
};

} // namespace

// What the signed-in host asks the demo server each time it comes on screen, through the real QML
// host: the update prompt (optional, mandatory, without an address), the refusals that end the
// session and the empty answer that does not, and the resume page with the player it opens.
class TestHostChecks : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    BrowserDouble m_browser;
    SharedOverride<BrowserOpener> m_sharedBrowser{m_browser};
    Analytics m_analytics;
    SharedOverride<Analytics> m_sharedAnalytics{m_analytics};
    SignedInScene m_launched;

    // Signs the demo learner in (unless a test stored its own session) and starts the app on the
    // signed-in host.
    bool launchSignedIn(bool signIn = true) { return m_launched.launch(m_app, {.signIn = signIn}); }
    void quit() { m_launched.quit(); }
    SceneDelegate *scene() const { return m_launched.scene(); }

    static QQuickItem *find(QQuickItem *from, const QString &name)
    {
        if (!from)
            return nullptr;
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem *item(const QString &name) const { return find(scene()->rootItem(), name); }
    bool active(const QString &loader) const
    {
        QQuickItem *found = item(loader);
        return found && found->property("active").toBool() && found->property("item").value<QObject *>();
    }
    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    int requestsTo(const QString &route)
    {
        int count = 0;
        for (const LoggedRequest &request : m_server.requests())
            count += request.route == route;
        return count;
    }
    bool press(const QString &button) { return QMetaObject::invokeMethod(item(button), "action"); }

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
        AppState::shared().setAppLaunched(false);
        AppState::shared().setFromPush(std::nullopt);
        m_browser.opened.clear();
        m_analytics.clear();
        m_launched.registry.registerKind(
            ScreenKind::container, QUrl::fromLocalFile(VELMORA_TEST_DATA("/PlayerDouble.qml")),
            {QStringLiteral("primaryIndex"), QStringLiteral("secondaryIndex"),
             QStringLiteral("latestUnitIndex"), QStringLiteral("primaryDetail"),
             QStringLiteral("coursDetail"), QStringLiteral("feedBackViewModel")});
    }

    void cleanup()
    {
        quit();
        m_app.endTest();
    }

    void anOptionalUpdateIsSkipped()
    {
        QVERIFY(m_server.setAppInfoAnswer(QStringLiteral("optional")));
        QVERIFY(launchSignedIn());
        QVERIFY(waitUntil([&] { return active(QStringLiteral("updatePrompt")); }, 20000));
        QVERIFY(shown(QStringLiteral("skipButton")));
        QVERIFY(press(QStringLiteral("skipButton")));
        QVERIFY(!active(QStringLiteral("updatePrompt")));
        QVERIFY(m_browser.opened.isEmpty());
    }

    void aMandatoryUpdateOpensThroughTheBrowserAndStays()
    {
        QVERIFY(m_server.setAppInfoAnswer(QStringLiteral("mandatory")));
        QVERIFY(launchSignedIn());
        QVERIFY(waitUntil([&] { return active(QStringLiteral("updatePrompt")); }, 20000));
        QVERIFY(!shown(QStringLiteral("skipButton")));
        QVERIFY(press(QStringLiteral("updateButton")));
        QCOMPARE(m_browser.opened,
                 QList<QUrl>{QUrl(QStringLiteral("https://downloads.velmora.example/app"))});
        QVERIFY(active(QStringLiteral("updatePrompt")));
        // It stays over the resume page too.
        QVERIFY(item(QStringLiteral("updatePrompt"))->z() >= item(QStringLiteral("resumePage"))->z());
    }

    void anUpdateWithoutAnAddressOffersSkip_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("mandatory, no address") << QStringLiteral("mandatory-no-url");
        QTest::newRow("mandatory, not a web address") << QStringLiteral("mandatory-other-scheme");
    }
    void anUpdateWithoutAnAddressOffersSkip()
    {
        QFETCH(QString, answer);
        QVERIFY(m_server.setAppInfoAnswer(answer));
        QVERIFY(launchSignedIn());
        QVERIFY(waitUntil([&] { return active(QStringLiteral("updatePrompt")); }, 20000));
        QVERIFY(press(QStringLiteral("updateButton")));
        QVERIFY(m_browser.opened.isEmpty());
        QVERIFY(shown(QStringLiteral("skipButton")));
        QVERIFY(press(QStringLiteral("skipButton")));
        QVERIFY(!active(QStringLiteral("updatePrompt")));
    }

    void noUpdateAndNoDataKeepTheLearnerSignedIn_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("no update") << QStringLiteral("none");
        QTest::newRow("no data") << QStringLiteral("no-data");
    }
    void noUpdateAndNoDataKeepTheLearnerSignedIn()
    {
        QFETCH(QString, answer);
        QVERIFY(m_server.setAppInfoAnswer(answer));
        QVERIFY(launchSignedIn());
        QVERIFY(waitUntil([&] { return requestsTo(QStringLiteral("checkForUpdate")) == 1; }, 20000));
        QVERIFY(waitUntil(
            [&] {
                return scene()->root()->appUpdateViewModel()->viewState().kind() != ViewStateCase::loading;
            },
            20000));
        QVERIFY(!active(QStringLiteral("updatePrompt")));
        QVERIFY(Auth::user());
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
    }

    void aRefusedUpdateCheckSignsOutAndLogsTheExpiry()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("checkForUpdate"), 401)));
        QVERIFY(m_app.signInLearner());
        const QDateTime expiry(QDate(2031, 5, 4), QTime(3, 2, 1), Qt::UTC);
        // The stored token's expiry is what the event reports.
        User user = *Auth::user();
        user.token = tokenExpiringAt(expiry.toSecsSinceEpoch());
        Auth::setUser(user);
        QVERIFY(launchSignedIn(false));
        QVERIFY(waitUntil([] { return KeychainViewModel::sharedInstance().showAlert(); }, 20000));
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
        QVERIFY(!Auth::user());
        bool logged = false;
        for (const Analytics::Event &event : m_analytics.events()) {
            if (event.name == QLatin1String("UN_AUTH_iOS") &&
                event.parameters.value(QStringLiteral("EXPIRY_DATE_ON")).toString() ==
                    QLatin1String("2031-05-04 03:02:01 +0000"))
                logged = true;
        }
        QVERIFY(logged);
    }

    // The demo learner's last visit is item 7012, the second item of course 104's first unit.
    void theLastCourseIsOfferedOnce_andContinueOpensThePlayerThere()
    {
        QVERIFY(launchSignedIn());
        QVERIFY(waitUntil([&] { return active(QStringLiteral("resumePage")); }, 20000));
        QCOMPARE(item(QStringLiteral("welcomeName"))->property("text").toString(), QStringLiteral("Ana!"));
        QVERIFY(item(QStringLiteral("youWereLearning"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("Warehouse basics, step by step")));

        QVERIFY(press(QStringLiteral("continueButton")));
        QVERIFY(waitUntil([&] { return shown(QStringLiteral("playerDouble")); }, 20000));
        QQuickItem *player = item(QStringLiteral("playerDouble"));
        QCOMPARE(player->property("primaryIndex").toInt(), 0);
        QCOMPARE(player->property("secondaryIndex").toInt(), 1);
        QCOMPARE(player->property("latestUnitIndex").toInt(), -1);
        QCOMPARE(player->property("primaryDetail").value<PrimaryDetail>().structurePrimaryId, qint64(3005));
        QCOMPARE(player->property("coursDetail").value<CourseDetail>().id, qint64(104));
        QVERIFY(player->property("feedBackViewModel").value<QObject *>());

        // The player goes back: the page goes with it, and the host's next appearance offers nothing.
        QMetaObject::invokeMethod(player, "dismissRequested");
        QVERIFY(waitUntil([&] { return !shown(QStringLiteral("playerDouble")); }, 5000));
        QVERIFY(!active(QStringLiteral("resumePage")));
        QVERIFY(waitUntil([&] { return requestsTo(QStringLiteral("lastVisitedCourse")) == 2; }, 20000));
        QTest::qWait(300);
        QVERIFY(!active(QStringLiteral("resumePage")));
        QCOMPARE(requestsTo(QStringLiteral("getCourseDetail")), 1);
    }

    void maybeLaterClosesThePage()
    {
        QVERIFY(launchSignedIn());
        QVERIFY(waitUntil([&] { return active(QStringLiteral("resumePage")); }, 20000));
        QVERIFY(press(QStringLiteral("laterButton")));
        QVERIFY(!active(QStringLiteral("resumePage")));
        scene()->root()->signedInHost()->appeared();
        QVERIFY(waitUntil([&] { return requestsTo(QStringLiteral("lastVisitedCourse")) == 2; }, 20000));
        QTest::qWait(300);
        QVERIFY(!active(QStringLiteral("resumePage")));
        QCOMPARE(requestsTo(QStringLiteral("getCourseDetail")), 0);
    }
};

VELMORA_TEST_MAIN(TestHostChecks)
#include "tst_HostChecks.moc"
