#include "../ilt/IltTeam.h"
#include "../shell/ShellScene.h"
#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Analytics.h"
#include "base/Clock.h"
#include "base/RootRebuilder.h"
#include "ilt/ILTCourses.h"
#include "ilt/IltPages.h"
#include "ilt/IltRoutes.h"
#include "shell/PushTargets.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

QUrl iltData(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

int iltEventCount(const QString &name)
{
    int count = 0;
    for (const Analytics::Event &event : Analytics::shared().events())
        count += event.name == name ? 1 : 0;
    return count;
}

DemoFault detailWithoutPayload()
{
    DemoFault fault = DemoFault::brokenBody(QStringLiteral("getCourseDetail"), QStringLiteral("custom"));
    fault.customBody = R"({"success": true, "message": "nothing here"})";
    fault.contentType = "application/json";
    return fault;
}

} // namespace

// Instructor-led courses end to end against the demo server, through the real QML, opened as the
// registry's `iltMain` kind the way the host opens its targets: a push opens the detail before
// enrolment, enrolling hands over to the enrolled detail once, a refusal is shown in the server's
// words, the prerequisites notice and the disabled toast send nothing, back after an assignment push
// rebuilds the root, a surviving 401 signs out, and the keyboard enrols.
class TestIltEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *openKind(ScreenKind kind, const QString &identifier, const QVariantMap &arguments)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader =
            m_scene->show(QStringLiteral("ScreenLoader"), {{QStringLiteral("kind"), int(kind)},
                                                           {QStringLiteral("identifier"), identifier},
                                                           {QStringLiteral("arguments"), arguments}});
        if (loader)
            loader->setHeight(844);
        return loader;
    }

    QQuickItem *open(qint64 courseId)
    {
        const ScreenOpen entry = IltRoutes::openEntry(ILTCourses::placeholder(courseId));
        return openKind(entry.kind, QString::number(courseId), entry.arguments);
    }

    void click(const QString &name)
    {
        QQuickItem *item = m_scene->find(name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    bool detailShown()
    {
        return waitUntil([&] { return m_scene->shown(QStringLiteral("enrolButton")); }, replyTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(IltTeam::signIn(m_app.server));
        QVERIFY(m_app.server.clearRequests());
        KeychainViewModel::sharedInstance().setShowAlert(false);
        Analytics::shared().clear();
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        IltPages::registerEntry(*m_registry);
        m_registry->registerKind(
            ScreenKind::iltCourseDetailsEnrolled, iltData(QStringLiteral("ILTEnrolledDouble.qml")),
            {QStringLiteral("viewModel"), QStringLiteral("courseDetails"), QStringLiteral("isFromFeedBack"),
             QStringLiteral("backBool"), QStringLiteral("isActiveFromFeed")});
        AppState &state = AppState::shared();
        state.setCourse(std::nullopt);
        state.setFromPush(std::nullopt);
        state.setFromCopyLink(false);
        state.setIltCourses(std::nullopt);
    }

    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        AppState::shared().setIltCourses(std::nullopt);
        m_app.endTest();
    }

    // An instructor-led push's target opens the entry, which shows the detail before enrolment.
    void aPushTargetOpensTheDetailBeforeEnrolment()
    {
        AppState::shared().setIltCourses(ILTCourses::placeholder(154));
        const std::optional<PushTargets::Target> target = PushTargets::firstPending(AppState::shared());
        QVERIFY(target);
        QCOMPARE(target->kind, ScreenKind::iltMain);
        QVERIFY(openKind(target->kind, target->identifier, target->arguments));
        QVERIFY(detailShown());
        QVERIFY(m_scene->shown(QStringLiteral("iltCourseDetailsEnrollView")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getCourseDetail")).size(), 1);
    }

    // Enrolling loads the detail again and switches to the enrolled detail exactly once, whichever of
    // the reload and the 2.0 s hand-off comes first; "CENROLL" is logged.
    void enrollingSwitchesToTheEnrolledDetailOnce()
    {
        ManualClock clock;
        SharedOverride<Clock> installed(clock);
        QVERIFY(open(154));
        QVERIFY(detailShown());
        click(QStringLiteral("enrolButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltEnrolledDouble")), replyTimeoutMs);
        QPointer<QQuickItem> enrolled = m_scene->find(QStringLiteral("iltEnrolledDouble"));
        clock.advance(2500);
        QCoreApplication::processEvents();
        QCOMPARE(m_scene->find(QStringLiteral("iltEnrolledDouble")), enrolled.data());
        QVERIFY(!m_scene->shown(QStringLiteral("iltCourseDetailsEnrollView")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("selfEnroll")).size(), 1);
        QCOMPARE(iltEventCount(QStringLiteral("CENROLL")), 1);
        QVERIFY(enrolled->property("courseDetails").isValid());
    }

    // An enrolment whose first try is lost is tried again after its pause (the host's clock); when
    // that try goes through, the enrolled detail comes, not an endless loading animation.
    void anEnrolmentTriedAgainEndsEnrolled()
    {
        ManualClock clock;
        SharedOverride<Clock> installed(clock);
        QVERIFY(open(154));
        QVERIFY(detailShown());
        QVERIFY(m_app.server.addFault(DemoFault::droppedConnection(QStringLiteral("selfEnroll"))));
        click(QStringLiteral("enrolButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltLoading")), replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.server.requestsTo(QStringLiteral("selfEnroll")).isEmpty(),
                                 replyTimeoutMs);
        QVERIFY(m_app.server.clearFaults());
        clock.advance(1000);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltEnrolledDouble")), replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("iltLoading")));
    }

    // The greyed button of a closed course still sends; the server's refusal is shown on the error
    // page in its words, sent once and never again through the self-paced route; its retry loads the
    // course again.
    void aClosedCoursesRefusalShowsItsMessage()
    {
        QVERIFY(open(150));
        QVERIFY(detailShown());
        QVERIFY(m_scene->shown(QStringLiteral("registrationClosedView")));
        click(QStringLiteral("enrolButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltFailure")), replyTimeoutMs);
        QQuickItem *page = m_scene->find(QStringLiteral("iltFailure"));
        QCOMPARE(ShellScene::find(page, QStringLiteral("message"))->property("text").toString(),
                 QStringLiteral("Registration for this course is closed."));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("selfEnroll")).size(), 1);
        QVERIFY(QMetaObject::invokeMethod(page, "action"));
        QVERIFY(detailShown());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("selfEnroll")).size(), 1);
    }

    // "PREREQUISITE" shows the notice and sends nothing; any tap closes it.
    void unmetPrerequisitesShowTheNotice()
    {
        QVERIFY(open(151));
        QVERIFY(detailShown());
        click(QStringLiteral("enrolButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("prerequisitesNotice")));
        QCOMPARE(m_scene->find(QStringLiteral("prerequisitesNoticeText"))->property("text").toString(),
                 qtTrId("iltprerequisitesToast"));
        click(QStringLiteral("prerequisitesNoticeClose"));
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("prerequisitesNotice")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("selfEnroll")).size(), 0);
    }

    // An unavailable course answers the press with the toast for 3.0 s, and sends nothing.
    void anUnavailableCourseShowsTheToast()
    {
        ManualClock clock;
        SharedOverride<Clock> installed(clock);
        QVERIFY(open(152));
        QVERIFY(detailShown());
        click(QStringLiteral("enrolButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("enrollmentDisabledToast")));
        clock.advance(3100);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("enrollmentDisabledToast")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("selfEnroll")).size(), 0);
    }

    // Back after a course-assignment push rebuilds the root; from anywhere else it only closes.
    void backAfterAnAssignmentPushRebuildsTheRoot_data()
    {
        QTest::addColumn<QString>("push");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("course assigned") << "course_assigned" << 1;
        QTest::newRow("no push") << QString() << 0;
    }
    void backAfterAnAssignmentPushRebuildsTheRoot()
    {
        QFETCH(QString, push);
        QFETCH(int, rebuilds);
        InstalledCountingRebuilder rebuilder;
        if (!push.isEmpty())
            AppState::shared().setFromPush(push);
        QVERIFY(open(154));
        QVERIFY(detailShown());
        QSignalSpy closed(m_scene->item(), SIGNAL(dismissRequested()));
        click(QStringLiteral("iltBackButton"));
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(rebuilder.rebuilds, rebuilds);
        QVERIFY(!AppState::shared().fromPush());
    }

    // The back control is the first stop for the keys, ringed, and Space, Enter, Return or Escape
    // goes back once.
    void theKeysGoBackOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("escape") << int(Qt::Key_Escape);
    }
    void theKeysGoBackOnce()
    {
        QFETCH(int, key);
        QVERIFY(open(154));
        QVERIFY(detailShown());
        QSignalSpy closed(m_scene->item(), SIGNAL(dismissRequested()));
        m_scene->window().requestActivate();
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QQuickItem *back = m_scene->find(QStringLiteral("iltBackButton"));
        QTRY_VERIFY(back->hasActiveFocus());
        QVERIFY(ShellScene::find(back, QStringLiteral("focusRing"))->isVisible());
        QTest::keyClick(&m_scene->window(), Qt::Key(key));
        QCOMPARE(closed.size(), 1);
    }

    // A 401 that survives the refresh signs out; a reply without payload is the empty page and does not.
    void aSurvivingUnauthorisedSignsOutAndNoDataDoesNot_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("401") << DemoFault::forcedStatus(QStringLiteral("getCourseDetail"), 401) << true;
        QTest::newRow("no payload") << detailWithoutPayload() << false;
    }
    void aSurvivingUnauthorisedSignsOutAndNoDataDoesNot()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, signsOut);
        QVERIFY(m_app.server.addFault(fault));
        QVERIFY(open(154));
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.server.requestsTo(QStringLiteral("getCourseDetail")).isEmpty(),
                                 replyTimeoutMs);
        if (signsOut) {
            QTRY_VERIFY_WITH_TIMEOUT(!Auth::user().has_value(), replyTimeoutMs);
            QVERIFY(KeychainViewModel::sharedInstance().showAlert());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltEmpty")), replyTimeoutMs);
            QVERIFY(Auth::user().has_value());
            QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
        }
    }

    // A dropped connection shows the error page, whose retry loads the course.
    void aDroppedConnectionShowsTheErrorPageWhoseRetryLoads()
    {
        QVERIFY(m_app.server.addFault(DemoFault::droppedConnection(QStringLiteral("getCourseDetail"))));
        QVERIFY(open(154));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltFailure")), replyTimeoutMs);
        QVERIFY(m_app.server.clearFaults());
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("iltFailure")), "action"));
        QVERIFY(detailShown());
    }

    // Tab reaches the enrol button and Enter presses it.
    void tabAndEnterEnrol()
    {
        QVERIFY(open(154));
        QVERIFY(detailShown());
        QQuickItem *button = m_scene->find(QStringLiteral("enrolButton"));
        m_scene->window().requestActivate();
        for (int presses = 0; presses < 6 && !button->hasActiveFocus(); ++presses)
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QVERIFY(button->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltEnrolledDouble")), replyTimeoutMs);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("selfEnroll")).size(), 1);
    }
};

VELMORA_TEST_WEB_MAIN(TestIltEndToEnd)
#include "tst_IltEndToEnd.moc"
