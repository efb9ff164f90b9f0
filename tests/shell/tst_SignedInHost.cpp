#include "SharedOverride.h"
#include "ShellMetaTypes.h"
#include "TestMain.h"
#include "api/ApiEndpoint.h"
#include "api/AppSettings.h"
#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "base/Analytics.h"
#include "base/AnnouncementsOpener.h"
#include "base/Auth.h"
#include "base/MainTabSelector.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "shell/FirebaseService.h"
#include "shell/HostChecks.h"
#include "shell/PushTargets.h"
#include "shell/VendorIdentifier.h"
#include "state/AppState.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

// Records the host's calls to analytics and to the checks it starts, in one list, in their order.
struct CallLog final : Analytics, LearningTimeUploader, UpdateCheck, ResumeCheck {
    QStringList calls;
    bool offersUpdate = false;

    void logEvent(const QString &name, const QVariantMap &parameters) override
    {
        calls << QStringLiteral("event ") + name;
        Analytics::logEvent(name, parameters);
    }
    void setUserProperty(const QString &value, const QString &name) override
    {
        calls << QStringLiteral("property ") + name;
        Analytics::setUserProperty(value, name);
    }
    void setUserID(const QString &userID) override
    {
        calls << QStringLiteral("user id");
        Analytics::setUserID(userID);
    }
    void processPendingAPICalls() override { calls << QStringLiteral("upload learning time"); }
    void checkForUpdate(std::function<void()> isUpdateAvailable) override
    {
        calls << QStringLiteral("update check");
        if (offersUpdate)
            isUpdateAvailable();
    }
    void checkLastCourseVisited(MainViewModel &) override { calls << QStringLiteral("resume check"); }
};

struct TabRecorder final : MainTabSelector {
    QList<MainTabBarItem> selected;
    void selectMainTab(MainTabBarItem tab) override { selected << tab; }
};

User learner(const QString &first, const QString &last)
{
    User user;
    user.firstName = first;
    user.lastName = last;
    user.email = QStringLiteral("ana.lindqvist@fjordline.example");
    return user;
}

QString sha256(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

// The signed-in host's rules: its appearance sequence and the tab it ends on, the analytics id, the
// push targets it pushes and pops, and the navigation interfaces it answers.
class TestSignedInHost : public QObject {
    Q_OBJECT

    QTcpServer m_closed;

private slots:
    void initTestCase()
    {
        // The refresh of the token check goes to a loopback port nothing answers on, so the check
        // completes later, on the event loop, as a slow refresh would.
        QVERIFY(m_closed.listen(QHostAddress::LocalHost));
        ApiEndpoint::shared().moveTo(QStringLiteral("127.0.0.1"), m_closed.serverPort());
        m_closed.close();
    }

    void init()
    {
        SettingsStore::standard().remove(StoredKeys::lastRefreshDate());
        SettingsStore::standard().remove(StoredKeys::disableCourseListReload());
        AppState::shared().setFromPush(std::nullopt);
        AppState::shared().setCourse(std::nullopt);
        AppState::shared().setAnnouncementId(std::nullopt);
        AppState::shared().setTodoEvent(std::nullopt);
        AppState::shared().setLearningPathId(std::nullopt);
        AppState::shared().setActivityId(std::nullopt);
        AppState::shared().setIltCourses(std::nullopt);
        Auth::setUser(learner(QStringLiteral("Ana"), QStringLiteral("Lindqvist")));
    }

    void appearanceRunsItsStepsInOrder_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("offersUpdate");
        QTest::addColumn<QStringList>("afterTokenCheck");
        QTest::newRow("signed in, update offered")
            << true << true << QStringList{"upload learning time", "update check", "resume check"};
        QTest::newRow("not signed in, no update")
            << false << false << QStringList{"upload learning time", "update check"};
    }
    void appearanceRunsItsStepsInOrder()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, offersUpdate);
        QFETCH(QStringList, afterTokenCheck);
        CallLog log;
        log.offersUpdate = offersUpdate;
        SharedOverride<Analytics> analytics(log);
        SharedOverride<LearningTimeUploader> uploader(log);
        SharedOverride<UpdateCheck> update(log);
        SharedOverride<ResumeCheck> resume(log);
        MainViewModel main;
        AuthViewModel auth;
        auth.setIsUserLoggedIn(signedIn);
        SignedInHost host(main, auth);
        QSignalSpy continued(&host, &SignedInHost::startUpContinued);

        host.appeared();
        // Steps 1 to 3 at once; the rest waits for the token check.
        QCOMPARE(log.calls, (QStringList{"user id", "property user_domain", "event ROZUDERIVU"}));
        QCOMPARE(continued.count(), 0);
        QVERIFY(continued.wait(15000));
        QCOMPARE(log.calls.mid(3), afterTokenCheck);
        QCOMPARE(host.state()->displayUpdatePopUp(), offersUpdate);
        QCOMPARE(log.userID(), FirebaseService::createUUID());
    }

    void tabAfterTheTokenCheck_data()
    {
        QTest::addColumn<bool>("disableReload");
        QTest::addColumn<QString>("push");
        QTest::addColumn<MainTabBarItem>("tab");
        QTest::addColumn<bool>("pushCleared");
        QTest::newRow("reload allowed: home wins over the picked tab")
            << false << "" << MainTabBarItem::home << false;
        QTest::newRow("reload off: the picked tab stays") << true << "" << MainTabBarItem::browse << false;
        QTest::newRow("journal push") << false << "new_learning_journal" << MainTabBarItem::myJournal << true;
        QTest::newRow("courses push, reload off") << true << "new_courses" << MainTabBarItem::browse << true;
        QTest::newRow("no-learning push") << true << "no_learning" << MainTabBarItem::home << true;
        QTest::newRow("other push stays set") << true << "new_badge" << MainTabBarItem::browse << false;
    }
    void tabAfterTheTokenCheck()
    {
        QFETCH(bool, disableReload);
        QFETCH(QString, push);
        QFETCH(MainTabBarItem, tab);
        QFETCH(bool, pushCleared);
        if (disableReload)
            SettingsStore::standard().setValue(StoredKeys::disableCourseListReload(), true);
        if (!push.isEmpty())
            AppState::shared().setFromPush(push);
        MainViewModel main;
        AuthViewModel auth;
        SignedInHost host(main, auth);
        QSignalSpy continued(&host, &SignedInHost::startUpContinued);

        host.appeared();
        // The learner picks a tab while the token check runs.
        main.setSelectedMainTabBarItem(MainTabBarItem::browse);
        QVERIFY(continued.wait(15000));
        QCOMPARE(main.selectedMainTabBarItem(), tab);
        QCOMPARE(AppState::shared().fromPush().has_value(), !push.isEmpty() && !pushCleared);
    }

    void analyticsIdHashesHostNamesAndDevice_data()
    {
        QTest::addColumn<bool>("withUser");
        QTest::newRow("with a user") << true;
        QTest::newRow("without a user") << false;
    }
    void analyticsIdHashesHostNamesAndDevice()
    {
        QFETCH(bool, withUser);
        AppSettings::shared().setHost(QStringLiteral("https://learn.fjordline.example"));
        if (withUser)
            Auth::setUser(learner(QStringLiteral("Ana"), QStringLiteral("Lindqvist")));
        else
            Auth::setUser(std::nullopt);
        const QString device = VendorIdentifier::value();
        QVERIFY(!QUuid::fromString(device).isNull());
        QCOMPARE(device, device.toUpper());
        QVERIFY(!device.startsWith(QLatin1Char('{')));

        const QString id = FirebaseService::createUUID();
        const QString expected = QStringLiteral("learn.fjordline.example") +
                                 (withUser ? QStringLiteral("AnaLindqvist") : QString()) + device;
        QCOMPARE(id, sha256(expected));
        QCOMPARE(id.size(), 64);
        QCOMPARE(id, id.toLower());
        // The same inputs give the same id; the vendor identifier is kept.
        QCOMPARE(FirebaseService::createUUID(), id);
        QCOMPARE(VendorIdentifier::value(), device);
        QCOMPARE(FirebaseService::deviceID(), device);
        AppSettings::shared().setHost(std::nullopt);
    }

    void hostStartsWithTheDeclaredState()
    {
        MainViewModel main;
        AuthViewModel auth;
        SignedInHost host(main, auth, nullptr, nullptr, 800);
        QCOMPARE(host.state()->displayItem(), -1);
        QCOMPARE(host.state()->screenSize(), 400.0);
        QCOMPARE(host.state()->keys(), (QStringList{"id", "snippet", "event", "announcement"}));
        QCOMPARE(host.state()->showOptions(), false);
        QCOMPARE(host.courseViewModel()->parent(), &host);
        QVERIFY(host.linkNavigation()->path().isEmpty());
    }

    void tabScreenAndGuardFollowTheTab_data()
    {
        QTest::addColumn<MainTabBarItem>("tab");
        QTest::addColumn<ScreenKind>("kind");
        QTest::newRow("home") << MainTabBarItem::home << ScreenKind::homeMain;
        QTest::newRow("to-dos") << MainTabBarItem::mytodos << ScreenKind::myTodoMain;
        QTest::newRow("browse") << MainTabBarItem::browse << ScreenKind::allCourses;
        QTest::newRow("journal") << MainTabBarItem::myJournal << ScreenKind::journalMain;
    }
    void tabScreenAndGuardFollowTheTab()
    {
        QFETCH(MainTabBarItem, tab);
        QFETCH(ScreenKind, kind);
        SettingsStore::standard().setValue(QStringLiteral("preventScreenshotScreenrecord"), true);
        MainViewModel main;
        AuthViewModel auth;
        SignedInHost host(main, auth);
        QSignalSpy changed(&host, &SignedInHost::tabChanged);
        main.setSelectedMainTabBarItem(tab);
        QCOMPARE(host.tabScreenKind(), static_cast<int>(kind));
        QCOMPARE(host.protectsTabArea(), tab == MainTabBarItem::home);
        SettingsStore::standard().remove(QStringLiteral("preventScreenshotScreenrecord"));
    }

    void theHostAnswersTabSelectionsWhileItLives()
    {
        TabRecorder before;
        SharedOverride<MainTabSelector> installed(before);
        MainViewModel main;
        AuthViewModel auth;
        {
            SignedInHost host(main, auth);
            MainTabSelector::shared().selectMainTab(MainTabBarItem::myJournal);
            QCOMPARE(main.selectedMainTabBarItem(), MainTabBarItem::myJournal);
            QVERIFY(before.selected.isEmpty());
        }
        // The host is gone: its answer goes with it.
        MainTabSelector::shared().selectMainTab(MainTabBarItem::browse);
        QCOMPARE(main.selectedMainTabBarItem(), MainTabBarItem::myJournal);
    }

    void announcementsOpenThroughTheHost()
    {
        MainViewModel main;
        AuthViewModel auth;
        SignedInHost host(main, auth);
        QSignalSpy opened(&host, &SignedInHost::openScreenRequested);
        int closed = 0;
        AnnouncementsOpener::shared().openAnnouncements([&closed] { ++closed; });
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toInt(), static_cast<int>(ScreenKind::announcementsMain));
        host.openedScreenClosed();
        host.openedScreenClosed();
        QCOMPARE(closed, 1);
    }
};

VELMORA_TEST_MAIN(TestSignedInHost)
#include "tst_SignedInHost.moc"
