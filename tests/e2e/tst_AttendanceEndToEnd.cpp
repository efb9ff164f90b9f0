// The session check-in end to end: links handed over through the local entry point (`velmora URL`)
// to the running app on the demo server. The learner confirms, the recorded page closes onto a fresh
// root without the splash; the refused and invalid pages; links of another host or over http change
// nothing; Escape sends nothing; a dropped connection's error page retries through the loading state;
// a surviving 401 signs out; the server hears one check-in per link.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "RunApp.h"
#include "SharedOverride.h"
#include "SignedInScene.h"
#include "TestMain.h"

#include "app/AppDelegate.h"
#include "app/AppIntake.h"
#include "app/ContentViewModel.h"
#include "app/MainViewModel.h"
#include "app/ProcessOptions.h"
#include "app/SceneDelegate.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "feedback/FeedbackPages.h"
#include "kit/Console.h"
#include "shell/LinkLanding.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString attendanceSite = QStringLiteral("https://learn.fjordline.example");
const QString attendanceRoute = QStringLiteral("attendance");
// Seeded sessions: running now in an enrolled course, in a course the learner is not enrolled in, and
// one already over.
constexpr int runningAttendanceSession = 8101;
constexpr int otherCourseAttendanceSession = 8102;
constexpr int overAttendanceSession = 8103;

QString attendanceLink(const QString &site, qint64 id)
{
    return site + QStringLiteral("/session-attendance?id=%1").arg(id);
}

// Reads the two flags as they stand when the root is rebuilt, then rebuilds through the scene.
class AttendanceRebuilder : public SceneRebuilder {
public:
    int rebuilds = 0;
    QVariant courseListFlag;
    QVariant splashFlag;
    void setContentViewAsRoot() override
    {
        ++rebuilds;
        courseListFlag = SettingsStore::standard().value(StoredKeys::disableCourseListReload());
        splashFlag = SettingsStore::standard().value(StoredKeys::disableSplash());
        SceneRebuilder::setContentViewAsRoot();
    }
};

} // namespace

class TestAttendanceEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QTemporaryDir m_folder;
    AttendanceRebuilder m_rebuilder;
    SignedInScene m_launched;

    bool launchSignedIn()
    {
        return m_launched.launch(m_app, {.baseUrl = attendanceSite,
                                         .intakeFolder = m_folder.filePath(QStringLiteral("share")),
                                         .rebuilder = &m_rebuilder});
    }
    void quit() { m_launched.quit(); }
    SceneDelegate *scene() const { return m_launched.scene(); }
    AppIntake *intake() const { return m_launched.intake(); }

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
    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    bool press(const QString &button) { return QMetaObject::invokeMethod(item(button), "action"); }
    int checkIns()
    {
        int count = 0;
        for (const LoggedRequest &request : m_server.requests())
            count += request.route == attendanceRoute;
        return count;
    }
    // The tabs show: no link is pending.
    bool onTabs() const
    {
        return shown(QStringLiteral("protectedContent")) && !shown(QStringLiteral("linkLayer"));
    }

    bool handOver(const QString &url) { return runApp({url}) == 0; }

    // Hands the link over and confirms once the question shows.
    bool openAndConfirm(qint64 id)
    {
        if (!handOver(attendanceLink(attendanceSite, id)))
            return false;
        if (!waitUntil([&] { return shown(QStringLiteral("attendanceConfirmation")); }, replyTimeoutMs))
            return false;
        return press(QStringLiteral("confirmButton"));
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QVERIFY(m_folder.isValid());
        QVERIFY(usePrivateRuntimeFolder(m_folder));
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        LinkLanding::registerScreen(m_launched.registry);
        FeedbackPages::registerAttendance(m_launched.registry);
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        AppState::shared().setFromCopyLink(false);
        m_rebuilder = AttendanceRebuilder();
        QVERIFY(launchSignedIn());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup()
    {
        quit();
        m_server.clearFaults();
        m_app.endTest();
    }

    void confirmRecordAndClose()
    {
        QVERIFY(openAndConfirm(runningAttendanceSession));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("attendanceResponsePage")), replyTimeoutMs);
        QCOMPARE(item(QStringLiteral("sectionName"))->property("text").toString(),
                 QStringLiteral("Role-play clinic, live"));
        QVERIFY(!item(QStringLiteral("sectionDate"))->property("text").toString().isEmpty());
        QCOMPARE(checkIns(), 1);

        QPointer<ContentViewModel> oldRoot = scene()->root();
        QPointer<QQuickItem> oldItem = scene()->rootItem();
        const int roots = scene()->rootCount();
        QVERIFY(press(QStringLiteral("closeButton")));
        QCOMPARE(m_rebuilder.rebuilds, 1);
        QCOMPARE(m_rebuilder.courseListFlag, QVariant(true));
        QCOMPARE(m_rebuilder.splashFlag, QVariant(true));
        QCOMPARE(scene()->rootCount(), roots + 1);
        // No splash: the fresh root is on the main screen at once, without the clock moving.
        QCOMPARE(scene()->root()->content(), ContentViewModel::Content::SignedIn);
        QCOMPARE(SettingsStore::standard().value(StoredKeys::disableSplash()), QVariant(false));
        QTRY_VERIFY(onTabs());
        QCOMPARE(intake()->linkNavigation().path(), QString());
        QTRY_VERIFY(!oldRoot && !oldItem);
        QCOMPARE(checkIns(), 1);
    }

    void refusedAndInvalidSessions_data()
    {
        QTest::addColumn<int>("session");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::newRow("another course") << otherCourseAttendanceSession << "accessDeneidView"
                                        << "Escalation drill for team leads";
        QTest::newRow("already over") << overAttendanceSession << "accessDeneidView"
                                      << "Morning briefing";
        QTest::newRow("unknown") << 424242 << "invalidSessionView"
                                 << "";
    }
    void refusedAndInvalidSessions()
    {
        QFETCH(int, session);
        QFETCH(QString, page);
        QFETCH(QString, name);
        QVERIFY(openAndConfirm(session));
        QTRY_VERIFY_WITH_TIMEOUT(shown(page), replyTimeoutMs);
        if (!name.isEmpty())
            QCOMPARE(item(QStringLiteral("sectionName"))->property("text").toString(), name);
        QCOMPARE(checkIns(), 1);
        QVERIFY(press(QStringLiteral("closeButton")));
        QCOMPARE(m_rebuilder.rebuilds, 1);
        QTRY_VERIFY(onTabs());
    }

    // The API server is a server of this app, so the intake takes its links; only the learner's own web
    // site over https may check in.
    void linksOfAnotherSiteChangeNothing_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("the API host") << attendanceLink(m_server.baseUrl(), runningAttendanceSession);
        QTest::newRow("http") << attendanceLink(QStringLiteral("http://learn.fjordline.example"),
                                                runningAttendanceSession);
    }
    void linksOfAnotherSiteChangeNothing()
    {
        QFETCH(QString, url);
        QVERIFY(handOver(url));
        QTest::qWait(300);
        QTRY_VERIFY(onTabs());
        QVERIFY(!item(QStringLiteral("attendanceConfirmation")));
        QCOMPARE(checkIns(), 0);
    }

    void escapeSendsNothingAndEnterChecksIn()
    {
        QVERIFY(handOver(attendanceLink(attendanceSite, runningAttendanceSession)));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("attendanceConfirmation")), replyTimeoutMs);
        QQuickWindow *window = scene()->window();
        window->requestActivate();
        QTRY_VERIFY(item(QStringLiteral("confirmButton"))->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(onTabs());
        QCOMPARE(checkIns(), 0);

        QVERIFY(handOver(attendanceLink(attendanceSite, runningAttendanceSession)));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("attendanceConfirmation")), replyTimeoutMs);
        QTRY_VERIFY(item(QStringLiteral("confirmButton"))->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("attendanceResponsePage")), replyTimeoutMs);
        QCOMPARE(checkIns(), 1);
    }

    void aDroppedConnectionRetriesThroughLoading()
    {
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(attendanceRoute)));
        QVERIFY(openAndConfirm(runningAttendanceSession));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("attendanceError")), replyTimeoutMs);
        QVERIFY(m_server.clearFaults());
        // Held until the test has seen the loading state.
        QVERIFY(m_server.addFault(DemoFault::holdUntilQuiet(attendanceRoute, 800)));
        QVERIFY(press(QStringLiteral("retryButton")));
        QTRY_VERIFY(shown(QStringLiteral("attendanceLoading")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("attendanceResponsePage")), replyTimeoutMs);
    }

    void aSurviving401SignsOutAfterOneCheckIn()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(attendanceRoute, 401)));
        QVERIFY(openAndConfirm(runningAttendanceSession));
        QTRY_VERIFY_WITH_TIMEOUT(KeychainViewModel::sharedInstance().showAlert(), replyTimeoutMs);
        QVERIFY(!Auth::user());
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(),
                 AlertSelectors::ActiveAlert::userNotAuthorized);
    }
};

VELMORA_TEST_MAIN(TestAttendanceEndToEnd)
#include "tst_AttendanceEndToEnd.moc"
