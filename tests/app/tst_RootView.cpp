#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "SignedInScene.h"
#include "TestMain.h"

#include "app/AppDelegate.h"
#include "app/AppIntake.h"
#include "app/ContentViewModel.h"
#include "app/LocalObjectStore.h"
#include "app/MainViewModel.h"
#include "app/PermissionsViewModel.h"
#include "app/SceneDelegate.h"
#include "app/SignedInHost.h"
#include "assessment/DatabaseHandler.h"
#include "auth/ArchiveObserver.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/FeedRefresher.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/TourRegistry.h"
#include "kit/Console.h"
#include "player/TimeTrackerManager.h"
#include "shell/HostChecks.h"
#include "state/AppState.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

User storedUser()
{
    User user;
    user.firstName = QStringLiteral("Ana");
    user.lastName = QStringLiteral("Lindqvist");
    user.email = QStringLiteral("ana.lindqvist@fjordline.example");
    user.token = QStringLiteral("bearer-root-view");
    return user;
}

} // namespace

// The window and its root, rendered offscreen: the splash on a hand-moved clock, the choice between the
// signed-out root and the signed-in host, the session alert with its texts and buttons, the notice of
// a session that ends with the app, and what a root rebuild renews and keeps.
class TestRootView : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<MemorySecureStore> m_secrets;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedSecrets;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_sharedClock;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<SceneDelegate> m_scene;

    // Builds the window and its first root, as the app does at start.
    bool connectScene()
    {
        if (!::connectScene(m_engine, m_scene))
            return false;
        RootRebuilder::setShared(m_scene.get());
        // The root takes the window's size once the window is on screen.
        return QTest::qWaitForWindowExposed(m_scene->window());
    }

    ContentViewModel &root() const { return *m_scene->root(); }

    QQuickItem *item(const QString &name) const
    {
        return m_scene->rootItem() ? m_scene->rootItem()->findChild<QQuickItem *>(name) : nullptr;
    }

    // Whether the named item is there and shown, with all its parents.
    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }

    QString text(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        // Calls the host makes go nowhere: nothing listens on this port.
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(9);
    }

    void init()
    {
        m_settings = std::make_unique<QTemporaryDir>();
        SettingsStore::standard().setFolder(m_settings->path());
        m_secrets = std::make_unique<MemorySecureStore>();
        m_sharedSecrets = std::make_unique<SharedOverride<SecureStore>>(*m_secrets);
        m_secrets->load();
        m_clock = std::make_unique<ManualClock>();
        m_sharedClock = std::make_unique<SharedOverride<Clock>>(*m_clock);
        KeychainViewModel::sharedInstance().setShowAlert(false);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void cleanup()
    {
        RootRebuilder::setShared(nullptr);
        m_scene.reset();
        m_engine.reset();
        m_sharedClock.reset();
        m_sharedSecrets.reset();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void splashLastsTwoSeconds_data()
    {
        QTest::addColumn<QVariant>("disableSplash");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("atOnce");

        QTest::newRow("cold start, signed out") << QVariant() << false << false;
        QTest::newRow("cold start, signed in") << QVariant() << true << false;
        QTest::newRow("rebuild without splash") << QVariant(true) << false << true;
        QTest::newRow("stored false") << QVariant(false) << true << false;
        QTest::newRow("text is not a flag") << QVariant(QStringLiteral("true")) << false << false;
    }

    void splashLastsTwoSeconds()
    {
        QFETCH(QVariant, disableSplash);
        QFETCH(bool, signedIn);
        QFETCH(bool, atOnce);
        SettingsStore::standard().setValue(ContentViewModel::disableSplashKey(), disableSplash);
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock->now());
        if (signedIn)
            Auth::setUser(storedUser());
        QVERIFY(connectScene());

        const auto landed =
            signedIn ? ContentViewModel::Content::SignedIn : ContentViewModel::Content::SignedOut;
        QCOMPARE(root().content(), atOnce ? landed : ContentViewModel::Content::Splash);
        QVERIFY(shown(QStringLiteral("BrantholmSplash")));
        QCOMPARE(text(QStringLiteral("versionLabel")),
                 qtTrId("version") + QStringLiteral(VELMORA_VERSION "." VELMORA_BUILD_NUMBER));
        // The key is left false, whatever it held.
        QCOMPARE(SettingsStore::standard().value(ContentViewModel::disableSplashKey()), QVariant(false));

        m_clock->advance(1999);
        QCOMPARE(root().content(), atOnce ? landed : ContentViewModel::Content::Splash);
        m_clock->advance(1);
        QCOMPARE(root().content(), landed);
        QCOMPARE(shown(QStringLiteral("signedInHost")), signedIn);
        // Signed out, the learner lands on the sign-in screen, which signs in through the root's model.
        QCOMPARE(shown(QStringLiteral("loginView")), !signedIn);
        if (!signedIn)
            QCOMPARE(item(QStringLiteral("loginView"))->property("viewModel").value<AuthViewModel *>(),
                     root().authViewModel());
        if (signedIn) {
            QCOMPARE(text(QStringLiteral("userName")), QStringLiteral("Ana Lindqvist"));
            QCOMPARE(text(QStringLiteral("email")), storedUser().email);
        }
        const QImage picture = m_scene->window()->grabWindow();
        QVERIFY(!TourRegistry::isBlank(picture));
    }

    // The root's one language model is what every screen of the host finds as "localizationVm".
    void theRootsLanguageModelReachesTheHostsScreens()
    {
        SettingsStore::standard().setValue(ContentViewModel::disableSplashKey(), true);
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock->now());
        Auth::setUser(storedUser());
        QVERIFY(connectScene());
        QCOMPARE(root().content(), ContentViewModel::Content::SignedIn);
        LocalizationViewModel *first = root().localizationViewModel();
        QVERIFY(first);
        QCOMPARE(root()
                     .signedInHost()
                     ->environment()
                     .value(QStringLiteral("localizationVm"))
                     .value<LocalizationViewModel *>(),
                 first);
    }

    // What loads in the background while the splash shows is the side the root lands on; a learner
    // who signed out does not carry the signed-in host (its controls, styles and players) until a
    // sign-in is under way or done.
    void theBackgroundLoadsFollowTheLearner_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("waits");

        QTest::newRow("signed in at start") << true << false;
        QTest::newRow("signing in, the animation waits") << false << true;
        QTest::newRow("signed in without waiting") << false << false;
    }

    void theBackgroundLoadsFollowTheLearner()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, waits);
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock->now());
        if (signedIn)
            Auth::setUser(storedUser());
        QVERIFY(connectScene());
        const auto loading = [this] {
            QStringList screens;
            for (const QQmlComponent *screen : m_scene->preloadedScreens())
                screens.append(screen->url().fileName());
            return screens;
        };
        const QString host = QStringLiteral("SignedInHostView.qml");
        const QString signIn = QStringLiteral("AuthView.qml");
        if (signedIn) {
            QCOMPARE(loading(), QStringList{host});
            return;
        }
        QCOMPARE(loading(), QStringList{signIn});
        // The sign-in screen itself asks for nothing more.
        m_clock->advance(ContentViewModel::splashMilliseconds);
        QVERIFY(shown(QStringLiteral("loginView")));
        QCOMPARE(loading(), QStringList{signIn});

        AuthViewModel &auth = *root().authViewModel();
        if (waits)
            auth.setIsLoadingAnimationPresented(true);
        else
            auth.setIsUserLoggedIn(true);
        QCOMPARE(loading(), (QStringList{signIn, host}));
        // Once: another wait loads nothing again.
        auth.setIsLoadingAnimationPresented(!auth.isLoadingAnimationPresented());
        auth.setIsLoadingAnimationPresented(!auth.isLoadingAnimationPresented());
        QCOMPARE(loading(), (QStringList{signIn, host}));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->preloadedScreens().constLast()->isReady(), 20000);
    }

    // The signed-in side's view models (the lists, the to-do forms, the host's checks) are made when
    // the root turns to the signed-in host, or at once for a learner signed in at start: the sign-in
    // screens carry none of them. Made, they are the ones the host is given and the ones installed.
    void theSignedInSidesModelsFollowTheLearner_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed in at start") << true;
        QTest::newRow("signing in") << false;
    }
    void theSignedInSidesModelsFollowTheLearner()
    {
        QFETCH(bool, signedIn);
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock->now());
        if (signedIn)
            Auth::setUser(storedUser());
        QVERIFY(connectScene());
        ContentViewModel &model = root();
        const auto made = [&model] {
            return model.findChildren<CoursesViewModel *>(Qt::FindDirectChildrenOnly).size();
        };
        m_clock->advance(ContentViewModel::splashMilliseconds);
        if (!signedIn) {
            QVERIFY(shown(QStringLiteral("loginView")));
            QVERIFY(!model.hasSignedInSide());
            QCOMPARE(made(), 0);
            QVERIFY(!model.findChild<HomeFeedViewModal *>(QString(), Qt::FindDirectChildrenOnly));
            QVERIFY(!model.findChild<AppUpdateViewModel *>(QString(), Qt::FindDirectChildrenOnly));
            model.authViewModel()->setIsUserLoggedIn(true);
        }
        QCOMPARE(model.content(), ContentViewModel::Content::SignedIn);
        QVERIFY(model.hasSignedInSide());
        QCOMPARE(made(), 1);
        SignedInHost *host = model.signedInHost();
        QVERIFY(host);
        QCOMPARE(host->appUpdateViewModel(), model.appUpdateViewModel());
        QCOMPARE(host->lastCourseVM(), model.lastCourseViewModel());
        QCOMPARE(&UpdateCheck::shared(), model.appUpdateViewModel());
        QCOMPARE(&ResumeCheck::shared(), model.lastCourseViewModel());
        QCOMPARE(&FeedRefresher::shared(), model.homeViewModel());
        // Asked for again, they are the same ones.
        QCOMPARE(model.coursesViewModel(),
                 model.findChild<CoursesViewModel *>(QString(), Qt::FindDirectChildrenOnly));
        QCOMPARE(made(), 1);
    }

    // Asked for before any sign-in (a screen that reads one), they are made then, all together, once.
    void askingForOneMakesTheSignedInSideOnce()
    {
        QVERIFY(connectScene());
        ContentViewModel &model = root();
        QVERIFY(!model.hasSignedInSide());
        DeleteTodoViewModel *deletion = model.deleteTodoViewModel();
        QVERIFY(deletion);
        QVERIFY(model.hasSignedInSide());
        QVERIFY(model.coursesViewModel());
        QCOMPARE(model.coursesViewModel()->status(), CourseStatus::all);
        QCOMPARE(&UpdateCheck::shared(), model.appUpdateViewModel());
        QCOMPARE(model.deleteTodoViewModel(), deletion);
        QCOMPARE(model.findChildren<DeleteTodoViewModel *>(Qt::FindDirectChildrenOnly).size(), 1);
    }

    void sessionAlerts_data()
    {
        QTest::addColumn<ActiveAlert>("alert");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");

        QTest::newRow("no accounts") << ActiveAlert::noAccounts << qtTrId("noAccountsDetected")
                                     << qtTrId("noAccountsDetectedMessage");
        QTest::newRow("not authorised") << ActiveAlert::userNotAuthorized << qtTrId("unauthorizedAccess")
                                        << qtTrId("velmoraUnauthorizedMessage");
        QTest::newRow("sign-in failed")
            << ActiveAlert::loginFailed << qtTrId("loginFailed") << qtTrId("loginFailedMessage");
        QTest::newRow("invalid credentials") << ActiveAlert::invalidCredentials << qtTrId("error")
                                             << QStringLiteral("Invalid email or password");
        QTest::newRow("password reset failed")
            << ActiveAlert::forgotPassword << QString() << QStringLiteral("No account with that address");
        QTest::newRow("signed out without the server")
            << ActiveAlert::signedOutLocally << qtTrId("logout") << qtTrId("signedOutServerNotReached");
    }

    void sessionAlerts()
    {
        QFETCH(ActiveAlert, alert);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QVERIFY(connectScene());
        AuthViewModel &auth = *root().authViewModel();
        auth.setLoginErrorMessage(QStringLiteral("Invalid email or password"));
        auth.setForgetPasswordAPIFailed(true);
        auth.setForgotPasswordFailureMessage(QStringLiteral("No account with that address"));
        auth.setForgotPasswordSuccessMessage(QStringLiteral("Check your mail"));
        QVERIFY(!shown(QStringLiteral("sessionAlert")));

        KeychainViewModel::sharedInstance().raiseAlert(alert);
        QVERIFY(shown(QStringLiteral("sessionAlert")));
        QCOMPARE(text(QStringLiteral("alertTitle")), title);
        QCOMPARE(shown(QStringLiteral("alertTitle")), !title.isEmpty());
        QCOMPARE(text(QStringLiteral("alertMessage")), message);
        QCOMPARE(root().alertButtonTitle(), qtTrId("okayy"));
        QVERIFY(!TourRegistry::isBlank(m_scene->window()->grabWindow()));
    }

    void theSessionAlertAnswersTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    // The alert over the sign-in screen (a password reset's answer here) has the keyboard while it is
    // up, closes with Enter or Escape, and gives the focus back to the field that had it.
    void theSessionAlertAnswersTheKeyboard()
    {
        QFETCH(int, key);
        QVERIFY(connectScene());
        m_clock->advance(2000);
        QCOMPARE(root().content(), ContentViewModel::Content::SignedOut);
        QQuickWindow *window = m_scene->window();
        window->show();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QQuickItem *field = item(QStringLiteral("emailField"));
        QVERIFY(field);
        QQuickItem *entry = field->findChild<QQuickItem *>(QStringLiteral("entry"));
        QTRY_COMPARE(window->activeFocusItem(), entry);

        AuthViewModel &auth = *root().authViewModel();
        auth.setForgetPasswordAPIFailed(false);
        auth.setForgotPasswordSuccessMessage(QStringLiteral("Check your mail"));
        KeychainViewModel::sharedInstance().raiseAlert(ActiveAlert::forgotPassword);
        QVERIFY(shown(QStringLiteral("sessionAlert")));
        QCOMPARE(window->activeFocusItem(), item(QStringLiteral("sessionAlert")));
        // No key reaches the screen behind it.
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, 'x');
        QCOMPARE(window->activeFocusItem(), item(QStringLiteral("sessionAlert")));
        QCOMPARE(entry->property("text").toString(), QString());

        QTest::keyClick(window, Qt::Key(key));
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
        QVERIFY(!shown(QStringLiteral("sessionAlert")));
        QTRY_COMPARE(window->activeFocusItem(), entry);
    }

    void aPasswordResetThatWorkedShowsItsMessage()
    {
        QVERIFY(connectScene());
        AuthViewModel &auth = *root().authViewModel();
        auth.setForgetPasswordAPIFailed(false);
        auth.setForgotPasswordSuccessMessage(QStringLiteral("Check your mail"));
        KeychainViewModel::sharedInstance().raiseAlert(ActiveAlert::forgotPassword);
        QCOMPARE(text(QStringLiteral("alertMessage")), QStringLiteral("Check your mail"));
    }

    void confirmingAlerts_data()
    {
        QTest::addColumn<ActiveAlert>("alert");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("not authorised") << ActiveAlert::userNotAuthorized << true;
        // No handed-over account: the session ends and the sign-in screens come back; the app stays.
        QTest::newRow("no accounts") << ActiveAlert::noAccounts << true;
        QTest::newRow("sign-in failed") << ActiveAlert::loginFailed << false;
        QTest::newRow("invalid credentials") << ActiveAlert::invalidCredentials << false;
    }

    void confirmingAlerts()
    {
        QFETCH(ActiveAlert, alert);
        QFETCH(bool, signsOut);
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock->now());
        Auth::setUser(storedUser());
        QVERIFY(connectScene());
        QPointer<ContentViewModel> first = m_scene->root();
        KeychainViewModel::sharedInstance().raiseAlert(alert);

        QMetaObject::invokeMethod(item(QStringLiteral("alertButton")), "action");
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
        QVERIFY(!shown(QStringLiteral("sessionAlert")) || m_scene->root() != first);
        QCOMPARE(Auth::user().has_value(), !signsOut);
        // Signing out rebuilds the root once: a new root with its splash again.
        QCOMPARE(m_scene->rootCount(), signsOut ? 2 : 1);
        QCOMPARE(m_scene->root() != first.data(), signsOut);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(first.isNull(), signsOut);
        QCOMPARE(root().content(), ContentViewModel::Content::Splash);
    }

    void aRebuildRenewsTheRootAndKeepsTheSingletons()
    {
        QVERIFY(connectScene());
        QPointer<AuthViewModel> firstAuth = root().authViewModel();
        QPointer<MainViewModel> firstMain = root().mainViewModel();
        QPointer<CoursesViewModel> firstCourses = root().coursesViewModel();
        QPointer<DeleteTodoViewModel> firstDeletion = root().deleteTodoViewModel();
        QVERIFY(firstCourses);
        QVERIFY(firstDeletion);
        QCOMPARE(firstCourses->status(), CourseStatus::all);
        QQuickWindow *window = m_scene->window();
        KeychainViewModel::sharedInstance().setActiveAlert(ActiveAlert::loginFailed);

        // A screen that wants no splash says so before rebuilding.
        SettingsStore::standard().setValue(ContentViewModel::disableSplashKey(), true);
        RootRebuilder::shared().setContentViewAsRoot();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(firstAuth.isNull());
        QVERIFY(firstMain.isNull());
        // The root's course list is the root's: a rebuild makes a new one.
        QVERIFY(firstCourses.isNull());
        QVERIFY(root().coursesViewModel());
        QVERIFY(firstDeletion.isNull());
        QVERIFY(root().deleteTodoViewModel());
        QCOMPARE(m_scene->window(), window);
        QCOMPARE(m_scene->rootCount(), 2);
        QCOMPARE(root().content(), ContentViewModel::Content::SignedOut);
        QCOMPARE(root().keychainViewModel(), &KeychainViewModel::sharedInstance());
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::loginFailed);
        QCOMPARE(m_scene->rootItem()->parentItem(), window->contentItem());
        QCOMPARE(window->contentItem()->childItems().size(), 1);
    }

    // A course that cannot be opened is told over whichever content the root shows.
    void archiveToastsShowOverTheContent_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed out") << false;
        QTest::newRow("signed in") << true;
    }

    void archiveToastsShowOverTheContent()
    {
        QFETCH(bool, signedIn);
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock->now());
        if (signedIn)
            Auth::setUser(storedUser());
        QVERIFY(connectScene());
        m_clock->advance(ContentViewModel::splashMilliseconds);
        QVERIFY(!shown(QStringLiteral("archivedToast")));
        // The toast's time runs on the app's clock.
        QVERIFY(item(QStringLiteral("archiveToasts"))->setProperty("duration", 400));

        ArchiveObserver::sharedInstance().setShowAlert(true);
        QVERIFY(waitUntil([&] { return shown(QStringLiteral("archivedToast")); }, 5000));
        QQuickItem *toasts = item(QStringLiteral("archiveToasts"));
        QVERIFY(toasts->z() > item(QStringLiteral("content"))->z());
        QVERIFY(toasts->z() < item(QStringLiteral("sessionAlert"))->z());
        // It clears its flag as it goes.
        m_clock->advance(399);
        QVERIFY(ArchiveObserver::sharedInstance().showAlert());
        m_clock->advance(1);
        QVERIFY(!ArchiveObserver::sharedInstance().showAlert());
        QVERIFY(!shown(QStringLiteral("archivedToast")));
    }

    void aRebuildKeepsTheIntakesLinkAndSharedItem()
    {
        QTemporaryDir shares;
        AppIntake intake(shares.path());
        QVERIFY(connectScene());
        QCOMPARE(root().property("linkNavigation").value<UniversalLinkNavigation *>(),
                 &intake.linkNavigation());
        QCOMPARE(root().property("shareResponse").value<ShareExtensionResponse *>(), &intake.shareResponse());
        intake.linkNavigation().handleDeepLinking(QUrl("https://learn.example.com/course?id=7"));
        const QString path = intake.linkNavigation().path();
        QVERIFY(!path.isEmpty());
        intake.shareResponse().setSharedText(QStringLiteral("A note worth keeping"));
        intake.shareResponse().setAddSnippetSheetToggle(true);

        RootRebuilder::shared().setContentViewAsRoot();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_scene->rootCount(), 2);
        QCOMPARE(root().linkNavigation(), &intake.linkNavigation());
        QCOMPARE(root().shareResponse(), &intake.shareResponse());
        QCOMPARE(root().linkNavigation()->path(), path);
        QCOMPARE(root().shareResponse()->sharedText(), QStringLiteral("A note worth keeping"));
        QVERIFY(root().shareResponse()->addSnippetSheetToggle());
        // The roots go before the intake whose holders they name.
        m_scene.reset();
    }

    void aRebuildBeforeTheWindowDoesNothing()
    {
        QQmlEngine engine;
        SceneDelegate scene(engine);
        scene.setContentViewAsRoot();
        QVERIFY(!scene.window());
        QCOMPARE(scene.rootCount(), 0);
    }

    void languageAfterSignIn_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("signal");
        QTest::addColumn<SelectedLanguage>("language");
        QTest::newRow("hindi") << QVariant(QStringLiteral("hi")) << true << SelectedLanguage::hindi;
        QTest::newRow("spanish") << QVariant(QStringLiteral("es")) << true << SelectedLanguage::spanish;
        QTest::newRow("unknown code") << QVariant(QStringLiteral("fr")) << true << SelectedLanguage::english;
        QTest::newRow("nothing stored") << QVariant() << true << SelectedLanguage::english;
        QTest::newRow("false changes nothing")
            << QVariant(QStringLiteral("hi")) << false << SelectedLanguage::english;
    }

    void languageAfterSignIn()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, signal);
        QFETCH(SelectedLanguage, language);
        ContentViewModel model;
        SettingsStore::standard().setValue(StoredKeys::currentLanguage(), stored);
        emit model.authViewModel()->changedLanguage(signal);
        QCOMPARE(LocalizationManager::shared().language(), language);
    }

    void aSessionWithoutSecureStorageIsToldOnce()
    {
        MemorySecureStore::Keyring *keyring = m_secrets->keyring().get();
        keyring->available = false;
        auto memoryOnly = std::make_unique<MemorySecureStore>(m_secrets->keyring());
        SharedOverride<SecureStore> sharedMemoryOnly(*memoryOnly);
        memoryOnly->load();
        QVERIFY(memoryOnly->isMemoryOnly());

        QVERIFY(connectScene());
        QVERIFY(root().secretsNoticeShown());
        QVERIFY(shown(QStringLiteral("secretsNotice")));
        QCOMPARE(text(QStringLiteral("secretsNoticeText")), qtTrId("secretsNotKeptNotice"));
        QMetaObject::invokeMethod(item(QStringLiteral("secretsNoticeButton")), "action");
        QVERIFY(!shown(QStringLiteral("secretsNotice")));

        // Once per process: a rebuilt root does not tell it again.
        m_scene->setContentViewAsRoot();
        QVERIFY(!root().secretsNoticeShown());
        m_scene.reset();
    }

    // A store file that could not be read, or one a newer version wrote, is told once at the root, in
    // the learner's language; a rebuilt root and a later start say nothing more.
    void aStoreThatCouldNotBeUsedIsToldOnce_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QString>("key");
        QTest::newRow("not a database") << false << "storeSetAsideNotice";
        QTest::newRow("a newer version's") << true << "storeNewerNotice";
    }

    void aStoreThatCouldNotBeUsedIsToldOnce()
    {
        QFETCH(bool, newer);
        QFETCH(QString, key);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Test.sqlite"));
        if (newer) {
            LocalObjectStore written(path);
            QVERIFY(written.createTables(DatabaseHandler::tablesOwner(), DatabaseHandler::tablesVersion() + 1,
                                         {QStringLiteral("CREATE TABLE IF NOT EXISTS later (v TEXT)")}));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, '\x5a'));
        }
        DatabaseHandler answers;
        SharedOverride<DatabaseHandler> sharedAnswers(answers);
        TimeTrackerManager tracker;
        SharedOverride<TimeTrackerManager> sharedTracker(tracker);
        for (int start = 0; start < 2; ++start) {
            AppDelegate delegate(path);
            AppDelegate::setShared(&delegate);
            QVERIFY(delegate.persistentContainer().isOpen());
            QVERIFY(connectScene());
            QCOMPARE(root().storeNoticeShown(), start == 0);
            QCOMPARE(shown(QStringLiteral("storeNotice")), start == 0);
            if (start == 0) {
                QCOMPARE(text(QStringLiteral("storeNoticeText")), qtTrId(qPrintable(key)));
                QMetaObject::invokeMethod(item(QStringLiteral("storeNoticeButton")), "action");
                QVERIFY(!shown(QStringLiteral("storeNotice")));
                m_scene->setContentViewAsRoot();
                QVERIFY(!root().storeNoticeShown());
            }
            m_scene.reset();
            AppDelegate::setShared(nullptr);
        }
    }

    // The sign-in screens need nothing of the object store: a start signed out opens it only when the
    // learner signs in, and what its opening had to do is told then, by the root on screen.
    void aStartSignedOutOpensTheStoreAtSignIn()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Test.sqlite"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, '\x5a'));
        }
        DatabaseHandler answers;
        SharedOverride<DatabaseHandler> sharedAnswers(answers);
        TimeTrackerManager tracker;
        SharedOverride<TimeTrackerManager> sharedTracker(tracker);
        AppDelegate delegate(path);
        AppDelegate::setShared(&delegate);
        QVERIFY(connectScene());
        m_clock->advance(ContentViewModel::splashMilliseconds);
        QVERIFY(shown(QStringLiteral("loginView")));
        QVERIFY(!delegate.hasOpenedStore());
        QVERIFY(!answers.store());
        QVERIFY(!root().storeNoticeShown());
        QVERIFY(!shown(QStringLiteral("storeNotice")));

        QSignalSpy noticeChanged(&root(), &ContentViewModel::storeNoticeShownChanged);
        root().authViewModel()->setIsUserLoggedIn(true);
        QCOMPARE(root().content(), ContentViewModel::Content::SignedIn);
        QVERIFY(delegate.hasOpenedStore());
        QCOMPARE(answers.store(), &delegate.persistentContainer());
        QCOMPARE(tracker.store(), &delegate.persistentContainer());
        QCOMPARE(noticeChanged.count(), 1);
        QVERIFY(root().storeNoticeShown());
        QTRY_VERIFY(shown(QStringLiteral("storeNotice")));
        QCOMPARE(text(QStringLiteral("storeNoticeText")), qtTrId("storeSetAsideNotice"));
        // Once: a rebuilt root says nothing more.
        m_scene->setContentViewAsRoot();
        QVERIFY(!root().storeNoticeShown());
        m_scene.reset();
        AppDelegate::setShared(nullptr);
    }

    void aSecureStoreThatWorksNeedsNoNotice()
    {
        QVERIFY(connectScene());
        QVERIFY(!root().secretsNoticeShown());
        QVERIFY(!shown(QStringLiteral("secretsNotice")));
    }

    void aStoredUserWithoutItsTokenSignsInAgain()
    {
        Auth::setUser(storedUser());
        // The last run kept the record but not its secret.
        m_secrets->remove(SecureStore::bearerTokenAccount());
        QVERIFY(connectScene());
        m_clock->advance(ContentViewModel::splashMilliseconds);
        QCOMPARE(root().content(), ContentViewModel::Content::SignedOut);
        QVERIFY(!Auth::user());
    }

    void theHostStartsWithoutAnotherAccountsProtection()
    {
        Permissions earlier;
        earlier.permissions = QStringList{QStringLiteral("browse_books")};
        Perm::setPermission(earlier);
        SettingsStore::standard().setValue(ProtectionSettings::preventScreenshotScreenrecordKey(), true);
        SettingsStore::standard().setValue(ProtectionSettings::ownerKey(),
                                           QStringLiteral("bo@elsewhere.example"));
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock->now());
        Auth::setUser(storedUser());
        QVERIFY(connectScene());
        m_clock->advance(ContentViewModel::splashMilliseconds);

        QVERIFY(root().signedInHost());
        QVERIFY(!root().signedInHost()->preventScreenshotScreenrecord());
        QVERIFY(!Perm::permission());
        QCOMPARE(item(QStringLiteral("protectedContent"))->property("protect").toBool(), false);
    }

    void theSameAccountKeepsItsProtection()
    {
        SettingsStore::standard().setValue(ProtectionSettings::preventScreenshotScreenrecordKey(), true);
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), m_clock->now());
        Auth::setUser(storedUser());
        SettingsStore::standard().setValue(ProtectionSettings::ownerKey(),
                                           *ProtectionSettings::currentAccount(AppState::shared()));
        QVERIFY(connectScene());
        m_clock->advance(ContentViewModel::splashMilliseconds);
        QVERIFY(root().signedInHost()->preventScreenshotScreenrecord());
        QCOMPARE(item(QStringLiteral("protectedContent"))->property("protect").toBool(), true);
        // Protection covers the home tab only.
        root().mainViewModel()->setSelectedMainTabBarItem(MainTabBarItem::browse);
        QCOMPARE(item(QStringLiteral("protectedContent"))->property("protect").toBool(), false);
    }
};

VELMORA_TEST_MAIN(TestRootView)
#include "tst_RootView.moc"
