#include "../shell/ShellScene.h"
#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/RootRebuilder.h"
#include "course/AllCoursesDetailViewModel.h"
#include "course/Course.h"
#include "course/CourseDetailViewModel.h"
#include "course/CoursePages.h"
#include "course/MyCourseDetailViewModel.h"
#include "course/PrimaryLearnList.h"
#include "course/SelfPacedMainViewModel.h"
#include "learningpath/LearningPathPages.h"
#include "player/PlayerPages.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

QUrl data(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

} // namespace

// The self-paced course entry end to end against the demo server, through the real QML, opened as the
// course destination of the screen registry: enrolment switches the view in place, the learn tab
// re-opens the unit visited last, items open the player or the lock toast, un-enrolment brings the
// course before enrolment back, the permission gate sends nothing, status pages have a way back, a
// course of an assignment push rebuilds the root, and a tag chip opens the topic page.
class TestCourseEntryEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;

    // The course destination, as the host opens it for a push or a link.
    QQuickItem *open(qint64 courseId)
    {
        Course course = Course::sample();
        course.id = courseId;
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader =
            m_scene->show(QStringLiteral("ScreenLoader"),
                          {{QStringLiteral("kind"), int(ScreenKind::selfPacedMain)},
                           {QStringLiteral("identifier"), QString::number(courseId)},
                           {QStringLiteral("arguments"),
                            QVariantMap{{QStringLiteral("selfPacedCourse"), QVariant::fromValue(course)},
                                        {QStringLiteral("isFromFeedBack"), false}}}});
        if (loader)
            loader->setHeight(844);
        return loader;
    }

    template <class T> T *find() const
    {
        return m_scene->item() ? m_scene->item()->findChild<T *>() : nullptr;
    }

    CourseDetailViewModel *courseViewModel() const
    {
        auto *entry = find<SelfPacedMainViewModel>();
        return entry ? entry->viewModel() : nullptr;
    }

    // Signs the learner in and opens the course `courseId` until the item named `ready` shows; the
    // screen's loader, or nullptr.
    QQuickItem *openShowing(qint64 courseId, const QString &ready)
    {
        if (!m_app.signInLearner())
            return nullptr;
        QQuickItem *loader = open(courseId);
        if (!loader || !QTest::qWaitFor([&] { return m_scene->shown(ready); }, replyTimeoutMs))
            return nullptr;
        return loader;
    }

    // Signs the learner in, opens the enrolled course 104 in the active window and opens its first
    // item with Return on its row; the player, or nullptr.
    QQuickItem *openPlayerFromTheKeyboard()
    {
        PlayerPages::registerPlayer(*m_registry);
        if (!m_app.signInLearner() || !open(104) ||
            !QTest::qWaitFor([this] { return learnList() && learnList()->hasPrimaryDetail(); },
                             replyTimeoutMs))
            return nullptr;
        QQuickWindow &window = m_scene->window();
        window.requestActivate();
        if (!QTest::qWaitForWindowActive(&window) || !tabTo(QStringLiteral("item0")))
            return nullptr;
        QTest::keyClick(&window, Qt::Key_Return);
        if (!QTest::qWaitFor([this] { return m_scene->shown(QStringLiteral("containerView")); },
                             replyTimeoutMs))
            return nullptr;
        return m_scene->find(QStringLiteral("containerView"));
    }

    // Signs the learner in and opens the enrolled course `courseId` on its about tab, with its
    // un-enrol control shown; the tab's rules, or nullptr.
    QObject *openEnrolledAbout(qint64 courseId)
    {
        if (!openShowing(courseId, QStringLiteral("myCourseDetail")))
            return nullptr;
        courseViewModel()->setSelectedMyCourseDetailCategory(MyCourseDetailCategory::about);
        if (!QTest::qWaitFor([this] { return m_scene->shown(QStringLiteral("unenrollButton")); },
                             replyTimeoutMs))
            return nullptr;
        return m_scene->find(QStringLiteral("aboutPage"))->property("about").value<QObject *>();
    }

    // The object name of what has the keys, and whether it wears its focus ring.
    QString focusedName() const
    {
        const QQuickItem *focused = m_scene->window().activeFocusItem();
        return focused ? focused->objectName() : QString();
    }
    // The focus ring placed in `item`, or nullptr.
    static QQuickItem *focusRingOf(const QQuickItem *item)
    {
        if (item)
            for (QQuickItem *child : item->childItems())
                if (QByteArray(child->metaObject()->className()).startsWith("FocusRing"))
                    return child;
        return nullptr;
    }
    bool focusRingShown() const
    {
        const QQuickItem *ring = focusRingOf(m_scene->window().activeFocusItem());
        return ring && ring->isVisible();
    }
    // Tab until `name` has the keys, each press moving them on; false after twelve presses.
    bool tabTo(const QString &name)
    {
        for (int press = 0; press < 12 && focusedName() != name; ++press) {
            const QQuickItem *before = m_scene->window().activeFocusItem();
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
            if (!QTest::qWaitFor([&] { return m_scene->window().activeFocusItem() != before; }, 5000))
                return false;
        }
        return focusedName() == name;
    }

    // The enrolled view's unit list.
    PrimaryLearnList *learnList() const
    {
        QQuickItem *page = m_scene->find(QStringLiteral("learnPage"));
        return page ? page->findChild<PrimaryLearnList *>() : nullptr;
    }

    void click(const QString &name)
    {
        QQuickItem *item = m_scene->find(name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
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
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        CoursePages::registerEntry(*m_registry);
        m_registry->registerKind(ScreenKind::container, data(QStringLiteral("CoursePlayerDouble.qml")),
                                 {QStringLiteral("primaryDetail"), QStringLiteral("coursDetail"),
                                  QStringLiteral("primaryIndex"), QStringLiteral("secondaryIndex"),
                                  QStringLiteral("latestUnitIndex"), QStringLiteral("leastOpenPrimaryIndex"),
                                  QStringLiteral("leastOpenPrimaryId"),
                                  QStringLiteral("leastOpenSecondaryIndex")});
        m_registry->registerKind(ScreenKind::topicLandingMainContent,
                                 data(QStringLiteral("TopicPageDouble.qml")), {QStringLiteral("tagTitle")});
        AppState::shared().setCourse(std::nullopt);
        AppState::shared().setFromPush(std::nullopt);
        AppState::shared().setFromCopyLink(false);
    }

    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.endTest();
    }

    // Not enrolled: the course before enrolment; the enrol button enrols, and the same screen shows the
    // enrolled course once the detail has loaded again.
    // Tapped, or reached with Tab and pressed with Return; the back control is on the Tab path too,
    // each with its ring.
    void enrolmentSwitchesInPlace_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("tapped") << false;
        QTest::newRow("from the keyboard") << true;
    }
    void enrolmentSwitchesInPlace()
    {
        QFETCH(bool, keyboard);
        QVERIFY(m_app.signInLearner());
        QVERIFY(open(116));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("enrollButton")), replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("myCourseDetail")));
        CourseDetailViewModel *const viewModel = courseViewModel();
        if (keyboard) {
            // The back control comes first, as it does on screen; the strip at the bottom comes after.
            m_scene->window().requestActivate();
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
            QTRY_COMPARE(focusedName(), QStringLiteral("courseBackButton"));
            QVERIFY(focusRingShown());
            QVERIFY(tabTo(QStringLiteral("enrollButton")));
            QVERIFY(focusRingShown());
            // The ring lies on the strip, so it must not wear the strip's colour.
            QQuickItem *strip = m_scene->find(QStringLiteral("enrollButton"));
            QQuickItem *ring = focusRingOf(strip);
            QVERIFY(ring);
            QVERIFY(ring->property("border").value<QObject *>()->property("color").value<QColor>() !=
                    strip->property("color").value<QColor>());
            QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        } else {
            click(QStringLiteral("enrollButton"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("myCourseDetail")), replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("allCoursesDetail")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("selfEnroll")).size(), 1);
        QCOMPARE(courseViewModel(), viewModel);
    }

    // An enrolment lost on the way is tried again after a pause; when the connection comes back
    // before the last try, the enrolled view comes, not an endless loading animation.
    void anEnrolmentTriedAgainEndsEnrolled()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(open(116));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("enrollButton")), replyTimeoutMs);
        QVERIFY(m_app.server.addFault(DemoFault::droppedConnection(QStringLiteral("selfEnroll"))));
        click(QStringLiteral("enrollButton"));
        // The first try is lost; the screen waits on the loading animation for the next.
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("courseLoading")), replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.server.requestsTo(QStringLiteral("selfEnroll")).isEmpty(),
                                 replyTimeoutMs);
        QVERIFY(m_app.server.clearFaults());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("myCourseDetail")), 3 * replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("courseLoading")));
    }

    // The learning-path notice of an enrolled course opens the path it names, through the registry as
    // the path screen declares it: the course's learning-path view model is lent, never handed as an
    // argument the kind does not take (the open was refused: "This learning path has been deleted").
    void thePathNoticeOpensItsPath()
    {
        LearningPathPages::registerPathScreens(*m_registry);
        QVERIFY(m_app.signInLearner());
        QVERIFY(open(101));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathSection")), replyTimeoutMs);
        QQuickItem *section = m_scene->find(QStringLiteral("learningPathSection"));
        QQuickItem *row = ShellScene::find(section, QStringLiteral("rowButton"));
        QTRY_VERIFY(row && row->isVisible());
        QVERIFY(m_app.server.clearRequests());
        const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
        QQuickItem *screen = nullptr;
        QTRY_VERIFY((screen = m_scene->find(QStringLiteral("learningPathScreen"))) != nullptr);
        QVERIFY(!screen->property("refused").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathEnrolledView")) ||
                                     m_scene->shown(QStringLiteral("learningPathDetailPage")),
                                 replyTimeoutMs);
        QVERIFY(!m_scene->find(QStringLiteral("pathDeleted")));
        const QList<LoggedRequest> asked = m_app.server.requestsTo(QStringLiteral("learningPathPreview"));
        QVERIFY(!asked.isEmpty());
        QVERIFY2(asked.first().path.contains(QStringLiteral("/learning-path/51/")),
                 qPrintable(asked.first().path));
    }

    // The learning-path notice opened from the keyboard: Return on its row opens the path over the
    // course, and the path has the keys: Tab walks the path's own controls, each wearing its ring, and
    // never the course beneath it. Escape closes the path and gives the keys back to the notice.
    void theKeysGoWithThePathOpenedFromTheKeyboard()
    {
        LearningPathPages::registerPathScreens(*m_registry);
        QVERIFY(m_app.signInLearner());
        QVERIFY(open(101));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathSection")), replyTimeoutMs);
        QQuickWindow &window = m_scene->window();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(tabTo(QStringLiteral("rowButton")));
        QVERIFY(ShellScene::holds(m_scene->find(QStringLiteral("learningPathSection")),
                                  window.activeFocusItem()));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathEnrolledView")) ||
                                     m_scene->shown(QStringLiteral("learningPathDetailPage")),
                                 replyTimeoutMs);
        QQuickItem *path = m_scene->find(QStringLiteral("learningPathScreen"));
        QVERIFY(path);
        QTRY_VERIFY(ShellScene::holds(path, window.activeFocusItem()));
        QStringList stops;
        for (int press = 0; press < 6; ++press) {
            const QQuickItem *before = window.activeFocusItem();
            QTest::keyClick(&window, Qt::Key_Tab);
            QVERIFY(QTest::qWaitFor([&] { return window.activeFocusItem() != before; }, 5000));
            QQuickItem *at = window.activeFocusItem();
            QVERIFY2(ShellScene::holds(path, at),
                     qPrintable(at ? at->objectName() : QStringLiteral("nothing")));
            QVERIFY2(ShellScene::ringShown(at), qPrintable(at->objectName()));
            stops.append(at->objectName());
        }
        // Escape is the path's back: it closes the path, not the course.
        const QPointer<QQuickItem> unitBefore = m_scene->find(QStringLiteral("unit0"));
        QVERIFY(unitBefore);
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->find(QStringLiteral("learningPathScreen")), replyTimeoutMs);
        QVERIFY(m_scene->shown(QStringLiteral("myCourseDetail")));
        // The course loads again once the path closes; its unit rows are made anew, and the keys stay
        // with the notice's row, wearing its ring.
        QTRY_VERIFY_WITH_TIMEOUT(!unitBefore || m_scene->find(QStringLiteral("unit0")) != unitBefore,
                                 replyTimeoutMs);
        QTRY_VERIFY2(
            ShellScene::holds(m_scene->find(QStringLiteral("learningPathSection")), window.activeFocusItem()),
            qPrintable(focusedName()));
        QVERIFY(focusRingShown());
    }

    // The learn tab re-opens the unit visited last and lists its items.
    void learnTabReopensLastVisitedUnit()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(open(101));
        QTRY_VERIFY_WITH_TIMEOUT(learnList() != nullptr, replyTimeoutMs);
        CourseDetailViewModel *viewModel = courseViewModel();
        QVERIFY(viewModel);
        const std::optional<CourseDetail> &detail = viewModel->courseDetail();
        QVERIFY(detail && detail->lastVisitedUnit);
        int lastIndex = -1;
        for (int i = 0; i < detail->structurePrimaryList.size(); ++i)
            if (detail->structurePrimaryList.at(i).id ==
                detail->lastVisitedUnit->lastVisitedStructurePrimaryId)
                lastIndex = i;
        QVERIFY(lastIndex >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(viewModel->selectedPrimaryIndex(), lastIndex, replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(learnList()->hasPrimaryDetail(), replyTimeoutMs);
    }

    // An open item opens the player with the unit, the course, the indices and the drip position of
    // the detail; closing it loads the course again.
    void openItemOpensPlayer()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(open(104));
        QTRY_VERIFY_WITH_TIMEOUT(learnList() && learnList()->hasPrimaryDetail(), replyTimeoutMs);
        CourseDetailViewModel *viewModel = courseViewModel();
        PrimaryLearnList *list = learnList();
        const int detailRequests = m_app.server.requestsTo(QStringLiteral("getCourseDetail")).size();
        QVERIFY(list->chooseItem(0));
        QVERIFY(list->navigate());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("coursePlayerDouble")), replyTimeoutMs);
        QQuickItem *player = m_scene->find(QStringLiteral("coursePlayerDouble"));
        QCOMPARE(player->property("primaryIndex").toInt(), viewModel->selectedPrimaryIndex());
        QCOMPARE(player->property("secondaryIndex").toInt(), 0);
        QVERIFY(player->property("coursDetail").isValid());
        QVERIFY(player->property("primaryDetail").isValid());
        QCOMPARE(player->property("leastOpenPrimaryIndex").toInt(), viewModel->leastOpenPrimaryIndex());
        QCOMPARE(player->property("leastOpenPrimaryId").toLongLong(), viewModel->leastOpenPrimaryId());
        QCOMPARE(player->property("leastOpenSecondaryIndex").toInt(), viewModel->leastOpenSecondaryIndex());
        // The dripping course's open position is a real one, not the first item of the first unit.
        QVERIFY(viewModel->leastOpenPrimaryId() != 0);
        // The player closes: the entry appears again and loads the detail.
        list->setNavigate(false);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("coursePlayerDouble")));
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("getCourseDetail")).size(),
                                  detailRequests + 1, replyTimeoutMs);
    }

    // An item opened from the keyboard: Return on its row opens the player over the course, and the
    // player has the keys: Tab walks the player's own controls, each wearing its ring, and never the
    // course beneath it. Closing the player gives the keys back to the course, at the item's unit.
    void theKeysGoWithThePlayerOpenedFromTheKeyboard()
    {
        QQuickItem *player = openPlayerFromTheKeyboard();
        QVERIFY(player);
        QQuickWindow &window = m_scene->window();
        QQuickItem *course = m_scene->item();
        const auto within = [](const QQuickItem *item, const QQuickItem *under) {
            return ShellScene::holds(under, item);
        };
        QTRY_VERIFY(!within(window.activeFocusItem(), course));
        QStringList stops;
        for (int press = 0; press < 8; ++press) {
            const QQuickItem *before = window.activeFocusItem();
            QTest::keyClick(&window, Qt::Key_Tab);
            QVERIFY(QTest::qWaitFor([&] { return window.activeFocusItem() != before; }, 5000));
            QQuickItem *at = window.activeFocusItem();
            QVERIFY2(within(at, player), qPrintable(at ? at->objectName() : QStringLiteral("nothing")));
            QVERIFY2(focusRingShown(), qPrintable(at->objectName()));
            stops.append(at->objectName());
        }
        QVERIFY2(stops.contains(QStringLiteral("playerBackButton")),
                 qPrintable(stops.join(QLatin1Char(' '))));
        // Return on the player's back closes it.
        QVERIFY(tabTo(QStringLiteral("playerBackButton")));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->shown(QStringLiteral("containerView")), replyTimeoutMs);
        // The course loads again, which makes its rows anew: the keys stay with the item's unit, on its
        // row's header, wearing its ring.
        QTRY_VERIFY(within(window.activeFocusItem(), m_scene->find(QStringLiteral("unit0"))));
        QTRY_COMPARE(focusedName(), QStringLiteral("unitHeader"));
        QVERIFY(focusRingShown());
    }

    // The screen's way back closes it. Escape is the screen's back from wherever its keys are: the
    // course before and after enrolment asks to close, as its back control would. Restricted and
    // archived courses show their pages, whose way back closes the screen.
    void theWayBackClosesTheScreen_data()
    {
        QTest::addColumn<qint64>("courseId");
        QTest::addColumn<QString>("ready");
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape before enrolment") << qint64(116) << "enrollButton" << true;
        QTest::newRow("Escape enrolled") << qint64(104) << "myCourseDetail" << true;
        QTest::newRow("restricted page") << qint64(106) << "courseRestricted" << false;
        QTest::newRow("archived page") << qint64(105) << "courseArchived" << false;
    }
    void theWayBackClosesTheScreen()
    {
        QFETCH(qint64, courseId);
        QFETCH(QString, ready);
        QFETCH(bool, byEscape);
        QQuickItem *loader = openShowing(courseId, ready);
        QVERIFY(loader);
        QSignalSpy dismissed(loader, SIGNAL(dismissRequested()));
        if (byEscape) {
            QQuickWindow &window = m_scene->window();
            window.requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(&window, Qt::Key_Tab);
            QTRY_VERIFY(ShellScene::holds(m_scene->item(), window.activeFocusItem()));
            QTest::keyClick(&window, Qt::Key_Escape);
        } else {
            QObject *unavailable = m_scene->find(ready)->property("page").value<QObject *>();
            QVERIFY(unavailable);
            QVERIFY(QMetaObject::invokeMethod(unavailable, "goHome"));
        }
        QTRY_COMPARE(dismissed.size(), 1);
    }

    // Escape in the player is its back: the player closes and the course stays.
    void escapeClosesThePlayer()
    {
        QQuickItem *player = openPlayerFromTheKeyboard();
        QVERIFY(player);
        QQuickWindow &window = m_scene->window();
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_VERIFY(ShellScene::holds(player, window.activeFocusItem()));
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->shown(QStringLiteral("containerView")), replyTimeoutMs);
        QVERIFY(m_scene->shown(QStringLiteral("myCourseDetail")));
    }

    // A locked item of a dripping course shows the content-lock toast and opens nothing.
    void lockedItemShowsToast()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(open(104));
        QTRY_VERIFY_WITH_TIMEOUT(learnList() && learnList()->hasPrimaryDetail(), replyTimeoutMs);
        PrimaryLearnList *list = learnList();
        // The last items of the re-opened unit wait behind the first one not completed.
        int locked = -1;
        for (int index = 9; index >= 0 && locked < 0; --index) {
            if (!list->chooseItem(index) && courseViewModel()->showContentLockToast())
                locked = index;
        }
        QVERIFY2(locked >= 0, "no locked item in the re-opened unit");
        QTRY_VERIFY(m_scene->shown(QStringLiteral("contentLockToast")));
        QVERIFY(!m_scene->shown(QStringLiteral("coursePlayerDouble")));
    }

    // Leaving the course from the about tab brings the course before enrolment back.
    void unenrolmentBringsPreEnrolmentBack()
    {
        QObject *about = openEnrolledAbout(120);
        QVERIFY(about);
        QVERIFY(QMetaObject::invokeMethod(about, "unenrollTapped"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseAlertNo")));
        click(QStringLiteral("courseAlertYes"));
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("unEnroll")).size(), 1,
                                  replyTimeoutMs);
        // The un-enrolled notice; its button loads the course again.
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("courseAlertYes")) &&
                                     !m_scene->shown(QStringLiteral("courseAlertNo")),
                                 replyTimeoutMs);
        click(QStringLiteral("courseAlertYes"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("allCoursesDetail")), replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("myCourseDetail")));
    }

    // The enrolled course works from the keyboard: Tab reaches the tabs after the back control, Space
    // on a tab shows its page, and Tab goes on to the about page's un-enrol control, whose Return asks
    // the question; each stop wears its ring.
    void theTabsAndUnenrolWorkFromTheKeyboard()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(open(120));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("myCourseDetail")), replyTimeoutMs);
        QQuickWindow &window = m_scene->window();
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_COMPARE(focusedName(), QStringLiteral("backButton"));
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_COMPARE(focusedName(), QStringLiteral("tab0"));
        QVERIFY(focusRingShown());
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_COMPARE(focusedName(), QStringLiteral("tab1"));
        QVERIFY(focusRingShown());
        QVERIFY(m_scene->shown(QStringLiteral("learnPage")));
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("aboutPage")));
        QCOMPARE(courseViewModel()->selectedMyCourseDetailCategory(), MyCourseDetailCategory::about);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("unenrollButton")), replyTimeoutMs);
        // The description's page passes the keys on once it is in.
        QQuickItem *description = m_scene->find(QStringLiteral("description"));
        QVERIFY(description);
        QTRY_VERIFY_WITH_TIMEOUT(!description->property("measuring").toBool() &&
                                     !description->property("resizing").toBool(),
                                 replyTimeoutMs);
        // On past the last tab and the page's stops (its chips, its description) to the control.
        QVERIFY(tabTo(QStringLiteral("unenrollButton")));
        QVERIFY(focusRingShown());
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseAlertNo")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("unEnroll")).size(), 0);
    }

    // An un-enrolment that gets no answer says so on the screen; the learner stays enrolled, and the
    // same button tries again once the connection is back.
    void aLostUnenrolmentIsToldAndTriesAgain()
    {
        QObject *about = openEnrolledAbout(120);
        QVERIFY(about);
        DemoFault dropped;
        dropped.route = QStringLiteral("unEnroll");
        dropped.drop = true;
        QVERIFY(m_app.server.addFault(dropped));
        QVERIFY(QMetaObject::invokeMethod(about, "unenrollTapped"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseAlertNo")));
        click(QStringLiteral("courseAlertYes"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("unenrolFailedToast")), replyTimeoutMs);
        QQuickItem *toast = m_scene->find(QStringLiteral("unenrolFailedToast"));
        QVERIFY(!toast->property("text").toString().isEmpty());
        QVERIFY(m_scene->shown(QStringLiteral("myCourseDetail")));
        QVERIFY(m_scene->shown(QStringLiteral("unenrollButton")));
        QVERIFY(!m_scene->shown(QStringLiteral("courseAlertYes")));

        // Again, with the connection back: the course is left.
        QVERIFY(m_app.server.clearFaults());
        QVERIFY(QMetaObject::invokeMethod(about, "unenrollTapped"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseAlertNo")));
        click(QStringLiteral("courseAlertYes"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("courseAlertYes")) &&
                                     !m_scene->shown(QStringLiteral("courseAlertNo")),
                                 replyTimeoutMs);
        // The failure of the first try went with the second.
        QCOMPARE(courseViewModel()->unenrolmentFailure(), QString());
        QVERIFY(!m_scene->shown(QStringLiteral("unenrolFailedToast")));
    }

    // A learner whose permission list lacks "self_enroll_courses" gets the enrolment-disabled toast and
    // sends nothing; so does a course that takes no enrolments.
    void enrolmentRefused_data()
    {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<qint64>("courseId");
        QTest::newRow("permission lacking")
            << QStringList{QStringLiteral("browse_courses_all")} << qint64(116);
        QTest::newRow("course unavailable")
            << QStringList{QStringLiteral("self_enroll_courses")} << qint64(117);
    }

    void enrolmentRefused()
    {
        QFETCH(QStringList, permissions);
        QFETCH(qint64, courseId);
        User learner = DemoAppFixture::learner();
        learner.permissions = permissions;
        QVERIFY(m_app.signInLearner(learner));
        QVERIFY(open(courseId));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("enrollButton")), replyTimeoutMs);
        click(QStringLiteral("enrollButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("enrollDisabledToast")));
        QVERIFY(m_app.server.requestsTo(QStringLiteral("selfEnroll")).isEmpty());
        QVERIFY(m_scene->shown(QStringLiteral("allCoursesDetail")));
    }

    // A course from a "course_assigned" push goes back to a rebuilt root, with the target cleared.
    void assignedCourseRebuildsRootOnBack()
    {
        QVERIFY(m_app.signInLearner());
        InstalledCountingRebuilder rebuilder;
        AppState &state = AppState::shared();
        Course course = Course::sample();
        course.id = 116;
        state.setCourse(course);
        state.setFromPush(QStringLiteral("course_assigned"));
        QQuickItem *loader = open(116);
        QVERIFY(loader);
        QSignalSpy dismissed(loader, SIGNAL(dismissRequested()));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("courseBackButton")), replyTimeoutMs);
        click(QStringLiteral("courseBackButton"));
        QTRY_COMPARE(dismissed.size(), 1);
        QCOMPARE(rebuilder.rebuilds, 1);
        QVERIFY(!state.course());
        QVERIFY(!state.fromPush());
    }

    // A tag chip of the about tab opens that tag's topic page through the registry.
    void tagChipOpensTopicPage()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(open(120));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("myCourseDetail")), replyTimeoutMs);
        courseViewModel()->setSelectedMyCourseDetailCategory(MyCourseDetailCategory::about);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("tag0")) != nullptr, replyTimeoutMs);
        QQuickItem *tags = m_scene->find(QStringLiteral("tagChips"));
        QVERIFY(tags);
        const QString first = tags->property("eventTagDatas").toStringList().value(0);
        QVERIFY(!first.isEmpty());
        QVERIFY(QMetaObject::invokeMethod(tags, "open", Q_ARG(QString, first)));
        QCOMPARE(tags->property("openTag").toString(), first);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("topicPageDouble")), replyTimeoutMs);
        QCOMPARE(m_scene->find(QStringLiteral("topicPageDouble"))->property("tagTitle").toString(), first);
    }
};

VELMORA_TEST_WEB_MAIN(TestCourseEntryEndToEnd)
#include "tst_CourseEntryEndToEnd.moc"
