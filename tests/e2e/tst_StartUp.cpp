#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "SignedInScene.h"
#include "TestMain.h"

#include "app/AppDelegate.h"
#include "app/ContentViewModel.h"
#include "app/LocalObjectStore.h"
#include "app/MainViewModel.h"
#include "app/PermissionsViewModel.h"
#include "app/SceneDelegate.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

QStringList routes(const QList<LoggedRequest> &log)
{
    QStringList names;
    for (const LoggedRequest &request : log)
        names.append(request.route);
    return names;
}

// The first call, then the calls the host starts together once it is on screen, by name: they go out
// in the same turn over several connections, so the server may see them in any order.
QStringList startUpRoutes(const QList<LoggedRequest> &log)
{
    QStringList names = routes(log);
    if (names.size() > 1)
        std::sort(names.begin() + 1, names.end());
    return names;
}

} // namespace

// The app's object graph against the demo server, as main() builds it: the delegate's launch, the
// window with its root, the splash, and the landing on the signed-out root or the signed-in host,
// whose start-up duties reach the server in their order.
class TestStartUp : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    ManualClock m_clock;
    SharedOverride<Clock> m_sharedClock{m_clock};
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<SceneDelegate> m_scene;

    bool launch()
    {
        m_delegate = std::make_unique<AppDelegate>(m_app.settingsFolder() + QStringLiteral("/Test.sqlite"));
        m_delegate->didFinishLaunching();
        if (!m_delegate->persistentContainer().isOpen())
            return false;
        if (!connectScene(m_engine, m_scene))
            return false;
        RootRebuilder::setShared(m_scene.get());
        return true;
    }

    QQuickItem *item(const QString &name) const { return m_scene->rootItem()->findChild<QQuickItem *>(name); }

    // An item by name among the visual children, which holds what repeaters make.
    static QQuickItem *visualItem(QQuickItem *from, const QString &name)
    {
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = visualItem(child, name))
                return found;
        }
        return nullptr;
    }

    bool signInOnTheServer()
    {
        User user = DemoAppFixture::learner();
        user.lastName = QStringLiteral("Lindqvist");
        return m_app.signInLearner(user);
    }

    // The process ends: the window, its roots and the delegate go.
    void quit()
    {
        RootRebuilder::setShared(nullptr);
        m_scene.reset();
        m_engine.reset();
        m_delegate.reset();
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
        // A test that stopped the server and failed before starting it again leaves it stopped.
        if (!m_server.isRunning())
            QVERIFY2(m_server.restart(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        AppState::shared().setAppLaunched(false);
    }

    void cleanup()
    {
        quit();
        m_app.endTest();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void aSignedOutStartLandsOnTheSignedOutRoot()
    {
        QVERIFY(launch());
        QVERIFY(AppState::shared().appLaunched());
        QCOMPARE(m_scene->root()->content(), ContentViewModel::Content::Splash);
        QVERIFY(item(QStringLiteral("BrantholmSplash"))->isVisible());
        m_clock.advance(ContentViewModel::splashMilliseconds);
        QCOMPARE(m_scene->root()->content(), ContentViewModel::Content::SignedOut);
        QQuickItem *signIn = item(QStringLiteral("loginView"));
        QVERIFY(signIn && signIn->isVisible());
        QVERIFY(item(QStringLiteral("loginButton")));
        QCOMPARE(signIn->property("viewModel").value<AuthViewModel *>(), m_scene->root()->authViewModel());
        QTest::qWait(200);
        QVERIFY(m_server.requests().isEmpty());
    }

    void aSignInOnTheRootLandsOnTheHostWhichReportsAndFetches()
    {
        QVERIFY(launch());
        m_clock.advance(ContentViewModel::splashMilliseconds);
        AuthViewModel &auth = *m_scene->root()->authViewModel();
        auth.credential().email = DemoServerProcess::demoEmail();
        auth.credential().password = DemoServerProcess::demoPassword();
        auth.login();
        QVERIFY(waitUntil([&] { return auth.isUserLoggedIn(); }, 20000));
        QCOMPARE(m_scene->root()->content(), ContentViewModel::Content::SignedIn);
        QVERIFY(item(QStringLiteral("signedInHost")));

        QVERIFY(waitUntil([] { return Perm::permission().has_value(); }, 20000));
        QTest::qWait(200);
        // The sign-in has just stored a refresh date, so the host refreshes nothing.
        QCOMPARE(startUpRoutes(m_server.requests()),
                 QStringList({QStringLiteral("login"), QStringLiteral("checkForUpdate"),
                              QStringLiteral("lastVisitedCourse"), QStringLiteral("permissions"),
                              QStringLiteral("updateLastActiveSession")}));
        QVERIFY(VelmoraStandalonePermission::allowViewLearningPaths());
        QVERIFY(!Auth::user()->permissions);
    }

    // The tab bar under the host follows the signed-in learner's learning home: "v2" has home first,
    // any other three tabs.
    void theTabBarFollowsTheLearnersLearningHome_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("v2") << DemoServerProcess::demoEmail()
                            << QStringList{"home", "mytodos", "browse", "myJournal"};
        QTest::newRow("v1") << QStringLiteral("noor.haddad@fjordline.example")
                            << QStringList{"mytodos", "browse", "myJournal"};
    }
    void theTabBarFollowsTheLearnersLearningHome()
    {
        QFETCH(QString, email);
        QFETCH(QStringList, tabs);
        QVERIFY(launch());
        m_clock.advance(ContentViewModel::splashMilliseconds);
        AuthViewModel &auth = *m_scene->root()->authViewModel();
        auth.credential().email = email;
        auth.credential().password = DemoServerProcess::demoPassword();
        auth.login();
        QVERIFY(waitUntil([&] { return auth.isUserLoggedIn(); }, 20000));
        QVERIFY(waitUntil(
            [&] { return visualItem(m_scene->rootItem(), QStringLiteral("tab_mytodos")) != nullptr; },
            20000));

        QStringList shown;
        qreal lastX = -1;
        for (const QString &tab : QStringList{"home", "mytodos", "browse", "myJournal"}) {
            QQuickItem *face = visualItem(m_scene->rootItem(), QStringLiteral("tab_") + tab);
            if (!face || !face->isVisible())
                continue;
            const qreal x = face->mapToScene(QPointF(0, 0)).x();
            QVERIFY2(x > lastX, qPrintable(tab));
            lastX = x;
            shown.append(tab);
        }
        QCOMPARE(shown, tabs);
    }

    void aStaleTokenIsRefreshedBeforeTheRestOfTheStartUp()
    {
        QVERIFY(signInOnTheServer());
        const QString firstToken = *Auth::token();
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock.now().addDays(-15));
        QVERIFY(m_server.clearRequests());

        QVERIFY(launch());
        QCOMPARE(m_scene->root()->content(), ContentViewModel::Content::Splash);
        m_clock.advance(ContentViewModel::splashMilliseconds);
        QCOMPARE(m_scene->root()->content(), ContentViewModel::Content::SignedIn);
        QCOMPARE(item(QStringLiteral("userName"))->property("text").toString(),
                 QStringLiteral("Ana Lindqvist"));

        QVERIFY(waitUntil([] { return Perm::permission().has_value(); }, 20000));
        QTest::qWait(200);
        QCOMPARE(startUpRoutes(m_server.requests()),
                 QStringList({QStringLiteral("refreshToken"), QStringLiteral("checkForUpdate"),
                              QStringLiteral("lastVisitedCourse"), QStringLiteral("permissions"),
                              QStringLiteral("updateLastActiveSession")}));
        QVERIFY(*Auth::token() != firstToken);
        QCOMPARE(SettingsStore::standard().value(MainViewModel::lastRefreshDateKey()),
                 QVariant(m_clock.now()));
    }

    void aSessionTheServerNoLongerAcceptsEndsOnTheSignedOutRoot()
    {
        QVERIFY(signInOnTheServer());
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock.now());
        // Every token is refused from now on, the refreshed one included.
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("*"), 401)));

        QVERIFY(launch());
        m_clock.advance(ContentViewModel::splashMilliseconds);
        QCOMPARE(m_scene->root()->content(), ContentViewModel::Content::SignedIn);
        QVERIFY(waitUntil([] { return KeychainViewModel::sharedInstance().showAlert(); }, 20000));
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
        QVERIFY(item(QStringLiteral("sessionAlert"))->isVisible());
        QVERIFY(!Auth::user());

        QMetaObject::invokeMethod(item(QStringLiteral("alertButton")), "action");
        QCOMPARE(m_scene->rootCount(), 2);
        m_clock.advance(ContentViewModel::splashMilliseconds);
        QCOMPARE(m_scene->root()->content(), ContentViewModel::Content::SignedOut);
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
    }

    // Signing out from the host while the server is down still ends the session here: no stored user
    // and none of this app's secrets are left, the learner is told the server will end its own, and
    // the next start lands on the sign-in screen.
    void aSignOutWithTheServerDownLeavesNothingAndTheNextStartIsSignedOut()
    {
        QVERIFY(signInOnTheServer());
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock.now());
        m_app.secrets().setValue(SecureStore::videoTokenAccount(), QStringLiteral("video-secret"));
        QVERIFY(launch());
        m_clock.advance(ContentViewModel::splashMilliseconds);
        QCOMPARE(m_scene->root()->content(), ContentViewModel::Content::SignedIn);
        QVERIFY(waitUntil([] { return Perm::permission().has_value(); }, 20000));
        m_server.stop();

        QQuickItem *logout = item(QStringLiteral("logoutButton"));
        QVERIFY(logout);
        QMetaObject::invokeMethod(logout, "action");
        QVERIFY(waitUntil([&] { return !Auth::user(); }, 30000));
        QVERIFY(!SettingsStore::standard().value(Auth::userKey()).isValid());
        for (const QString &account : SecureStore::ownAccounts())
            QVERIFY2(!m_app.secrets().value(account), qPrintable(account));
        QVERIFY(waitUntil([&] { return KeychainViewModel::sharedInstance().showAlert(); }, 15000));
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::signedOutLocally);
        m_clock.advance(ContentViewModel::splashMilliseconds);
        QCOMPARE(m_scene->root()->content(), ContentViewModel::Content::SignedOut);
        QQuickItem *alert = item(QStringLiteral("sessionAlert"));
        QVERIFY(alert->isVisible());
        QCOMPARE(alert->findChild<QQuickItem *>(QStringLiteral("alertMessage"))->property("text").toString(),
                 qtTrId("signedOutServerNotReached"));

        // The next start, from what was stored.
        quit();
        KeychainViewModel::sharedInstance().setShowAlert(false);
        SettingsStore::standard().reload();
        AppState::shared().setAppLaunched(false);
        QVERIFY(launch());
        m_clock.advance(ContentViewModel::splashMilliseconds);
        QCOMPARE(m_scene->root()->content(), ContentViewModel::Content::SignedOut);
        QQuickItem *signIn = item(QStringLiteral("loginView"));
        QVERIFY(signIn && signIn->isVisible());
        QVERIFY(!Auth::user());
    }
};

VELMORA_TEST_MAIN(TestStartUp)
#include "tst_StartUp.moc"
