#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "PlayerScreensFixture.h"
#include "TestMain.h"

#include "FetchRecord.h"
#include "api/API.h"
#include "api/ServiceCalls.h"
#include "assessment/TestViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/LocalizationManager.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "course/CourseDetailQuery.h"
#include "media/WebEngineStart.h"
#include "player/ContainerViewModel.h"
#include "shell/ScreenKinds.h"
#include "viewers/ContentPages.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The player screen against the demo server, with doubles for the pages other areas build: the page
// of the current item and its "became current" hook, the question screen pushed while the test
// engine navigates, the completion page only for a completion the server sent, and the way back.
class TestContainerView : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    PlayerScreensFixture m_screens;
    std::unique_ptr<ContainerViewModel> m_vm;
    std::unique_ptr<TestViewModel> m_testVM;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *open(qint64 courseId, int primaryIndex, int secondaryIndex)
    {
        const std::optional<CourseDetail> outline = fetchRecord<CourseDetail>(API::getCourseDetail(courseId));
        if (!outline)
            return nullptr;
        const qint64 unitId = outline->structurePrimaryList.at(primaryIndex).id;
        // The detail as the course screen holds it: with the open unit's items.
        const std::optional<CourseDetail> detail =
            fetchRecord<CourseDetail>(API::getCourseDetail(courseId, CourseDetailQuery{unitId}));
        if (!detail)
            return nullptr;
        const std::optional<PrimaryDetail> unit =
            fetchRecord<PrimaryDetail>(API::getCoursePrimary(courseId, unitId));
        m_vm = std::make_unique<ContainerViewModel>(unit, *detail, secondaryIndex, primaryIndex);
        m_vm->setTimeTrackerManager(m_screens.tracker());
        // The player's test engine on an answer store of its own.
        if (!m_screens.openAnswerStore(QStringLiteral("learner@player")))
            return nullptr;
        m_testVM = std::make_unique<TestViewModel>(m_screens.answers());
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("ContainerView"),
                             {{QStringLiteral("vm"), QVariant::fromValue(m_vm.get())},
                              {QStringLiteral("testVM"), QVariant::fromValue(m_testVM.get())},
                              {QStringLiteral("showOverlay"), true},
                              {QStringLiteral("isActiveFromFeed"), true}});
    }

    // The page shown for the current item (its registry loader's screen).
    QQuickItem *currentPage() const
    {
        QQuickItem *pages = m_scene->find(QStringLiteral("playerPages"));
        const QList<QQuickItem *> holders = pages ? pages->childItems() : QList<QQuickItem *>();
        for (QQuickItem *holder : holders)
            if (holder->isVisible() && holder->property("isSelected").toBool())
                return qvariant_cast<QQuickItem *>(holder->property("screen"));
        return nullptr;
    }

    // What has the keys, and whether `item` lies in `under`.
    QQuickItem *keys() const { return m_scene->window().activeFocusItem(); }
    static bool inside(const QQuickItem *item, const QQuickItem *under)
    {
        return ShellScene::holds(under, item);
    }
    static bool ringShown(const QQuickItem *control) { return ShellScene::ringShown(control); }
    // Tab until `target` has the keys; false after twenty presses.
    bool tabTo(QQuickItem *target)
    {
        for (int press = 0; press < 20 && keys() != target; ++press)
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        return keys() == target;
    }
    bool activate()
    {
        m_scene->window().requestActivate();
        return QTest::qWaitForWindowActive(&m_scene->window());
    }

    static bool settled(ContainerViewModel &vm)
    {
        return QTest::qWaitFor([&] { return !vm.isBusy() && !vm.isLoading(); }, replyTimeoutMs);
    }

    // The player screen as the host opens it, on course 101's first unit at its second item (the
    // unit read into `unit`); null when the course or the unit could not be read.
    QQuickItem *showPlayerScreen(std::optional<PrimaryDetail> *unit, bool overlay)
    {
        const std::optional<CourseDetail> detail = fetchRecord<CourseDetail>(API::getCourseDetail(101));
        if (!detail)
            return nullptr;
        *unit = fetchRecord<PrimaryDetail>(API::getCoursePrimary(101, detail->structurePrimaryList.at(0).id));
        if (!*unit)
            return nullptr;
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("PlayerScreen"),
                             {{QStringLiteral("coursDetail"), QVariant::fromValue(*detail)},
                              {QStringLiteral("primaryDetail"), QVariant::fromValue(**unit)},
                              {QStringLiteral("primaryIndex"), 0},
                              {QStringLiteral("secondaryIndex"), 1},
                              {QStringLiteral("showOverlay"), overlay}});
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
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        m_screens.setUp();
        m_screens.registerItemPageDoubles();
        m_screens.registerQuestionDouble();
        m_screens.registerCompletionDouble();
    }

    void cleanup()
    {
        m_scene.reset();
        m_vm.reset();
        m_testVM.reset();
        m_screens.tearDown();
        m_app.server.clearFaults();
        // A visit the player reported last must not reach the next test's freshly reset server: its
        // 401 would sign that test's learner out.
        QVERIFY(waitUntilRequestsEnd());
        m_app.endTest();
    }

    // Each item shows its kind's page, handed the player and the item; the hook runs on the page of
    // an item that previous or next made current, never on one the player opened on or jumped to.
    void pagesAndTheirBecameCurrentHook()
    {
        QVERIFY(open(101, 0, 3));
        QVERIFY(settled(*m_vm));
        QCOMPARE(m_vm->pageKind(), int(ScreenKind::test));
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = currentPage()) != nullptr);
        QCOMPARE(page->objectName(), QStringLiteral("pageDouble"));
        QCOMPARE(page->property("secondaryId").toLongLong(), qint64(7004));
        QCOMPARE(qvariant_cast<QObject *>(page->property("vm")), m_vm.get());
        QCOMPARE(qvariant_cast<QObject *>(page->property("testVM")), m_testVM.get());
        QCOMPARE(page->property("becameCurrentCalls").toInt(), 0);

        m_vm->previous();
        QTRY_COMPARE(currentPage()->property("secondaryId").toLongLong(), qint64(7003));
        QCOMPARE(m_vm->pageKind(), int(ScreenKind::testIntro));
        QCOMPARE(currentPage()->property("becameCurrentCalls").toInt(), 1);
        m_vm->next();
        QTRY_COMPARE(currentPage()->property("secondaryId").toLongLong(), qint64(7004));
        QCOMPARE(currentPage()->property("becameCurrentCalls").toInt(), 1);

        m_vm->jumpToUnit(0);
        QTRY_COMPARE(currentPage()->property("secondaryId").toLongLong(), qint64(7001));
        QCOMPARE(currentPage()->property("becameCurrentCalls").toInt(), 0);
        QCOMPARE(m_vm->pageKind(), int(ScreenKind::contents));
    }

    // Next from a content item that asks to be marked completed lands on the test after it, and the
    // test's page is built for it: the road through the confirmation, not only the unit list.
    void nextThroughTheCompletionShowsTheTestsPage()
    {
        QVERIFY(open(104, 0, 1));
        QVERIFY(settled(*m_vm));
        QTRY_COMPARE(currentPage() ? currentPage()->property("secondaryId").toLongLong() : 0, qint64(7012));
        QSignalSpy confirm(m_vm.get(), &ContainerViewModel::completionConfirmationRequested);
        m_vm->next();
        QTRY_COMPARE(confirm.count(), 1);
        m_vm->confirmCompletion(true);
        QVERIFY(settled(*m_vm));
        QTRY_COMPARE(m_vm->secondaryId(), qint64(7013));
        QCOMPARE(m_vm->pageKind(), int(ScreenKind::testIntro));
        QTRY_VERIFY(currentPage() != nullptr);
        QTRY_COMPARE(currentPage()->property("secondaryId").toLongLong(), qint64(7013));
        // The test's page stands where the learner looks, not beside it where the content page was.
        QQuickItem *pages = m_scene->find(QStringLiteral("playerPages"));
        QVERIFY(pages);
        const QRectF shown = currentPage()->mapRectToItem(pages, QRectF(QPointF(), currentPage()->size()));
        QTRY_COMPARE(currentPage()->mapRectToItem(pages, QRectF(QPointF(), currentPage()->size())).x(), 0.0);
        QVERIFY(shown.width() > 0);
    }

    // The question before an item is marked completed is the app's own alert, answered from the
    // keyboard: it opens on Cancel, which leaves the item as it is; Confirm, reached with Tab and
    // pressed with Return, marks it and moves on. Its answers are the app's, not desktop buttons.
    void theCompletionQuestionIsTheAppsAlert()
    {
        QVERIFY(open(104, 0, 1));
        QVERIFY(settled(*m_vm));
        QVERIFY(activate());
        QTRY_COMPARE(currentPage() ? currentPage()->property("secondaryId").toLongLong() : 0, qint64(7012));
        QSignalSpy confirm(m_vm.get(), &ContainerViewModel::completionConfirmationRequested);
        m_vm->next();
        QTRY_COMPARE(confirm.count(), 1);
        QQuickItem *cancel = nullptr;
        QTRY_VERIFY((cancel = m_scene->find(QStringLiteral("courseAlertNo"))) && cancel->isVisible());
        QQuickItem *yes = m_scene->find(QStringLiteral("courseAlertYes"));
        QCOMPARE(cancel->property("text").toString(), qtTrId("cancelBtn"));
        QCOMPARE(yes->property("text").toString(), qtTrId("confirmBtn"));
        QCOMPARE(qobject_cast<QQuickItem *>(cancel->parent()), qobject_cast<QQuickItem *>(yes->parent()));
        QVERIFY(QByteArray(yes->metaObject()->className()).startsWith("AlertButton"));
        QTRY_COMPARE(keys(), cancel);
        QVERIFY(ringShown(cancel));
        // Return on Cancel: nothing is marked, the item stays.
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("courseAlertNo")));
        QVERIFY(settled(*m_vm));
        QCOMPARE(m_vm->secondaryId(), qint64(7012));

        m_vm->next();
        QTRY_COMPARE(confirm.count(), 2);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseAlertNo")));
        QTRY_COMPARE(keys(), m_scene->find(QStringLiteral("courseAlertNo")));
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTRY_COMPARE(keys(), m_scene->find(QStringLiteral("courseAlertYes")));
        QVERIFY(ringShown(keys()));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(settled(*m_vm));
        QTRY_COMPARE(m_vm->secondaryId(), qint64(7013));
    }

    // The bottom row on a test item, in every language: the test control, Previous and Next are all
    // on screen, each title inside its button and the window.
    void theBottomRowFitsTheWindow_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<int>("secondaryIndex");
        QTest::addColumn<QString>("control");
        for (const auto &[name, language] :
             {std::pair{"English", SelectedLanguage::english},
              std::pair{"Spanish", SelectedLanguage::spanish}, std::pair{"Hindi", SelectedLanguage::hindi}}) {
            QTest::addRow("%s, retake", name) << language << 1 << "retakeTest";
            QTest::addRow("%s, continue", name) << language << 2 << "continueTest";
        }
    }

    void theBottomRowFitsTheWindow()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(int, secondaryIndex);
        QFETCH(QString, control);
        LocalizationManager::shared().setLanguage(language);
        const auto english =
            qScopeGuard([] { LocalizationManager::shared().setLanguage(SelectedLanguage::english); });
        QVERIFY(open(101, 0, secondaryIndex));
        QVERIFY(settled(*m_vm));
        QCOMPARE(m_vm->testControlKey(), control);
        QQuickItem *bar = m_scene->find(QStringLiteral("playerControlBar"));
        QVERIFY(bar);
        QTRY_VERIFY(bar->height() > 0);
        for (const QString &name : {QStringLiteral("previousButton"), QStringLiteral("testControlButton"),
                                    QStringLiteral("nextButton")}) {
            QQuickItem *button = ShellScene::find(bar, name);
            QVERIFY2(button && button->isVisible(), qPrintable(name));
            QVERIFY2(button->width() > 0, qPrintable(name));
            // Each title is inside its own button.
            QQuickItem *title = ShellScene::find(button, QStringLiteral("title"));
            QVERIFY2(title, qPrintable(name));
            const QRectF outer = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            const QRectF inner = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
            QVERIFY2(outer.contains(inner), qPrintable(QStringLiteral("%1: %2,%3 %4x%5 in %6,%7 %8x%9")
                                                           .arg(name)
                                                           .arg(inner.x())
                                                           .arg(inner.y())
                                                           .arg(inner.width())
                                                           .arg(inner.height())
                                                           .arg(outer.x())
                                                           .arg(outer.y())
                                                           .arg(outer.width())
                                                           .arg(outer.height())));
            QVERIFY2(title->property("text").toString() ==
                         localized(name == QLatin1String("previousButton") ? QStringLiteral("previousItem")
                                   : name == QLatin1String("nextButton")   ? QStringLiteral("nextItem")
                                                                           : control),
                     qPrintable(name));
        }
        const QStringList past = ShellScene::pastTheEdge(bar, m_scene->window().width());
        QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1Char('\n'))));
    }

    // Every road into an item shows what the item shows: opened from the unit list, from the resume
    // page (the course detail's copy of the unit), and the drip lock's jump to the open item.
    void everyRoadShowsTheItemsMaterials_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<qint64>("courseId");
        QTest::addColumn<int>("secondaryIndex");
        QTest::addColumn<qint64>("item");
        QTest::newRow("the unit list") << "list" << qint64(104) << 0 << qint64(7011);
        QTest::newRow("the resume page") << "resume" << qint64(104) << 0 << qint64(7011);
        QTest::newRow("the resume page, a copy without materials")
            << "resume-bare" << qint64(104) << 0 << qint64(7011);
        QTest::newRow("the jump from a locked item") << "jump" << qint64(101) << 1 << qint64(7001);
        QTest::newRow("the jump, in a copy without materials")
            << "jump-bare" << qint64(101) << 1 << qint64(7001);
    }

    void everyRoadShowsTheItemsMaterials()
    {
        QFETCH(QString, road);
        QFETCH(qint64, courseId);
        QFETCH(int, secondaryIndex);
        QFETCH(qint64, item);
        ContentPages::registerContentsPage(m_screens.registry());
        const std::optional<CourseDetail> outline = fetchRecord<CourseDetail>(API::getCourseDetail(courseId));
        QVERIFY(outline);
        const qint64 unitId = outline->structurePrimaryList.at(0).id;
        std::optional<PrimaryDetail> unit;
        CourseDetail detail = *outline;
        const bool bare = road.endsWith(QLatin1String("-bare"));
        if (road.startsWith(QLatin1String("resume")) || bare) {
            // The course structure's copy of the unit, as the resume page hands it over; a structure
            // may list the items without their materials.
            detail = *fetchRecord<CourseDetail>(API::getCourseDetail(courseId, CourseDetailQuery{unitId}));
            Primary &held = detail.structurePrimaryList[0];
            if (bare)
                for (Secondary &each : *held.secondary)
                    if (each.content)
                        each.content->materials.clear();
            unit = PrimaryDetail{true, held.id, held.name, held.isAvailable, *held.secondary};
        } else {
            unit = fetchRecord<PrimaryDetail>(API::getCoursePrimary(courseId, unitId));
        }
        // The unit list hands the player the drip position; without dripping it is the first item.
        m_vm = std::make_unique<ContainerViewModel>(
            unit, detail, secondaryIndex, 0, false, false, 0,
            road.startsWith(QLatin1String("jump")) ? std::optional<int>(0) : std::nullopt,
            std::optional<qint64>(0), std::optional<int>(0));
        m_vm->setTimeTrackerManager(m_screens.tracker());
        m_testVM.reset();
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("ContainerView"),
                              {{QStringLiteral("vm"), QVariant::fromValue(m_vm.get())}}));
        QVERIFY(settled(*m_vm));
        if (road.startsWith(QLatin1String("jump"))) {
            QVERIFY(m_vm->hasOpenItem());
            if (m_vm->secondaryId() != item)
                m_vm->jumpToOpenItem();
            QVERIFY(settled(*m_vm));
        }
        QCOMPARE(m_vm->secondaryId(), item);
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = currentPage()) != nullptr);
        QCOMPARE(page->objectName(), QStringLiteral("contentsView"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("material_0")), replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("material_0"))->height() > 0, replyTimeoutMs);
        // A copy without the materials was loaded whole from the server, once.
        int unitLoads = 0;
        for (const LoggedRequest &request : m_app.server.requests())
            unitLoads += request.route == QLatin1String("getCoursePrimary") ? 1 : 0;
        if (bare)
            QVERIFY(unitLoads >= 1);
    }

    // With the server away, an item whose unit must be loaded shows the translated failure with a way
    // to try again; tried again with the server back, it shows its material.
    void aFailedUnitLoadSaysWhyAndRetries()
    {
        ContentPages::registerContentsPage(m_screens.registry());
        CourseDetail detail = *fetchRecord<CourseDetail>(API::getCourseDetail(104, CourseDetailQuery{3005}));
        Primary &held = detail.structurePrimaryList[0];
        for (Secondary &each : *held.secondary)
            if (each.content)
                each.content->materials.clear();
        const PrimaryDetail unit{true, held.id, held.name, held.isAvailable, *held.secondary};
        QVERIFY(m_app.server.addFault(DemoFault::droppedConnection(QStringLiteral("getCoursePrimary"))));
        m_vm = std::make_unique<ContainerViewModel>(unit, detail, 0, 0);
        m_vm->setTimeTrackerManager(m_screens.tracker());
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("ContainerView"),
                              {{QStringLiteral("vm"), QVariant::fromValue(m_vm.get())}}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_vm->unitLoadFailure().isEmpty(), replyTimeoutMs);
        QVERIFY2(!m_vm->hasSecondary() && !m_vm->isLoading(), qPrintable(m_vm->secondaryName()));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("unitLoadFailure")));
        QQuickItem *failure = m_scene->find(QStringLiteral("unitLoadFailure"));
        QCOMPARE(ShellScene::find(failure, QStringLiteral("heading"))->property("text").toString(),
                 qtTrId("noNetwork"));

        m_app.server.clearFaults();
        QMetaObject::invokeMethod(failure, "action");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("material_0")), replyTimeoutMs);
        QCOMPARE(m_vm->secondaryId(), qint64(7011));
        QVERIFY(!m_scene->shown(QStringLiteral("unitLoadFailure")));
    }

    // Start on a test item pushes the question screen once the engine has the attempt; the engine's
    // navigate turning false pops it, and so does the screen's own dismissal.
    void startPushesTheQuestionScreen()
    {
        QVERIFY(open(101, 0, 2));
        QVERIFY(settled(*m_vm));
        QQuickItem *control = m_scene->find(QStringLiteral("testControlButton"));
        QVERIFY(control);
        QCOMPARE(m_vm->testControlKey(), QStringLiteral("continueTest"));
        QVERIFY(control->isVisible());
        QQuickItem *stack = m_scene->find(QStringLiteral("playerStack"));
        QCOMPARE(stack->property("depth").toInt(), 1);

        QMetaObject::invokeMethod(control, "action");
        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 2, replyTimeoutMs);
        QQuickItem *question = nullptr;
        QTRY_VERIFY((question = m_scene->find(QStringLiteral("questionDouble"))) != nullptr);
        QCOMPARE(question->property("secondaryId").toLongLong(), qint64(7003));
        QCOMPARE(question->property("timeRemaning").toLongLong(), m_vm->timeRemaning());
        QVERIFY(question->property("navigate").toBool());
        QVERIFY(qvariant_cast<QObject *>(question->property("questionSets")));

        emit m_testVM->navigate(false);
        QTRY_COMPARE(stack->property("depth").toInt(), 1);

        emit m_testVM->navigate(true);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        // Raised again while shown: pushed once.
        emit m_testVM->navigate(true);
        QCOMPARE(stack->property("depth").toInt(), 2);
        QTRY_VERIFY((question = m_scene->find(QStringLiteral("questionDouble"))) != nullptr);
        QMetaObject::invokeMethod(question, "dismissRequested");
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QVERIFY(!m_scene->item()->property("navigate").toBool());
    }

    // A retake started and left (the question screen closed, or the app killed) is offered to be
    // continued when the course is opened again, and continuing it loads that attempt: the last
    // attempt is not lost to a retake the server would refuse.
    void aRetakeLeftOpenIsContinuedNextTime()
    {
        // Test 901: Ana has submitted two of its three attempts.
        QVERIFY(open(101, 0, 1));
        QVERIFY(settled(*m_vm));
        QCOMPARE(m_vm->testControlKey(), QStringLiteral("retakeTest"));
        QMetaObject::invokeMethod(m_scene->find(QStringLiteral("testControlButton")), "action");
        QQuickItem *stack = m_scene->find(QStringLiteral("playerStack"));
        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 2, replyTimeoutMs);
        const qint64 retake = m_testVM->testInfo()->attemptId;
        m_scene.reset();
        m_vm.reset();
        m_testVM.reset();

        QVERIFY(open(101, 0, 1));
        QVERIFY(settled(*m_vm));
        QCOMPARE(m_vm->testControlKey(), QStringLiteral("continueTest"));
        QVERIFY(m_app.server.clearRequests());
        QMetaObject::invokeMethod(m_scene->find(QStringLiteral("testControlButton")), "action");
        stack = m_scene->find(QStringLiteral("playerStack"));
        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 2, replyTimeoutMs);
        QCOMPARE(m_testVM->testInfo()->attemptId, retake);
        QVERIFY(m_app.server.requestsTo(QStringLiteral("newTest")).isEmpty());
        QVERIFY(!m_scene->shown(QStringLiteral("playerError")));
    }

    // A start the server refuses, or that cannot reach it, says why on the player in the learner's
    // language; no question screen is pushed.
    void aRefusedStartSaysWhy_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<QString>("key");
        QTest::newRow("no attempts left")
            << DemoFault::forcedStatus(QStringLiteral("newTest"), 422) << "noAttemptsLeft";
        QTest::newRow("another refusal")
            << DemoFault::forcedStatus(QStringLiteral("newTest"), 403) << "testCannotBeOpened";
        QTest::newRow("a server fault")
            << DemoFault::forcedStatus(QStringLiteral("newTest"), 500) << "somethingWentWrong";
        QTest::newRow("no connection")
            << DemoFault::droppedConnection(QStringLiteral("newTest")) << "noNetwork";
    }

    void aRefusedStartSaysWhy()
    {
        QFETCH(DemoFault, fault);
        QFETCH(QString, key);
        // Test 901: Ana has submitted two of its three attempts.
        QVERIFY(open(101, 0, 1));
        QVERIFY(settled(*m_vm));
        QCOMPARE(m_vm->testControlKey(), QStringLiteral("retakeTest"));
        QVERIFY(m_app.server.addFault(fault));
        QQuickItem *control = m_scene->find(QStringLiteral("testControlButton"));
        QVERIFY(control && control->isVisible());
        QMetaObject::invokeMethod(control, "action");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("playerError")), replyTimeoutMs);
        QCOMPARE(ShellScene::find(m_scene->find(QStringLiteral("playerError")), QStringLiteral("toastText"))
                     ->property("text")
                     .toString(),
                 qtTrId(key.toLatin1().constData()));
        QCOMPARE(m_scene->find(QStringLiteral("playerStack"))->property("depth").toInt(), 1);
        QVERIFY(!m_testVM->isLoading());
    }

    // The completion page shows for the completion the server sent, not for the starting record.
    void completionPageOnlyForACompletedCourse()
    {
        QVERIFY(open(121, 0, 1));
        QVERIFY(settled(*m_vm));
        QVERIFY(!m_scene->shown(QStringLiteral("completionDouble")));
        m_scene->item()->setProperty("showCompletionScreen", true);
        QVERIFY(!m_scene->shown(QStringLiteral("completionDouble")));
        m_scene->item()->setProperty("showCompletionScreen", false);

        QQuickItem *next = m_scene->find(QStringLiteral("nextButton"));
        QVERIFY(next);
        QMetaObject::invokeMethod(next, "action");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("completionDouble")), replyTimeoutMs);
        QVERIFY(m_scene->item()->property("showCompletionScreen").toBool());
        // The player beneath the page takes no keys.
        QVERIFY(activate());
        QQuickItem *stack = m_scene->find(QStringLiteral("playerStack"));
        for (int press = 0; press < 6; ++press) {
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
            QVERIFY2(!inside(keys(), stack), qPrintable(keys()->objectName()));
        }
    }

    // A locked item shows the drip lock page in place of its page; its button goes to the open item.
    // The scrubbing explanation shows while the flag is up, and closing it clears the flag.
    void lockedItemAndScrubbingExplanation()
    {
        QVERIFY(open(104, 0, 3));
        QVERIFY(settled(*m_vm));
        QCOMPARE(m_vm->secondaryId(), qint64(7014));
        QVERIFY(m_vm->isSecondaryLocked());
        auto *lock = qobject_cast<QQuickItem *>(
            qvariant_cast<QObject *>(m_scene->find(QStringLiteral("dripLockHolder"))->property("item")));
        QVERIFY(lock);
        QVERIFY(lock->isVisible());
        QVERIFY(lock->property("canGoToOpenItem").toBool());
        QMetaObject::invokeMethod(lock, "openItemRequested");
        QTRY_COMPARE(m_vm->secondaryId(), qint64(7012));
        QVERIFY(!m_vm->isSecondaryLocked());
        QVERIFY(!m_scene->find(QStringLiteral("dripLockHolder"))->property("item").value<QObject *>());

        QQuickItem *scrubbing = m_scene->find(QStringLiteral("scrubbingHolder"));
        QVERIFY(!scrubbing->property("item").value<QObject *>());
        m_scene->item()->setProperty("showScrubbingAlert", true);
        QObject *banner = nullptr;
        QTRY_VERIFY((banner = scrubbing->property("item").value<QObject *>()) != nullptr);
        banner->setProperty("lockTapped", false);
        QVERIFY(!m_scene->item()->property("showScrubbingAlert").toBool());

        // From the keyboard: its close mark is a Tab stop with a ring, and Space closes it.
        m_scene->item()->setProperty("showScrubbingAlert", true);
        QTRY_VERIFY((banner = scrubbing->property("item").value<QObject *>()) != nullptr);
        QVERIFY(activate());
        QQuickItem *close =
            ShellScene::find(qobject_cast<QQuickItem *>(banner), QStringLiteral("closeButton"));
        QVERIFY(close);
        QVERIFY(tabTo(close));
        QVERIFY(ringShown(close));
        QCOMPARE(close->property("accessibleName").toString(), qtTrId("close"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        QTRY_VERIFY(!m_scene->item()->property("showScrubbingAlert").toBool());
    }

    // Back: the opener's flags are cleared, the course list is told not to reload, and the player
    // asks to be closed.
    void backClosesThePlayer()
    {
        QVERIFY(open(101, 0, 0));
        ZvUserDefault<bool> reload(false, StoredKeys::disableCourseListReload());
        reload.setWrappedValue(false);
        QSignalSpy closing(m_scene->item(), SIGNAL(closeRequested()));
        QSignalSpy dismissing(m_scene->item(), SIGNAL(dismissRequested()));
        QQuickItem *back = m_scene->find(QStringLiteral("playerBackButton"));
        QVERIFY(back);
        QMetaObject::invokeMethod(back, "tapped");
        QCOMPARE(closing.count(), 1);
        QCOMPARE(dismissing.count(), 1);
        QVERIFY(!m_scene->item()->property("showOverlay").toBool());
        QVERIFY(!m_scene->item()->property("isActiveFromFeed").toBool());
        QVERIFY(reload.wrappedValue());
    }

    // The player as the host opens it from arguments: its view model is made from the course, the
    // unit and the position; a screen given no course closes again; back closes the screen.
    void theHostOpensThePlayerFromArguments()
    {
        std::optional<PrimaryDetail> unit;
        QQuickItem *screen = showPlayerScreen(&unit, true);
        QVERIFY(screen);
        QQuickItem *player = m_scene->find(QStringLiteral("playerLoader"));
        QVERIFY(player && player->property("active").toBool());
        QObject *view = qvariant_cast<QObject *>(player->property("item"));
        QVERIFY(view);
        auto *vm = qvariant_cast<ContainerViewModel *>(view->property("vm"));
        QVERIFY(vm);
        QVERIFY(settled(*vm));
        QCOMPARE(vm->secondary()->structureSecondaryId, unit->secondaries.at(1).structureSecondaryId);
        QSignalSpy dismissing(screen, SIGNAL(dismissRequested()));
        QMetaObject::invokeMethod(m_scene->find(QStringLiteral("playerBackButton")), "tapped");
        QCOMPARE(dismissing.count(), 1);

        m_scene = std::make_unique<ShellScene>();
        screen = m_scene->show(QStringLiteral("PlayerScreen"), {{QStringLiteral("primaryIndex"), 0}});
        QVERIFY(screen);
        QSignalSpy closing(screen, SIGNAL(dismissRequested()));
        QVERIFY(closing.wait(replyTimeoutMs));
        QVERIFY(!m_scene->find(QStringLiteral("playerLoader"))->property("active").toBool());
    }

    // The keys that reach the player's screen as it opens go on to the player's own page: Escape,
    // with no Tab first, is the player's back.
    void theKeysGoOnToThePlayersPage()
    {
        std::optional<PrimaryDetail> unit;
        QQuickItem *screen = showPlayerScreen(&unit, false);
        QVERIFY(screen);
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QQuickItem *player = m_scene->find(QStringLiteral("playerLoader"));
        QVERIFY(player && player->property("active").toBool());
        auto *vm = qvariant_cast<ContainerViewModel *>(
            qvariant_cast<QObject *>(player->property("item"))->property("vm"));
        QVERIFY(vm && settled(*vm));
        screen->forceActiveFocus(Qt::OtherFocusReason);
        QQuickItem *stack = m_scene->find(QStringLiteral("playerStack"));
        QVERIFY(stack);
        QTRY_VERIFY2(ShellScene::holds(stack, m_scene->window().activeFocusItem()),
                     qPrintable(m_scene->window().activeFocusItem()
                                    ? m_scene->window().activeFocusItem()->metaObject()->className()
                                    : "nothing"));
        QSignalSpy dismissing(screen, SIGNAL(dismissRequested()));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(dismissing.count(), 1);
    }
};

VELMORA_TEST_WEB_MAIN(TestContainerView)
#include "tst_ContainerView.moc"
