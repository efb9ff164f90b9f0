#include "../shell/ShellScene.h"
#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "base/RootRebuilder.h"
#include "base/User.h"
#include "course/CourseDetailViewModel.h"
#include "feedback/FeedbackPages.h"
#include "ilt/ILTCourses.h"
#include "ilt/ILTEnrolledDetailRules.h"
#include "ilt/ILTPrimaryLearnList.h"
#include "ilt/IltPages.h"
#include "player/PlayerPages.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <memory>

// The enrolled detail of an instructor-led course end to end against the demo server, through the
// real QML from the course's entry: Jonas's class 159 reopens the unit he visited last; an item opens
// the real player, on its drip lock for the item dripping still closes; a closed unit's item says it
// is locked; quick taps show the second unit; a failed unit retries; the keyboard opens a unit and an
// item; un-enrolling asks, sends once and leaves; a learner without the permission is told and
// nothing is sent, and a seeded learner without any permission is told too and refused by the server;
// a completed class's card and a feedback link open the form, and a completed class without a form
// shows no card; back after a copied link rebuilds the root.
class TestIltEnrolledEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<CourseDetailViewModel> m_viewModel;

    // Jonas signed in with `permissions` (none: the server's own user record).
    bool signIn(std::optional<QStringList> permissions = std::nullopt)
    {
        const QString token = m_app.server.signIn(QStringLiteral("jonas.berg@fjordline.example"));
        if (token.isEmpty())
            return false;
        User jonas;
        jonas.firstName = QStringLiteral("Jonas");
        jonas.email = QStringLiteral("jonas.berg@fjordline.example");
        jonas.token = token;
        jonas.permissions = std::move(permissions);
        Auth::setUser(jonas);
        return true;
    }

    // The entry of class `courseId` until its enrolled detail shows.
    QQuickItem *openEntry(qint64 courseId, bool isFromFeedBack = false)
    {
        m_viewModel = std::make_unique<CourseDetailViewModel>(Course::sample());
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *entry = m_scene->show(
            QStringLiteral("ILTMainView"),
            {{QStringLiteral("iltCourse"), QVariant::fromValue(ILTCourses::placeholder(courseId))},
             {QStringLiteral("viewModel"), QVariant::fromValue(m_viewModel.get())},
             {QStringLiteral("isFromFeedBack"), isFromFeedBack}});
        if (!entry)
            return nullptr;
        entry->setHeight(844);
        if (!QTest::qWaitFor([this] { return m_scene->find(QStringLiteral("iltCourseDetailsEnrolled")); },
                             replyTimeoutMs))
            return nullptr;
        return entry;
    }

    QQuickItem *detail() const { return m_scene->find(QStringLiteral("iltCourseDetailsEnrolled")); }
    QObject *rules() const { return detail()->property("rules").value<QObject *>(); }
    // The form a feedback link opens: a popup, a child of the screen but not of its items.
    QObject *cover() const { return detail()->findChild<QObject *>(QStringLiteral("linkFeedbackCover")); }
    ILTPrimaryLearnList *learnList() const
    {
        QQuickItem *page = m_scene->find(QStringLiteral("learnPage"));
        return page ? page->findChild<ILTPrimaryLearnList *>() : nullptr;
    }
    // The item named `name` inside the card of unit `unit`.
    QQuickItem *inUnit(int unit, const QString &name) const
    {
        QQuickItem *card = m_scene->find(QStringLiteral("unit%1").arg(unit));
        return card ? ShellScene::find(card, name) : nullptr;
    }
    bool waitItems(qint64 primaryId) const
    {
        return QTest::qWaitFor(
            [&] {
                ILTPrimaryLearnList *list = learnList();
                return list && list->lowerArea() == ILTPrimaryLearnList::LowerArea::items &&
                       list->primaryDetail() && list->primaryDetail()->structurePrimaryId == primaryId;
            },
            replyTimeoutMs);
    }
    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    int requestsTo(const QString &route)
    {
        int count = 0;
        for (const LoggedRequest &request : m_app.server.requests())
            count += request.route == route ? 1 : 0;
        return count;
    }
    QString focusedName() const
    {
        const QQuickItem *focused = m_scene->window().activeFocusItem();
        return focused ? focused->objectName() : QString();
    }
    bool tabTo(const QString &name)
    {
        for (int press = 0; press < 20 && focusedName() != name; ++press) {
            const QQuickItem *before = m_scene->window().activeFocusItem();
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
            if (!QTest::qWaitFor([&] { return m_scene->window().activeFocusItem() != before; }, 5000))
                return false;
        }
        return focusedName() == name;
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
        IltPages::registerEntry(*m_registry);
        PlayerPages::registerPlayer(*m_registry);
        FeedbackPages::registerFeedback(*m_registry);
        AppState &state = AppState::shared();
        state.setCourse(std::nullopt);
        state.setFromPush(std::nullopt);
        state.setFromCopyLink(false);
        state.setIltCourses(std::nullopt);
    }

    void cleanup()
    {
        m_scene.reset();
        m_viewModel.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        Auth::setUser(std::nullopt);
        m_app.endTest();
    }

    // The entry shows the enrolled detail on its learn tab with the four tabs, and the unit visited
    // last opens by itself with its items, the last visited one emphasised.
    void theLastVisitedUnitReopens()
    {
        QVERIFY(signIn());
        QVERIFY(openEntry(159));
        QCOMPARE(rules()->property("title").toString(), QStringLiteral("Field class 6: pallet handling"));
        QVERIFY(waitItems(3166));
        QCOMPARE(learnList()->selectedPrimaryIndex(), 0);
        QCOMPARE(m_viewModel->selectedSecondaryId(), qint64(71601));
        QTRY_VERIFY(inUnit(0, QStringLiteral("item3")));
        QQuickItem *title = ShellScene::find(inUnit(0, QStringLiteral("item1")), QStringLiteral("itemTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Pallet truck checks"));
        QCOMPARE(qvariant_cast<QFont>(title->property("font")).bold(), true);
        QCOMPARE(ShellScene::find(m_scene->find(QStringLiteral("iltEnrolledTabs")), QStringLiteral("tab3")) !=
                     nullptr,
                 true);
    }

    // An item opens the real player with the instructor-led arguments; the item dripping still closes
    // opens on the drip lock, never its content.
    void anItemOpensThePlayerOnItsDripLock()
    {
        QVERIFY(signIn());
        QVERIFY(openEntry(159));
        QVERIFY(waitItems(3166));
        QTRY_VERIFY(inUnit(0, QStringLiteral("item1")));
        click(inUnit(0, QStringLiteral("item1")));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("containerView")), replyTimeoutMs);
        QQuickItem *player = m_scene->find(QStringLiteral("playerScreen"));
        QVERIFY(player);
        const QVariantMap arguments = player->property("arguments").toMap();
        QCOMPARE(arguments.value(QStringLiteral("isFromILT")), QVariant(true));
        QCOMPARE(arguments.value(QStringLiteral("secondaryIndex")).toInt(), 1);
        QCOMPARE(arguments.value(QStringLiteral("primaryIndex")).toInt(), 0);
        QTRY_VERIFY(m_scene->find(QStringLiteral("dripLockHolder")) &&
                    m_scene->find(QStringLiteral("dripLockHolder"))->property("active").toBool());
    }

    // A closed unit opens on a tap and its items say it is locked; quick taps on two units show the
    // second's items only.
    void aClosedUnitsItemIsLocked()
    {
        QVERIFY(signIn());
        QVERIFY(openEntry(159));
        QVERIFY(waitItems(3166));
        QTRY_VERIFY(inUnit(2, QStringLiteral("unitHeader")));
        click(inUnit(2, QStringLiteral("unitHeader")));
        click(inUnit(1, QStringLiteral("unitHeader")));
        QVERIFY(waitItems(3168));
        QCOMPARE(learnList()->selectedPrimaryIndex(), 1);
        QTRY_VERIFY(inUnit(1, QStringLiteral("item1")));
        QVERIFY(!inUnit(1, QStringLiteral("item2")));
        QVERIFY(
            ShellScene::find(inUnit(1, QStringLiteral("item0")), QStringLiteral("lockIcon"))->isVisible());
        click(inUnit(1, QStringLiteral("item0")));
        QQuickItem *toast = m_scene->find(QStringLiteral("iltLockedToast"));
        QTRY_VERIFY(toast->property("isPresented").toBool());
        QVERIFY(!m_scene->shown(QStringLiteral("containerView")));
    }

    // A unit that failed to load shows its error with a retry, which loads it.
    void aFailedUnitRetries()
    {
        QVERIFY(signIn());
        DemoFault failing = DemoFault::forcedStatus(QStringLiteral("getCoursePrimary"), 500);
        failing.times = 1;
        QVERIFY(m_app.server.addFault(failing));
        QVERIFY(openEntry(159));
        QTRY_VERIFY_WITH_TIMEOUT(inUnit(0, QStringLiteral("unitFailure")), replyTimeoutMs);
        QQuickItem *failure = inUnit(0, QStringLiteral("unitFailure"));
        QQuickItem *retry = ShellScene::find(failure, QStringLiteral("retryButton"));
        QVERIFY(retry && retry->isVisible());
        // The retry button's press.
        QVERIFY(QMetaObject::invokeMethod(failure, "action"));
        QVERIFY(waitItems(3166));
    }

    // Tab reaches a unit's header and Return opens it; Tab reaches an item and Return opens the player.
    void theKeyboardOpensAUnitAndAnItem()
    {
        QVERIFY(signIn());
        QVERIFY(openEntry(159));
        QVERIFY(waitItems(3166));
        QQuickWindow &window = m_scene->window();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Close the open unit from its header, then open the second one.
        QTRY_VERIFY(inUnit(1, QStringLiteral("unitHeader")));
        inUnit(1, QStringLiteral("unitHeader"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(waitItems(3168));
        inUnit(0, QStringLiteral("unitHeader"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(waitItems(3166));
        QVERIFY(tabTo(QStringLiteral("item0")));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("containerView")), replyTimeoutMs);
    }

    // Un-enrolling asks, sends once however often "yes" is pressed, says so, and leaves.
    void unenrollingSendsOnceAndLeaves()
    {
        QVERIFY(signIn(QStringList{QStringLiteral("self_enroll_courses")}));
        QQuickItem *entry = openEntry(112);
        QVERIFY(entry);
        m_viewModel->setCurrentAlert(CurrentAlert::first);
        m_viewModel->setIsAlertPresented(true);
        QVERIFY(rules()->property("alertAsks").toBool());
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(QMetaObject::invokeMethod(rules(), "alertConfirmed"));
        QVERIFY(m_viewModel->isLoadingEnroll());
        m_viewModel->setIsAlertPresented(true);
        QVERIFY(QMetaObject::invokeMethod(rules(), "alertConfirmed"));
        QTRY_VERIFY_WITH_TIMEOUT(m_viewModel->currentAlert() == CurrentAlert::second &&
                                     m_viewModel->isAlertPresented(),
                                 replyTimeoutMs);
        QCOMPARE(requestsTo(QStringLiteral("unEnroll")), 1);
        QCOMPARE(rules()->property("alertMessageKey").toString(), QStringLiteral("unenrolledFromThisCourse"));
        QSignalSpy closed(entry, SIGNAL(dismissRequested()));
        QVERIFY(QMetaObject::invokeMethod(rules(), "alertDismissed"));
        QCOMPARE(closed.count(), 1);
    }

    // A learner whose list lacks the permission is told so, and nothing is sent.
    void withoutThePermissionNothingIsSent()
    {
        QVERIFY(signIn(QStringList{QStringLiteral("view_trainings")}));
        QVERIFY(openEntry(112));
        QVERIFY(m_app.server.clearRequests());
        m_viewModel->setCurrentAlert(CurrentAlert::first);
        m_viewModel->setIsAlertPresented(true);
        QCOMPARE(rules()->property("alertMessageKey").toString(), QStringLiteral("noPermissionMessage"));
        QVERIFY(QMetaObject::invokeMethod(rules(), "alertDismissed"));
        QVERIFY(QMetaObject::invokeMethod(rules(), "alertConfirmed"));
        QTest::qWait(0);
        QCOMPARE(requestsTo(QStringLiteral("unEnroll")), 0);
        QVERIFY(detail());
    }

    // Elif's role grants nothing: her own record from the server has an empty permission list, so
    // un-enrolling tells her she may not and sends nothing; the server refuses her itself.
    void aLearnerWithoutPermissionsIsTold()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("elif.kaya@fjordline.example")));
        QVERIFY(Auth::user() && Auth::user()->permissions.has_value());
        QVERIFY(Auth::user()->permissions->isEmpty());
        QVERIFY(openEntry(114));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("unit0")), replyTimeoutMs);
        QVERIFY(m_app.server.clearRequests());
        m_viewModel->setCurrentAlert(CurrentAlert::first);
        m_viewModel->setIsAlertPresented(true);
        QCOMPARE(rules()->property("alertMessageKey").toString(), QStringLiteral("noPermissionMessage"));
        QVERIFY(QMetaObject::invokeMethod(rules(), "alertConfirmed"));
        QTest::qWait(0);
        QCOMPARE(requestsTo(QStringLiteral("unEnroll")), 0);
        QVERIFY(detail());
        const QByteArray token = "Bearer " + Auth::user()->token.value_or(QString()).toLatin1();
        const DemoServerProcess::Reply refused =
            m_app.server.send("PATCH", QStringLiteral("/api/mobile/mentee-self-unenrollment/course/114"), {},
                              {{"Accept", "application/json"}, {"Authorization", token}});
        QCOMPARE(refused.status, 403);
    }

    // Jonas finished the 2021 refresher, which asks for no feedback: its unit is marked completed and
    // the detail shows no feedback card.
    void aCompletedClassWithoutAFormShowsNoCard()
    {
        QVERIFY(signIn());
        QVERIFY(openEntry(113));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("unit0")), replyTimeoutMs);
        QTRY_VERIFY(inUnit(0, QStringLiteral("unitCompleted")) &&
                    inUnit(0, QStringLiteral("unitCompleted"))->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_viewModel->courseDetail().has_value(), replyTimeoutMs);
        QVERIFY(m_viewModel->courseDetail()->isCourseCompleted);
        QVERIFY(!m_viewModel->courseDetail()->hasFeedback);
        QVERIFY(!m_scene->shown(QStringLiteral("shareFeedbackButton")));
        QVERIFY(!m_scene->shown(QStringLiteral("courseFeedBack")));
    }

    // The completed class with feedback to give shows the card, whose button opens the form; opened
    // from a feedback link the form comes by itself, once.
    void theCompletedClassOffersItsForm()
    {
        QVERIFY(signIn());
        QVERIFY(openEntry(158));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("shareFeedbackButton")), replyTimeoutMs);
        QVERIFY(!cover()->property("shown").toBool());
    }
    void aFeedbackLinkOpensTheFormOnce()
    {
        QVERIFY(signIn());
        QVERIFY(openEntry(158, true));
        QTRY_VERIFY_WITH_TIMEOUT(cover() && cover()->property("shown").toBool(), replyTimeoutMs);
        QObject *entry = detail()->property("feedbackEntry").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(entry, "formClosed"));
        QVERIFY(QMetaObject::invokeMethod(detail(), "appeared"));
        QVERIFY(!cover()->property("shown").toBool());
    }

    // Back after a copied link rebuilds the root, the copy-link mark and the pending class cleared.
    void backAfterACopyLinkRebuildsTheRoot()
    {
        QVERIFY(signIn());
        CountingRebuilder rebuilder;
        SharedOverride<RootRebuilder> installed(rebuilder);
        AppState::shared().setFromCopyLink(true);
        AppState::shared().setIltCourses(ILTCourses::placeholder(159));
        QQuickItem *entry = openEntry(159);
        QVERIFY(entry);
        QSignalSpy closed(entry, SIGNAL(dismissRequested()));
        click(ShellScene::find(m_scene->find(QStringLiteral("iltEnrolledNavigationBar")),
                               QStringLiteral("backButton")));
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(rebuilder.rebuilds, 1);
        QVERIFY(!AppState::shared().fromCopyLink());
        QVERIFY(!AppState::shared().iltCourses());
    }
};

VELMORA_TEST_WEB_MAIN(TestIltEnrolledEndToEnd)
#include "tst_IltEnrolledEndToEnd.moc"
