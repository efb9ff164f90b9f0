#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "ShellMetaTypes.h"
#include "ShellScene.h"
#include "TestMain.h"
#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "app/UniversalLinkNavigation.h"
#include "auth/AuthViewModel.h"
#include "base/Analytics.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "shell/AppUpdateViewModel.h"
#include "shell/HostState.h"
#include "shell/LastCourseViewModel.h"
#include "shell/LinkLanding.h"
#include "shell/ScreenRegistry.h"
#include "snippet/ShareExtensionResponse.h"
#include "state/AppState.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

// The host's view, rendered offscreen with stand-in screens in the registry: the tab screen of the
// selected tab, the link layer in place of the tabs, a pending target pushed once and popped on its
// dismissal, and the plain page of an unregistered kind with its way back.
class TestHostView : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<Analytics> m_analytics;
    std::unique_ptr<SharedOverride<Analytics>> m_sharedAnalytics;
    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<AuthViewModel> m_auth;
    std::unique_ptr<SignedInHost> m_host;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_view = nullptr;

    static QUrl data(const QString &file) { return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file); }

    void show()
    {
        m_host = std::make_unique<SignedInHost>(*m_main, *m_auth);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        QObject *made = component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(m_host.get())}});
        QVERIFY2(made, qPrintable(component.errorString()));
        m_view = qobject_cast<QQuickItem *>(made);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(390, 844);
        m_view->setParentItem(m_window->contentItem());
        m_view->setSize(QSizeF(390, 844));
        m_window->show();
    }

    QQuickItem *item(const QString &name) const
    {
        return m_view ? m_view->findChild<QQuickItem *>(name) : nullptr;
    }

    int depth() const { return item(QStringLiteral("hostStack"))->property("depth").toInt(); }

    QQuickItem *top() const
    {
        return item(QStringLiteral("hostStack"))->property("currentItem").value<QQuickItem *>();
    }

    int appearances() const
    {
        int count = 0;
        for (const Analytics::Event &event : m_analytics->events())
            count += event.name == QLatin1String("ROZUDERIVU");
        return count;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        SettingsStore::standard().setFolder(m_settings.path());
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(9);
    }

    void init()
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        m_analytics = std::make_unique<Analytics>();
        m_sharedAnalytics = std::make_unique<SharedOverride<Analytics>>(*m_analytics);
        m_main = std::make_unique<MainViewModel>();
        m_auth = std::make_unique<AuthViewModel>();
        for (ScreenKind kind :
             {ScreenKind::homeMain, ScreenKind::myTodoMain, ScreenKind::allCourses, ScreenKind::journalMain})
            m_registry->registerKind(kind, data(QStringLiteral("TabDouble.qml")),
                                     {QStringLiteral("hostState")});
    }

    void cleanup()
    {
        m_window.reset();
        m_view = nullptr;
        m_engine.reset();
        m_host.reset();
        m_auth.reset();
        m_main.reset();
        m_sharedAnalytics.reset();
        m_analytics.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        AppState &state = AppState::shared();
        state.setAnnouncementId(std::nullopt);
        state.setLearningPathId(std::nullopt);
    }

    // A copy link the learner's site cannot make (no web site stored) copies nothing; the host shows
    // why, instead of the copy's confirmation, and the toast goes after its time.
    void aRefusedCopyLinkShowsItsReason()
    {
        SettingsStore::standard().remove(QStringLiteral("BaseUrl"));
        show();
        HostState &state = *m_host->state();
        state.setSnipID(12);
        state.setType(QStringLiteral("event"));
        state.setShowOptions(true);
        // The sheet's copy-link row, as a tap on it reaches the sheet.
        QTRY_VERIFY(item(QStringLiteral("optionPanel"))->property("item").value<QObject *>());
        QObject *sheet = item(QStringLiteral("optionPanel"))
                             ->property("item")
                             .value<QObject *>()
                             ->property("sheet")
                             .value<QObject *>();
        QVERIFY(sheet);
        QVERIFY(QMetaObject::invokeMethod(sheet, "tapRow", Q_ARG(QString, QStringLiteral("copyLink"))));
        QQuickItem *toast = item(QStringLiteral("copyRefusedToast"));
        QVERIFY(toast);
        QTRY_VERIFY(toast->isVisible());
        const QString reason =
            toast->findChild<QQuickItem *>(QStringLiteral("toastText"))->property("text").toString();
        //% "This item has no link to copy."
        QCOMPARE(reason, qtTrId("copyLinkUnavailable"));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!state.showCopyToast());
        QVERIFY(!state.showOptions());
        QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 10000);
    }

    // The resume page lies over the tab area while it is offered and the share composer is not
    // opening; the update prompt lies over everything while its flag is up, until skipped.
    void theResumePageAndTheUpdatePrompt()
    {
        show();
        AppUpdateViewModel update;
        LastCourseViewModel lastCourse;
        ShareExtensionResponse share;
        m_host->setShareExtension(&share);
        m_host->setHostChecks(&update, &lastCourse);
        const auto active = [this](const QString &name) {
            QQuickItem *loader = item(name);
            return loader && loader->property("active").toBool();
        };
        QVERIFY(!active(QStringLiteral("resumePage")));
        LastCourse course = LastCourse::sample();
        course.isArchived = false;
        lastCourse.showLastCourse(course);
        lastCourse.setShowOverlay(true);
        QVERIFY(active(QStringLiteral("resumePage")));
        share.setAddSnippetSheetToggle(true);
        QVERIFY(!active(QStringLiteral("resumePage")));
        share.setAddSnippetSheetToggle(false);
        QVERIFY(active(QStringLiteral("resumePage")));

        AppUpdate answer;
        answer.isUpdateAvailable = true;
        answer.mandatoryUpdate = false;
        answer.buildUrl = QStringLiteral("https://downloads.velmora.example/app");
        update.showAnswer(answer);
        QVERIFY(!active(QStringLiteral("updatePrompt")));
        m_host->state()->setDisplayUpdatePopUp(true);
        QVERIFY(active(QStringLiteral("updatePrompt")));
        QQuickItem *layers = item(QStringLiteral("resumePage"))->parentItem();
        QVERIFY(layers->childItems().indexOf(item(QStringLiteral("updatePrompt"))) >
                layers->childItems().indexOf(item(QStringLiteral("resumePage"))));
        QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("skipButton")), "action"));
        QVERIFY(!m_host->state()->displayUpdatePopUp());
        QVERIFY(!active(QStringLiteral("updatePrompt")));
        QVERIFY(active(QStringLiteral("resumePage")));

        m_host->setHostChecks(nullptr, nullptr);
        m_host->setShareExtension(nullptr);
    }

    // A page or prompt over the tabs keeps the keys: Tab walks its own controls only, Escape closes it,
    // and the keys go back to the tab screen's control that had them.
    void coversOverTheTabsKeepTheKeys()
    {
        show();
        AppUpdateViewModel update;
        LastCourseViewModel lastCourse;
        m_host->setHostChecks(&update, &lastCourse);
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QQuickItem *control = item(QStringLiteral("tabDoubleControl"));
        QVERIFY(control);
        control->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(control->hasActiveFocus());

        const auto inside = [this](const QString &cover) {
            QQuickItem *holder = item(cover);
            for (QQuickItem *at = m_window->activeFocusItem(); at; at = at->parentItem())
                if (at == holder)
                    return true;
            return false;
        };
        const auto walk = [this, &inside](const QString &cover, int presses) {
            QStringList reached;
            for (int press = 0; press < presses; ++press) {
                QTest::keyClick(m_window.get(), Qt::Key_Tab);
                if (!inside(cover))
                    return QStringList{QStringLiteral("left the cover")};
                const QString name = m_window->activeFocusItem()->objectName();
                if (!reached.contains(name))
                    reached.append(name);
            }
            reached.sort();
            return reached;
        };

        LastCourse course = LastCourse::sample();
        course.isArchived = false;
        lastCourse.showLastCourse(course);
        lastCourse.setShowOverlay(true);
        QTRY_VERIFY(inside(QStringLiteral("resumePage")));
        QCOMPARE(walk(QStringLiteral("resumePage"), 7),
                 QStringList({"continueButton", "laterButton", "overlayClose"}));
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(!lastCourse.showOverlay());
        QTRY_VERIFY(control->hasActiveFocus());

        AppUpdate answer;
        answer.isUpdateAvailable = true;
        answer.mandatoryUpdate = false;
        answer.buildUrl = QStringLiteral("https://downloads.velmora.example/app");
        update.showAnswer(answer);
        m_host->state()->setDisplayUpdatePopUp(true);
        QTRY_VERIFY(inside(QStringLiteral("updatePrompt")));
        QCOMPARE(walk(QStringLiteral("updatePrompt"), 5), QStringList({"skipButton", "updateButton"}));
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(!m_host->state()->displayUpdatePopUp());
        QTRY_VERIFY(control->hasActiveFocus());

        m_host->setHostChecks(nullptr, nullptr);
    }

    // An option that closes its sheet and asks a question at once: the question keeps the keys (Escape
    // answers it), and once it is gone they go back to the tab screen's control.
    void aQuestionFromASheetKeepsTheKeys()
    {
        show();
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QQuickItem *control = item(QStringLiteral("tabDoubleControl"));
        QVERIFY(control);
        control->forceActiveFocus(Qt::TabFocusReason);
        m_host->state()->setShowTodoMoreOpton(true);
        QQuickItem *remove = nullptr;
        QTRY_VERIFY((remove = ShellScene::find(m_view, QStringLiteral("row_delete"))) && remove->isVisible());
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
        QTRY_VERIFY(remove->hasActiveFocus());
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(m_host->state()->showDeleteAlert());
        QVERIFY(!m_host->state()->showTodoMoreOpton());
        QObject *alert = m_view->findChild<QObject *>(QStringLiteral("hostAlert"));
        QVERIFY(alert);
        QQuickItem *no =
            ShellScene::find(alert->property("contentItem").value<QQuickItem *>(), QStringLiteral("alertNo"));
        QVERIFY(no);
        QTRY_VERIFY(no->hasActiveFocus());
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!m_host->state()->showDeleteAlert());
        QTRY_VERIFY(control->hasActiveFocus());
    }

    void tabScreenOfTheSelectedTab_data()
    {
        QTest::addColumn<MainTabBarItem>("tab");
        QTest::addColumn<ScreenKind>("kind");
        QTest::newRow("home") << MainTabBarItem::home << ScreenKind::homeMain;
        QTest::newRow("to-dos") << MainTabBarItem::mytodos << ScreenKind::myTodoMain;
        QTest::newRow("browse") << MainTabBarItem::browse << ScreenKind::allCourses;
        QTest::newRow("journal") << MainTabBarItem::myJournal << ScreenKind::journalMain;
    }
    void tabScreenOfTheSelectedTab()
    {
        QFETCH(MainTabBarItem, tab);
        QFETCH(ScreenKind, kind);
        show();
        m_main->setSelectedMainTabBarItem(tab);
        QQuickItem *tabScreen = item(QStringLiteral("tabScreen"));
        QVERIFY(tabScreen);
        QCOMPARE(tabScreen->property("kind").toInt(), static_cast<int>(kind));
        QTRY_VERIFY(tabScreen->property("screen").value<QQuickItem *>());
        QCOMPARE(tabScreen->property("screen").value<QQuickItem *>()->objectName(),
                 QStringLiteral("tabDouble"));
        QCOMPARE(tabScreen->y(), 32.0);
        QCOMPARE(tabScreen->x(), 0.0);
        // The stand-in for the tabs that are not yet in the app is gone.
        QVERIFY(!item(QStringLiteral("signedInLearner"))->isVisible());
    }

    void aPendingLinkReplacesTheTabs()
    {
        show();
        QVERIFY(item(QStringLiteral("protectedContent"))->isVisible());
        QTest::failOnWarning(QRegularExpression(QStringLiteral("no screen registered")));
        m_host->linkNavigation()->setPath(QStringLiteral("learning-path"));
        QVERIFY(!item(QStringLiteral("protectedContent"))->isVisible());
        QTRY_VERIFY(item(QStringLiteral("unregisteredScreen")));
        m_host->linkNavigation()->setPath(QString());
        QVERIFY(item(QStringLiteral("protectedContent"))->isVisible());
        QVERIFY(!item(QStringLiteral("linkLayer"))->isVisible());
    }

    void theShellOwnsItsOwnToDoFilter()
    {
        show();
        FilterSearchViewModel *filter = m_host->todoFilterSearchVm();
        QVERIFY(filter);
        QCOMPARE(m_host->environment().value(QStringLiteral("todoFilterSearchVm")).value<QObject *>(),
                 filter);
        // The shell's filter starts open and unfiltered, apart from any other instance.
        QCOMPARE(filter->parent(), m_host.get());
        QCOMPARE(filter->todoFilterStatus(), QStringLiteral("incomplete"));
    }

    void aPendingTargetIsPushedOncePerSetEdge()
    {
        m_registry->registerKind(ScreenKind::learningPathEnrolledMain,
                                 data(QStringLiteral("TargetDouble.qml")),
                                 {QStringLiteral("learningPathId"), QStringLiteral("feedBackViewModel")});
        show();
        const int shown = appearances();
        AppState::shared().setLearningPathId(44);
        QCOMPARE(depth(), 2);
        QTRY_VERIFY(top()->property("screen").value<QQuickItem *>());
        QQuickItem *pushed = top()->property("screen").value<QQuickItem *>();
        QCOMPARE(pushed->property("learningPathId").toString(), QStringLiteral("44"));
        QCOMPARE(pushed->property("feedBackViewModel").value<QObject *>(), m_host->feedBackViewModel());

        QMetaObject::invokeMethod(pushed, "dismissRequested");
        QTRY_COMPARE(depth(), 1);
        // Back on top: the host has appeared again; the target stays set and is not pushed again.
        QCOMPARE(appearances(), shown + 1);
        QVERIFY(AppState::shared().learningPathId());
        m_host->laidOut();
        QCOMPARE(depth(), 1);

        // Cleared and set anew, it is pushed again; cleared elsewhere, its screen pops.
        AppState::shared().setLearningPathId(std::nullopt);
        AppState::shared().setLearningPathId(45);
        QCOMPARE(depth(), 2);
        AppState::shared().setLearningPathId(std::nullopt);
        QTRY_COMPARE(depth(), 1);
    }

    // A pushed screen that takes the keys as it opens has them once it is on top, with no Tab first:
    // Escape reaches it after a tap alone, and again after a tap on it.
    void aPushedScreenHasTheKeys()
    {
        m_registry->registerKind(ScreenKind::learningPathEnrolledMain,
                                 data(QStringLiteral("KeyedTargetDouble.qml")),
                                 {QStringLiteral("learningPathId")});
        show();
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QQuickItem *control = item(QStringLiteral("tabDoubleControl"));
        QVERIFY(control);
        control->forceActiveFocus(Qt::MouseFocusReason);
        QObject *stack = item(QStringLiteral("hostStack"));
        for (int round = 0; round < 2; ++round) {
            AppState::shared().setLearningPathId(44 + round);
            QCOMPARE(depth(), 2);
            QTRY_VERIFY(!stack->property("busy").toBool());
            QQuickItem *pushed = top()->property("screen").value<QQuickItem *>();
            QVERIFY(pushed);
            QTRY_VERIFY(pushed->hasActiveFocus());
            if (round == 1) {
                QQuickItem *area = item(QStringLiteral("keyedTargetArea"));
                QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                                  area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint());
                QVERIFY(pushed->hasActiveFocus());
            }
            QTest::keyClick(m_window.get(), Qt::Key_Escape);
            QTRY_COMPARE(depth(), 1);
            AppState::shared().setLearningPathId(std::nullopt);
        }
    }

    // A screen pushed while the keys are outside the stack (a tap on a card that takes no keys, as
    // with the mouse) and holding its keys by focus alone still has them at once: Escape goes back with
    // no Tab first, and the keys go back to what had them.
    void aScreenPushedAfterATapHasTheKeys()
    {
        m_registry->registerKind(ScreenKind::learningPathEnrolledMain,
                                 data(QStringLiteral("FocusedTargetDouble.qml")),
                                 {QStringLiteral("learningPathId")});
        show();
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QQuickItem outside(m_window->contentItem());
        outside.setActiveFocusOnTab(true);
        outside.forceActiveFocus(Qt::MouseFocusReason);
        QVERIFY(outside.hasActiveFocus());
        QObject *stack = item(QStringLiteral("hostStack"));
        AppState::shared().setLearningPathId(46);
        QCOMPARE(depth(), 2);
        QTRY_VERIFY(!stack->property("busy").toBool());
        QQuickItem *pushed = top()->property("screen").value<QQuickItem *>();
        QVERIFY(pushed);
        QTRY_VERIFY(pushed->hasActiveFocus());
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_COMPARE(depth(), 1);
        QTRY_VERIFY(outside.hasActiveFocus());
        AppState::shared().setLearningPathId(std::nullopt);
    }

    // The host's sheets and panels hand each kind the host state's values it takes, and lend the
    // host's objects: a kind registered with typed arguments is opened, not refused for the host's
    // objects handed as arguments it does not take.
    void sheetsOpenTheirTypedKinds_data()
    {
        QTest::addColumn<ScreenKind>("kind");
        QTest::addColumn<ScreenArguments>("declared");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        using Need = ScreenArgument::Need;
        const ScreenArgument hostState =
            ScreenArgument::of<HostState *>(QStringLiteral("hostState"), Need::optional);
        QTest::newRow("sort panel") << ScreenKind::upcomingTodoSort
                                    << ScreenArguments{ScreenArgument::of<HostState *>(
                                           QStringLiteral("hostState"))}
                                    << "showSortView"
                                    << "hostState" << QVariant();
        QTest::newRow("filter sheet")
            << ScreenKind::todoFilter
            << ScreenArguments{ScreenArgument::of<QObject *>(QStringLiteral("todoFilterSearchVm")), hostState}
            << "showFilterSheet"
            << "todoFilterSearchVm" << QVariant();
        QTest::newRow("journal sheet")
            << ScreenKind::journalTodoListingMain
            << ScreenArguments{ScreenArgument::of<int>(QStringLiteral("journalId")), hostState}
            << "showJournalSheet"
            << "journalId" << QVariant(7);
        QTest::newRow("assign course")
            << ScreenKind::assignCourseMain
            << ScreenArguments{ScreenArgument::of<int>(QStringLiteral("courseId")),
                               ScreenArgument::of<QString>(QStringLiteral("imageUrl")),
                               ScreenArgument::of<QString>(QStringLiteral("courseName")), hostState}
            << "showAssignCourseView"
            << "courseName" << QVariant(QStringLiteral("Forklift safety"));
        QTest::newRow("edit course to-do")
            << ScreenKind::todoEidtCourse
            << ScreenArguments{ScreenArgument::of<int>(QStringLiteral("idForTodoCourse"))}
            << "showEditCourseView"
            << "idForTodoCourse" << QVariant(55);
    }
    void sheetsOpenTheirTypedKinds()
    {
        QFETCH(ScreenKind, kind);
        QFETCH(ScreenArguments, declared);
        QFETCH(QString, flag);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        m_registry->registerKind(kind, data(QStringLiteral("SheetDouble.qml")), declared);
        show();
        HostState &state = *m_host->state();
        state.setJournalId(7);
        state.setIdForTodoCourse(55);
        state.setSnipID(101);
        state.setImageUrl(QStringLiteral("https://media.example/101.png"));
        state.setCourseName(QStringLiteral("Forklift safety"));
        QVERIFY(state.setProperty(qPrintable(flag), true));
        if (kind == ScreenKind::todoEidtCourse)
            state.setIsSheetPresented(true);
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY((sheet = ShellScene::find(m_window->contentItem(), QStringLiteral("sheetDouble"))) !=
                    nullptr);
        if (expected.isValid()) {
            QCOMPARE(sheet->property(qPrintable(property)), expected);
        } else {
            const QObject *lent = kind == ScreenKind::todoFilter
                                      ? static_cast<QObject *>(m_host->todoFilterSearchVm())
                                      : m_host->state();
            QCOMPARE(sheet->property(qPrintable(property)).value<QObject *>(), lent);
        }
    }

    // A link handed over comes to the top: the screen pushed over the host and the host's sheets go,
    // and the landing is what the learner sees.
    void aHandedLinkComesOverWhatWasOpen()
    {
        LinkLanding::registerScreen(*m_registry);
        m_registry->registerKind(ScreenKind::learningPathEnrolledMain,
                                 data(QStringLiteral("TargetDouble.qml")),
                                 {QStringLiteral("learningPathId")});
        m_registry->registerKind(ScreenKind::eventPreview, data(QStringLiteral("TargetDouble.qml")),
                                 {QStringLiteral("eventId")});
        show();
        AppState::shared().setLearningPathId(44);
        QCOMPARE(depth(), 2);
        HostState &state = *m_host->state();
        state.setShowFilterSheet(true);
        state.setShowOptions(true);
        const int shown = appearances();

        UniversalLinkNavigation *links = m_host->linkNavigation();
        links->setQuery(QStringLiteral("event=12"));
        links->setPath(QStringLiteral("/home/events/browse"));
        QTRY_COMPARE(depth(), 1);
        QVERIFY(!state.showFilterSheet());
        QVERIFY(!state.showOptions());
        QQuickItem *landing = nullptr;
        QTRY_VERIFY((landing = item(QStringLiteral("landingDestination"))) != nullptr);
        QTRY_VERIFY(landing->isVisible());
        QVERIFY(!item(QStringLiteral("protectedContent"))->isVisible());
        // The tab's screen, and whatever it had open over the window, is gone while the link shows.
        QVERIFY(!item(QStringLiteral("tabScreen"))->property("screen").value<QQuickItem *>());
        // Back on top, the host appeared once more; the target stays set and is not pushed again.
        QCOMPARE(appearances(), shown + 1);
        QVERIFY(AppState::shared().learningPathId());

        // The same link again, over a screen pushed since, comes to the top too.
        links->clear();
        QTRY_VERIFY(item(QStringLiteral("protectedContent"))->isVisible());
        AppState::shared().setLearningPathId(std::nullopt);
        AppState::shared().setLearningPathId(45);
        QCOMPARE(depth(), 2);
        links->setQuery(QStringLiteral("event=12"));
        links->setPath(QStringLiteral("/home/events/browse"));
        QTRY_COMPARE(depth(), 1);
        QTRY_VERIFY(item(QStringLiteral("landingDestination"))->isVisible());
    }

    // The account card's "view profile": the card closes and the profile is pushed over the tabs.
    void theAccountCardOpensTheProfile()
    {
        show();
        m_host->state()->setDisplayItem(0);
        QQuickItem *switcher = nullptr;
        QTRY_VERIFY(
            (switcher = item(QStringLiteral("accountSwitcher"))->property("item").value<QQuickItem *>()));
        QVERIFY(QMetaObject::invokeMethod(switcher, "profileRequested"));
        QTRY_COMPARE(depth(), 2);
        QCOMPARE(m_host->state()->displayItem(), -1);
        QTRY_VERIFY(item(QStringLiteral("unregisteredKind")));
        QVERIFY(item(QStringLiteral("unregisteredKind"))
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("profileContent")));
        QMetaObject::invokeMethod(item(QStringLiteral("unregisteredBack")), "action");
        QTRY_COMPARE(depth(), 1);
    }

    void anUnregisteredTargetShowsThePlainPageWithAWayBack()
    {
        // The page names the kind and the id; nothing is warned.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("no screen registered")));
        AppState::shared().setAnnouncementId(7);
        show();
        QCOMPARE(depth(), 2);
        QTRY_VERIFY(item(QStringLiteral("unregisteredKind")));
        QCOMPARE(item(QStringLiteral("unregisteredKind"))->property("text").toString(),
                 QStringLiteral("announcementsDatailsMain · 7"));
        QMetaObject::invokeMethod(item(QStringLiteral("unregisteredBack")), "action");
        QTRY_COMPARE(depth(), 1);
        QVERIFY(item(QStringLiteral("protectedContent"))->isVisible());
        QVERIFY(item(QStringLiteral("tabScreen"))->property("registered").toBool());
    }
};

VELMORA_TEST_MAIN(TestHostView)
#include "tst_HostView.moc"
