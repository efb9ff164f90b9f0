#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "ShellScene.h"
#include "TestMain.h"
#include "TestMetaTypes.h"
#include "TestTokens.h"

#include "api/AppSettings.h"
#include "app/MainViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Analytics.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "course/CourseIdentity.h"
#include "kit/Console.h"
#include "shell/LastCourseViewModel.h"
#include "state/AppState.h"

#include <QQuickItem>
#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(QList<Primary>)

namespace {

Secondary item(qint64 id)
{
    Secondary secondary;
    secondary.structureSecondaryId = id;
    return secondary;
}

// A unit with these item ids; none for a unit without an item list.
Primary unit(qint64 id, std::optional<QList<qint64>> items)
{
    std::optional<QList<Secondary>> secondaries;
    if (items) {
        secondaries.emplace();
        for (qint64 itemId : *items)
            secondaries->append(item(itemId));
    }
    return Primary::make(id, id, items ? items->size() : 0, true, QStringLiteral("Unit %1").arg(id), false,
                         false, secondaries);
}

LastCourse lastCourse(std::optional<qint64> id, std::optional<qint64> primary,
                      std::optional<qint64> secondary)
{
    LastCourse course;
    course.id = id;
    course.lastVisitedStructurePrimaryId = primary;
    course.lastVisitedStructureSecondaryId = secondary;
    course.name = QStringLiteral("Warehouse basics");
    course.inProgress = 2;
    course.isArchived = false;
    return course;
}

} // namespace

// The resume check: when the page is offered (once per launch), where "continue" opens the player and
// with what, and the requests against the demo server with their failures; then the page on screen.
class TestLastCourse : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    Analytics m_analytics;
    std::optional<SharedOverride<Analytics>> m_sharedAnalytics;

    static bool settled(const LastCourseViewModel &model)
    {
        return model.viewState().kind() != ViewStateCase::loading ||
               KeychainViewModel::sharedInstance().showAlert();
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
        AppState &state = AppState::shared();
        state.setAppLaunched(true);
        state.setFromPush(std::nullopt);
        state.setEnrolledCount(std::nullopt);
        m_analytics.clear();
        m_sharedAnalytics.emplace(m_analytics);
    }

    void cleanup()
    {
        m_sharedAnalytics.reset();
        AppState::shared().setAppLaunched(false);
        AppState::shared().setFromPush(std::nullopt);
        m_app.endTest();
    }

    void startsWithNothing()
    {
        LastCourseViewModel model;
        QVERIFY(!model.lastCourse());
        QVERIFY(!model.courseDetail());
        QVERIFY(!model.primaryDetail());
        QVERIFY(!model.showOverlay());
        QVERIFY(!model.showContainerView());
        QVERIFY(!model.pageOffered());
        QCOMPARE(model.viewState().kind(), ViewStateCase::loading);
    }

    void offeringThePage_data()
    {
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::addColumn<int>("inProgress");
        QTest::addColumn<int>("yetToStart");
        QTest::addColumn<bool>("launched");
        QTest::addColumn<bool>("push");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<bool>("launchedAfter");
        QTest::addColumn<std::optional<int>>("enrolledCount");

        QTest::newRow("first reply of the launch")
            << std::optional<qint64>(104) << 2 << 1 << true << false << true << false << std::optional<int>();
        QTest::newRow("later in the launch") << std::optional<qint64>(104) << 2 << 1 << false << false
                                             << false << false << std::optional<int>();
        QTest::newRow("a push waits")
            << std::optional<qint64>(104) << 2 << 1 << true << true << false << true << std::optional<int>();
        QTest::newRow("no course") << std::optional<qint64>() << 3 << 0 << true << false << false << false
                                   << std::optional<int>();
        QTest::newRow("no course, nothing enrolled")
            << std::optional<qint64>() << 0 << 0 << true << false << false << false << std::optional<int>(0);
        QTest::newRow("a course, none counted") << std::optional<qint64>(104) << 0 << 0 << true << false
                                                << true << false << std::optional<int>(0);
    }
    void offeringThePage()
    {
        QFETCH(std::optional<qint64>, id);
        QFETCH(int, inProgress);
        QFETCH(int, yetToStart);
        QFETCH(bool, launched);
        QFETCH(bool, push);
        QFETCH(bool, overlay);
        QFETCH(bool, launchedAfter);
        QFETCH(std::optional<int>, enrolledCount);
        AppState &state = AppState::shared();
        state.setAppLaunched(launched);
        state.setEnrolledCount(7);
        if (push)
            state.setFromPush(QStringLiteral("new_courses"));

        LastCourseViewModel model;
        LastCourse reply = lastCourse(id, 3005, 7012);
        reply.inProgress = inProgress;
        reply.yetToStart = yetToStart;
        model.handleResult(reply);
        QCOMPARE(model.showOverlay(), overlay);
        QCOMPARE(model.pageOffered(), overlay);
        QCOMPARE(state.appLaunched(), launchedAfter);
        QCOMPARE(state.enrolledCount(), enrolledCount);
        QCOMPARE(model.lastCourse(), std::optional<LastCourse>(reply));

        // A second reply in the same launch offers nothing again.
        model.setShowOverlay(false);
        model.handleResult(reply);
        QVERIFY(!model.showOverlay());
    }

    void anArchivedOrUnsaidCourseIsNeverShown_data()
    {
        QTest::addColumn<std::optional<bool>>("archived");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not archived") << std::optional<bool>(false) << true;
        QTest::newRow("archived") << std::optional<bool>(true) << false;
        QTest::newRow("unsaid") << std::optional<bool>() << false;
    }
    void anArchivedOrUnsaidCourseIsNeverShown()
    {
        QFETCH(std::optional<bool>, archived);
        QFETCH(bool, shown);
        LastCourseViewModel model;
        LastCourse reply = lastCourse(104, 3005, 7012);
        reply.isArchived = archived;
        model.handleResult(reply);
        QVERIFY(model.showOverlay());
        QCOMPARE(model.pageOffered(), shown);
    }

    // Every unit counts for the position, an earlier unit without items too; the last match wins; the
    // player gets the unit where the item is and the course's own completion.
    void theResumePosition_data()
    {
        QTest::addColumn<QList<Primary>>("units");
        QTest::addColumn<std::optional<qint64>>("secondary");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("primaryIndex");
        QTest::addColumn<int>("secondaryIndex");
        QTest::addColumn<qint64>("unitId");

        const QList<Primary> course{unit(10, QList<qint64>{101, 102}), unit(11, std::nullopt),
                                    unit(12, QList<qint64>{121, 122, 123, 124, 125, 126})};
        QTest::newRow("unit 3, item 5")
            << course << std::optional<qint64>(125) << true << 2 << 4 << qint64(12);
        QTest::newRow("first item") << course << std::optional<qint64>(101) << true << 0 << 0 << qint64(10);
        QTest::newRow("empty unit between")
            << QList<Primary>{unit(10, QList<qint64>{}), unit(11, QList<qint64>{111}),
                              unit(12, QList<qint64>{121})}
            << std::optional<qint64>(121) << true << 2 << 0 << qint64(12);
        QTest::newRow("the last match wins")
            << QList<Primary>{unit(10, QList<qint64>{7}), unit(11, QList<qint64>{3, 7})}
            << std::optional<qint64>(7) << true << 1 << 1 << qint64(11);
        QTest::newRow("no such item") << course << std::optional<qint64>(999) << false << 0 << 0 << qint64(0);
        // Nothing visited yet: the course's first item, past a unit without items.
        QTest::newRow("no item visited") << course << std::optional<qint64>() << true << 0 << 0 << qint64(10);
        QTest::newRow("no item visited, first unit empty")
            << QList<Primary>{unit(10, QList<qint64>{}), unit(11, QList<qint64>{111, 112})}
            << std::optional<qint64>() << true << 1 << 0 << qint64(11);
        QTest::newRow("no item visited, no items") << QList<Primary>{unit(10, std::nullopt)}
                                                   << std::optional<qint64>() << false << 0 << 0 << qint64(0);
    }
    void theResumePosition()
    {
        QFETCH(QList<Primary>, units);
        QFETCH(std::optional<qint64>, secondary);
        QFETCH(bool, opens);
        QFETCH(int, primaryIndex);
        QFETCH(int, secondaryIndex);
        QFETCH(qint64, unitId);
        LastCourseViewModel model;
        // The reply names another unit than the one where the item is: the matched unit counts.
        model.showLastCourse(lastCourse(104, 99, secondary));
        CourseDetail detail;
        detail.id = 104;
        detail.isCourseCompleted = false;
        detail.structurePrimaryList = units;
        QSignalSpy opened(&model, &LastCourseViewModel::showContainerViewChanged);
        model.handleData(detail);
        QVERIFY(model.courseDetail());
        QCOMPARE(model.showContainerView(), opens);
        QCOMPARE(opened.count(), opens ? 1 : 0);
        QCOMPARE(model.primaryDetail().has_value(), opens);
        if (!opens)
            return;
        QCOMPARE(model.primaryIndex(), primaryIndex);
        QCOMPARE(model.secondaryIndex(), secondaryIndex);
        QCOMPARE(model.primaryDetail()->structurePrimaryId, unitId);
        QVERIFY(!model.primaryDetail()->isCourseCompleted);
        QCOMPARE(model.primaryDetail()->secondaries, *units.at(primaryIndex).secondary);

        const QVariantMap arguments = model.playerArguments();
        QCOMPARE(arguments.value(QStringLiteral("primaryIndex")).toInt(), primaryIndex);
        QCOMPARE(arguments.value(QStringLiteral("secondaryIndex")).toInt(), secondaryIndex);
        QCOMPARE(arguments.value(QStringLiteral("latestUnitIndex")).toInt(), -1);
        QCOMPARE(arguments.value(QStringLiteral("isUnitCompleted")).toBool(), false);
        QCOMPARE(arguments.value(QStringLiteral("primaryDetail")).value<PrimaryDetail>(),
                 *model.primaryDetail());
        QCOMPARE(arguments.value(QStringLiteral("coursDetail")).value<CourseDetail>().id, qint64(104));
        QVERIFY(!arguments.contains(QStringLiteral("leastOpenPrimaryIndex")));

        // The player's back closes the page as well.
        model.setShowOverlay(true);
        model.playerClosed();
        QVERIFY(!model.showContainerView());
        QVERIFY(!model.showOverlay());
    }

    // Nothing visited yet in the unit a screen names: its first item, not the course's; a course with
    // no item at all says so on the page instead of doing nothing.
    void withoutAnItemTheNamedUnitsFirstItemOpens()
    {
        LastCourseViewModel model;
        model.showLastCourse(lastCourse(104, 12, std::nullopt));
        CourseDetail detail;
        detail.id = 104;
        detail.structurePrimaryList = {unit(10, QList<qint64>{101}), unit(12, QList<qint64>{121, 122})};
        model.handleData(detail);
        QVERIFY(model.showContainerView());
        QCOMPARE(model.primaryIndex(), 1);
        QCOMPARE(model.secondaryIndex(), 0);

        LastCourseViewModel empty;
        empty.showLastCourse(lastCourse(104, 12, std::nullopt));
        detail.structurePrimaryList = {unit(12, QList<qint64>{})};
        empty.handleData(detail);
        QVERIFY(!empty.showContainerView());
        QCOMPARE(empty.detailFailureText(), qtTrId("courseHasNothingToOpen"));
    }

    void aCompletedCourseTellsThePlayerSo()
    {
        LastCourseViewModel model;
        model.showLastCourse(lastCourse(104, 10, 101));
        CourseDetail detail;
        detail.isCourseCompleted = true;
        detail.structurePrimaryList = {unit(10, QList<qint64>{101})};
        model.handleData(detail);
        QVERIFY(model.primaryDetail()->isCourseCompleted);
    }

    // Against the demo server: the demo learner's last visit is item 7012, the second of course 104's
    // first unit.
    void theLastVisitAndContinuing()
    {
        QVERIFY(m_app.signInLearner());
        MainViewModel main;
        LastCourseViewModel model;
        model.checkLastCourseVisited(main);
        QTRY_VERIFY_WITH_TIMEOUT(settled(model), 20000);
        QCOMPARE(model.viewState().kind(), ViewStateCase::success);
        QVERIFY(model.lastCourse());
        QCOMPARE(model.lastCourse()->id, std::optional<qint64>(104));
        QCOMPARE(model.lastCourse()->lastVisitedStructureSecondaryId, std::optional<qint64>(7012));
        QCOMPARE(model.lastCourse()->isArchived, std::optional<bool>(false));
        QVERIFY(model.lastCourse()->inProgress > 0);
        QVERIFY(model.pageOffered());
        QCOMPARE(model.courseName(), QStringLiteral("Warehouse basics, step by step"));
        QVERIFY(!AppState::shared().appLaunched());

        QVERIFY(m_server.clearRequests());
        QSignalSpy loading(&model, &LastCourseViewModel::isLoadingChanged);
        model.getLastCourseDetail();
        QVERIFY(model.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(model.showContainerView(), 20000);
        QVERIFY(!model.isLoading());
        QCOMPARE(loading.count(), 2);
        QCOMPARE(model.primaryIndex(), 0);
        QCOMPARE(model.secondaryIndex(), 1);
        QCOMPARE(model.primaryDetail()->structurePrimaryId, qint64(3005));
        const QList<LoggedRequest> log = m_server.requests();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().path, QStringLiteral("/api/mobile/courses/104"));
        QCOMPARE(QUrlQuery(log.first().query).queryItemValue(QStringLiteral("primary_id")),
                 QStringLiteral("3005"));
    }

    // A to-do screen opens a course at its own unit and item, whatever the last visit was.
    void aScreenOpensACourseAtAGivenItem()
    {
        QVERIFY(m_app.signInLearner());
        LastCourseViewModel model;
        model.showLastCourse(lastCourse(121, 3023, 7045));
        model.openCourse(104, 3005, 7013);
        QCOMPARE(model.lastCourse()->id, std::optional<qint64>(104));
        QTRY_VERIFY_WITH_TIMEOUT(model.showContainerView(), 20000);
        QCOMPARE(model.primaryIndex(), 0);
        QCOMPARE(model.secondaryIndex(), 2);
        QCOMPARE(model.courseDetail()->id, qint64(104));
        QVERIFY(!model.showOverlay());
    }

    void withoutACourseNothingIsSent()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
        LastCourseViewModel model;
        model.getLastCourseDetail();
        model.showLastCourse(lastCourse(std::nullopt, 3005, 7012));
        model.getLastCourseDetail();
        QVERIFY(!model.isLoading());
        QCOMPARE(model.viewState1().statusCode(), std::optional<int>(courseNotFoundStatus));
        QTest::qWait(200);
        QVERIFY(m_server.requests().isEmpty());
    }

    // No data from either request is no page and no player, never a sign-out. A last-course reply
    // without payload changes nothing; one whose body does not decode is the request's failure, as
    // any other status is.
    void failures_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("signsOut");
        QTest::addColumn<bool>("completed");
        // The last-course state afterwards.
        QTest::addColumn<int>("state");

        const auto body = [](const QString &route, const QByteArray &text, const QByteArray &type) {
            DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
            fault.customBody = text;
            fault.contentType = type;
            return fault;
        };
        const auto noData = [&](const QString &route) {
            return body(route, R"({"success":true,"message":"nothing"})", "application/json");
        };
        const QString last = QStringLiteral("lastVisitedCourse");
        const QString detail = QStringLiteral("getCourseDetail");
        const int loading = int(ViewStateCase::loading);
        const int failure = int(ViewStateCase::failure);
        QTest::newRow("last course: no data") << last << noData(last) << false << false << loading;
        QTest::newRow("last course: an HTML body")
            << last << body(last, "<html>oops</html>", "text/html") << false << false << failure;
        QTest::newRow("last course: a wrong-typed data")
            << last << body(last, R"({"success":true,"data":"104"})", "application/json") << false << false
            << failure;
        QTest::newRow("last course: 500")
            << last << DemoFault::forcedStatus(last, 500) << false << false << failure;
        QTest::newRow("last course: 401")
            << last << DemoFault::forcedStatus(last, 401) << true << false << loading;
        QTest::newRow("detail: no data") << detail << noData(detail) << false << false << -1;
        QTest::newRow("detail: an HTML body")
            << detail << body(detail, "<html>oops</html>", "text/html") << false << false << -1;
        QTest::newRow("detail: 400") << detail << DemoFault::forcedStatus(detail, 400) << false << true << -1;
        QTest::newRow("detail: 401") << detail << DemoFault::forcedStatus(detail, 401) << true << false << -1;
    }
    void failures()
    {
        QFETCH(QString, route);
        QFETCH(DemoFault, fault);
        QFETCH(bool, signsOut);
        QFETCH(bool, completed);
        QFETCH(int, state);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.addFault(fault));
        // A refused request's token is one whose expiry can be read.
        const QDateTime expiry(QDate(2031, 5, 4), QTime(3, 2, 1), Qt::UTC);
        if (signsOut)
            AppSettings::shared().setToken(tokenExpiringAt(expiry.toSecsSinceEpoch()));

        MainViewModel main;
        LastCourseViewModel model;
        if (route == QLatin1String("lastVisitedCourse")) {
            QSignalSpy changed(&model, &LastCourseViewModel::viewStateChanged);
            model.checkLastCourseVisited(main);
            QVERIFY(waitUntilRequestsEnd(20000));
            QCOMPARE(int(model.viewState().kind()), state);
            QCOMPARE(changed.count(), state == int(ViewStateCase::loading) ? 0 : 1);
            QVERIFY(!model.showOverlay());
            QVERIFY(!model.lastCourse());
        } else {
            model.showLastCourse(lastCourse(104, 3005, 7012));
            model.getLastCourseDetail();
            QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), 20000);
            QTest::qWait(100);
            QVERIFY(!model.showContainerView());
            QVERIFY(!model.primaryDetail());
        }
        QCOMPARE(!Auth::user().has_value(), signsOut);
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), signsOut);
        QCOMPARE(model.isCourseCompleted(), completed);
        // Only the refused last-course request logs the event, with the expiry of its token.
        const bool logged = signsOut && route == QLatin1String("lastVisitedCourse");
        QCOMPARE(m_analytics.events().size(), logged ? 1 : 0);
        if (logged) {
            QCOMPARE(m_analytics.events().first().name, QStringLiteral("UN_AUTH_iOS"));
            QCOMPARE(
                m_analytics.events().first().parameters.value(QStringLiteral("EXPIRY_DATE_ON")).toString(),
                QStringLiteral("2031-05-04 03:02:01 +0000"));
        }
    }

    // With the server away, "continue learning" says why on the page, translated, and tapped again it
    // opens the course once the server answers.
    void aFailedOpenSaysWhyAndContinueTriesAgain()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(QStringLiteral("getCourseDetail"))));
        LastCourseViewModel model;
        model.showLastCourse(lastCourse(104, 3005, 7012));
        model.setShowOverlay(true);
        ShellScene scene;
        QVERIFY(scene.show(QStringLiteral("OverlayView"),
                           {{QStringLiteral("lastCourseVM"), QVariant::fromValue(&model)}}));
        QVERIFY(!scene.shown(QStringLiteral("overlayFailure")));
        QMetaObject::invokeMethod(scene.find(QStringLiteral("continueButton")), "action");
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), 20000);
        QCOMPARE(int(model.viewState1Case()), int(ViewStateCase::failure));
        QCOMPARE(model.detailFailureText(), qtTrId("noNetwork"));
        QVERIFY(scene.shown(QStringLiteral("overlayFailure")));
        QCOMPARE(scene.find(QStringLiteral("overlayFailure"))->property("text").toString(),
                 qtTrId("noNetwork"));
        QVERIFY(!model.showContainerView());

        // The server is back.
        m_server.clearFaults();
        QMetaObject::invokeMethod(scene.find(QStringLiteral("continueButton")), "action");
        QTRY_VERIFY_WITH_TIMEOUT(model.showContainerView(), 20000);
        QCOMPARE(model.detailFailureText(), QString());
        QVERIFY(!scene.shown(QStringLiteral("overlayFailure")));
    }

    // The page on screen: the welcome with the learner's name, the course named (as text, never
    // markup), the cross and "maybe later" closing it, "continue" loading the course.
    void thePage()
    {
        User user = DemoAppFixture::learner();
        Auth::setUser(user);
        LastCourseViewModel model;
        LastCourse course = lastCourse(104, 3005, 7012);
        course.name = QStringLiteral("<i>Safety</i> & you");
        model.showLastCourse(course);
        model.setShowOverlay(true);

        ShellScene scene;
        QQuickItem *page = scene.show(QStringLiteral("OverlayView"),
                                      {{QStringLiteral("lastCourseVM"), QVariant::fromValue(&model)}});
        QVERIFY(page);
        page->setHeight(844);
        QCOMPARE(scene.find(QStringLiteral("welcomeBack"))->property("text").toString(),
                 qtTrId("welcomeBack"));
        QCOMPARE(scene.find(QStringLiteral("welcomeName"))->property("text").toString(),
                 QStringLiteral("Ana!"));
        const QString line = scene.find(QStringLiteral("youWereLearning"))->property("text").toString();
        QVERIFY(line.startsWith(qtTrId("youWereLearning")));
        QVERIFY(line.contains(QStringLiteral("&lt;i&gt;Safety&lt;/i&gt; &amp; you")));
        QVERIFY(!scene.shown(QStringLiteral("overlayLoading")) ||
                !scene.find(QStringLiteral("overlayLoading"))->property("active").toBool());

        // The close control is a cross on the page, not a dark disc: most of its square stays light.
        QQuickItem *close = scene.find(QStringLiteral("overlayClose"));
        QVERIFY(close && close->isVisible());
        const QRect box = close->mapRectToScene(QRectF(0, 0, close->width(), close->height())).toRect();
        QVERIFY(box.width() >= 24 && box.height() >= 24);
        QImage shot;
        QTRY_VERIFY(!(shot = scene.window().grabWindow()).isNull());
        const qreal ratio = shot.devicePixelRatio();
        int dark = 0;
        int all = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                ++all;
                dark += QColor(shot.pixel(QPoint(int(x * ratio), int(y * ratio)))).lightness() < 128 ? 1 : 0;
            }
        QVERIFY2(dark > 0 && dark * 4 < all, qPrintable(QStringLiteral("%1 of %2 dark").arg(dark).arg(all)));

        QMetaObject::invokeMethod(scene.find(QStringLiteral("laterButton")), "action");
        QVERIFY(!model.showOverlay());

        // Without a stored name the greeting is one line that reads well alone, in every language.
        Auth::setUser(std::nullopt);
        emit model.lastCourseChanged();
        QCOMPARE(model.welcomeName(), QString());
        QCOMPARE(scene.find(QStringLiteral("welcomeBack"))->property("text").toString(),
                 qtTrId("welcomeBackAlone"));
        QVERIFY(!scene.find(QStringLiteral("welcomeName"))->isVisible());
        for (SelectedLanguage language : {SelectedLanguage::spanish, SelectedLanguage::hindi}) {
            LocalizationManager::shared().setLanguage(language);
            QVERIFY(model.welcomeTitle() != qtTrId("welcomeBack"));
            QVERIFY(!model.welcomeTitle().endsWith(QLatin1Char(',')));
            QVERIFY(!model.welcomeTitle().contains(QLatin1String("Welcome")));
        }
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
};

VELMORA_TEST_MAIN(TestLastCourse)
#include "tst_LastCourse.moc"
