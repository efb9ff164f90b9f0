// The course, book, event and learning-path tabs end to end: the real search screen with the real search
// bar against the demo server, after a submit on each tab. The events tab pages three times to its end
// (pages 1, 2, 3 and none after, no card twice); a pull shows page 1 alone; leaving the tab and coming
// back loads page 1 once; a book reply that does not decode shows the error page, whose retry recovers;
// a course hit asks for the course entry with its self-paced course, by tap and by Enter, and the entry
// shows an instructor-led course's own entry once its detail says so; an event hit
// for its preview, which shows the event; the archived book's hit shows the archived page; a path the
// learner has not joined shows its preview, enrolling switches to the enrolled form and leaving back; a
// screen opened from inside a path closing loads the path again; each failure page of a path retries on
// its own view model; the deleted, restricted and archived paths show their pages, whose way back
// returns to the results; the screen a hit opens takes the keys (Tab, Escape) and gives them back to
// the row that opened it.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SearchBarScene.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/LocalizationManager.h"
#include "book/BookPages.h"
#include "course/Course.h"
#include "course/CoursePages.h"
#include "event/EventPages.h"
#include "ilt/ILTCourses.h"
#include "ilt/IltPages.h"
#include "kit/Console.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "media/WebEngineStart.h"
#include "search/GlobalSearchMainModel.h"
#include "shell/ScreenKinds.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicOptionState.h"

#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

class tst_GlobalSearchResultTabsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<GlobalSearchViewModel> m_search;
    std::unique_ptr<LearningPathPreviewDetailViewModel> m_paths;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    bool shown(const QString &name) const { return m_scene->shown(name); }
    GlobalSearchMainModel *model() const
    {
        return m_scene->item()->property("model").value<GlobalSearchMainModel *>();
    }
    // The screen on `tab`, the text typed and submitted from the keys.
    bool search(GlobalSearchSelector::Case tab, const char *text)
    {
        m_search->setGlobalSearchSelector(tab);
        m_scene = std::make_unique<ShellScene>();
        if (!m_scene->show(
                QStringLiteral("GlobalSearchMainView"),
                {{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(m_search.get())},
                 {QStringLiteral("mainViewModel"), QVariant::fromValue(m_main.get())},
                 {QStringLiteral("learningPathPreviewDetailVm"), QVariant::fromValue(m_paths.get())}}))
            return false;
        // The screen fills the phone's window.
        m_scene->item()->setHeight(844);
        m_scene->window().requestActivate();
        if (!QTest::qWaitForWindowActive(&m_scene->window()) ||
            !waitUntil([&] { return find(QStringLiteral("globalSearchTextField"))->hasActiveFocus(); }, 5000))
            return false;
        for (const char *at = text; *at; ++at)
            QTest::keyClick(&m_scene->window(), *at);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        return true;
    }
    // The pages the route was asked for, in order.
    QList<int> pagesAsked(const QString &route)
    {
        QList<int> pages;
        for (const LoggedRequest &request : m_app.server.requestsTo(route))
            pages.append(QUrlQuery(request.query).queryItemValue(QStringLiteral("page")).toInt());
        return pages;
    }
    QQuickItem *rows(const char *prefix) const
    {
        return find(QString::fromLatin1(prefix) + QStringLiteral("Rows"));
    }
    // The names of the cards made, read off their name lines.
    QStringList cardNames(const char *prefix, int count) const
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            if (QQuickItem *card =
                    find(QString::fromLatin1(prefix) + QStringLiteral("Card") + QString::number(i)))
                names.append(
                    ShellScene::find(card, QStringLiteral("hitName"))->property("sentence").toString());
        return names;
    }
    // Scrolls the list to its end, as far as it reaches now.
    static void scrollToEnd(QQuickItem *list) { QMetaObject::invokeMethod(list, "positionViewAtEnd"); }
    // The design events searched on the events tab and scrolled to their end: each look scrolls to the
    // end, as a learner keeps scrolling while the pages come, until all 38 are there.
    void pageTheDesignEventsToTheEnd(QQuickItem **list)
    {
        QVERIFY(search(GlobalSearchSelector::event, "design"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("globalSearchEventCard0")) != nullptr, replyTimeoutMs);
        *list = rows("globalSearchEvent");
        QVERIFY(waitUntil(
            [&] {
                scrollToEnd(*list);
                return model()->globalSearchEventVM()->globalSearchEventData().size() == 38 &&
                       !model()->globalSearchEventVM()->isLoading();
            },
            3 * replyTimeoutMs));
    }
    QQuickItem *openedScreen() const { return find(QStringLiteral("globalSearchOpenedScreen")); }
    // The screens an area registers, in the registry the opened hits are shown through (until the test
    // ends); without it a hit shows the page that names its kind.
    void useScreensOf(void (*registrar)(ScreenRegistry &))
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        registrar(*m_registry);
    }
    // The tab's first card for `text`, opened from the keys (`key` on the focused card) as `kind`.
    void openFirstCard(GlobalSearchSelector::Case tab, const char *text, const char *prefix, Qt::Key key,
                       ScreenKind kind, QQuickItem **card)
    {
        QVERIFY(search(tab, text));
        QTRY_VERIFY_WITH_TIMEOUT(
            (*card = find(QString::fromLatin1(prefix) + QStringLiteral("Card0"))) != nullptr, replyTimeoutMs);
        (*card)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), key);
        QTRY_VERIFY(openedScreen() != nullptr);
        QCOMPARE(openedScreen()->property("kind").toInt(), int(kind));
    }
    QQuickItem *pathScreen() const { return find(QStringLiteral("globalSearchPathScreen")); }
    // The path loader's own view model.
    LearningPathPreviewDetailViewModel *loaderViewModel() const
    {
        QObject *rules = pathScreen()->property("rules").value<QObject *>();
        return rules ? rules->property("learningPathPreviewDetailVm")
                           .value<LearningPathPreviewDetailViewModel *>()
                     : nullptr;
    }
    // The card of the learning-path tab named `name`.
    QQuickItem *pathCard(const QString &name) const
    {
        for (int i = 0; i < 12; ++i)
            if (QQuickItem *card = find(QStringLiteral("globalSearchLPCard") + QString::number(i)))
                if (ShellScene::find(card, QStringLiteral("hitName"))->property("sentence").toString() ==
                    name)
                    return card;
        return nullptr;
    }
    void openPath(const QString &name, const char *text = "waypoint")
    {
        QVERIFY(search(GlobalSearchSelector::learningPath, text));
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = pathCard(name)) != nullptr, replyTimeoutMs);
        card->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(pathScreen() != nullptr);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }
    void init()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(m_app.server.clearRequests());
        m_main = std::make_unique<MainViewModel>();
        m_search = std::make_unique<GlobalSearchViewModel>();
        m_paths = std::make_unique<LearningPathPreviewDetailViewModel>();
    }
    void cleanup()
    {
        QVERIFY(waitUntilRequestsEnd());
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_paths.reset();
        m_search.reset();
        m_main.reset();
        QVERIFY(m_app.server.clearFaults());
        m_app.endTest();
    }

    // 38 design events: pages 1, 2 and 3 as the last card comes into view, nothing after the last, every
    // card once.
    void theEventsTabPagesToItsEnd()
    {
        QQuickItem *list = nullptr;
        pageTheDesignEventsToTheEnd(&list);
        for (int round = 0; round < 5; ++round) {
            scrollToEnd(list);
            QTest::qWait(20);
        }
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(pagesAsked(QStringLiteral("getGlobalSearchEvents")), (QList<int>{1, 2, 3}));
        QSet<QString> names;
        for (const EventDatas &event : model()->globalSearchEventVM()->globalSearchEventData())
            names.insert(event.name.value_or(QString()));
        QCOMPARE(names.size(), 38);
        // The last card, as drawn: its name, its day and its times.
        QQuickItem *last = nullptr;
        QTRY_VERIFY((last = find(QStringLiteral("globalSearchEventCard37"))) != nullptr);
        QVERIFY(!ShellScene::find(last, QStringLiteral("hitTimes"))->property("text").toString().isEmpty());
    }

    // A pull after the last page starts again from page 1, which is all the list then holds.
    void aPullShowsPageOneAlone()
    {
        QQuickItem *list = nullptr;
        pageTheDesignEventsToTheEnd(&list);
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_app.server.clearRequests());
        QQuickItem *pull = find(QStringLiteral("globalSearchEventMainView"));
        QQuickItem *listView = nullptr;
        for (QQuickItem *child : pull->childItems())
            if (child->property("refreshing").isValid())
                listView = child;
        QVERIFY(listView);
        QMetaObject::invokeMethod(listView, "refreshRequested");
        QVERIFY(listView->property("refreshing").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!listView->property("refreshing").toBool(), replyTimeoutMs);
        QCOMPARE(model()->globalSearchEventVM()->globalSearchEventData().size(), qsizetype(16));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(pagesAsked(QStringLiteral("getGlobalSearchEvents")), QList<int>{1});
    }

    // The submit's page 1 is not asked again as the tab comes; leaving for another tab and coming back
    // asks for page 1 once.
    void aTabComingBackLoadsPageOneOnce()
    {
        QVERIFY(search(GlobalSearchSelector::course, "teamwork"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("globalSearchCourseCard0")) != nullptr, replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(pagesAsked(QStringLiteral("globalSearchCourse")), QList<int>{1});
        m_search->setGlobalSearchSelector(GlobalSearchSelector::book);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("globalSearchBookCard0")) != nullptr, replyTimeoutMs);
        m_search->setGlobalSearchSelector(GlobalSearchSelector::course);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("globalSearchCourseCard0")), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(pagesAsked(QStringLiteral("globalSearchCourse")), (QList<int>{1, 1}));
        QCOMPARE(pagesAsked(QStringLiteral("getGlobalSearchBook")), QList<int>{1});
    }

    // One book hit without a name spoils the reply: the error page, never an endless loading page; its
    // retry, once the server answers well again, shows the books.
    void aBookReplyThatDoesNotDecodeShowsTheErrorPage()
    {
        DemoFault broken;
        broken.route = QStringLiteral("getGlobalSearchBook");
        broken.body = QStringLiteral("custom");
        broken.customBody = R"({"success":true,"message":"","result":{"current_page":1,"data":[)"
                            R"({"id":3,"description":"No name"}],"total":1,"per_page":16,"last_page":1}})";
        broken.contentType = "application/json";
        QVERIFY(m_app.server.addFault(broken));
        QVERIFY(search(GlobalSearchSelector::book, "teamwork"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("globalSearchBookFailure")), replyTimeoutMs);
        QVERIFY(!shown(QStringLiteral("globalSearchBookLoading")));
        QVERIFY(!model()->globalSearchBookVM()->isLoading());
        QVERIFY(m_app.server.clearFaults());
        QMetaObject::invokeMethod(find(QStringLiteral("globalSearchBookFailure")), "action");
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("globalSearchBookCard0")), replyTimeoutMs);
        QCOMPARE(cardNames("globalSearchBook", 1), QStringList{QStringLiteral("Teamwork handbook")});
    }

    // A tap, and Enter on the focused card, ask the registry for the course entry with a self-paced
    // course made from the hit; a hit without an id asks for course 0 (the entry's not-found page).
    void aCourseHitOpensTheCourseEntry()
    {
        QVERIFY(search(GlobalSearchSelector::course, "quayside"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("globalSearchCourseCard1")) != nullptr, replyTimeoutMs);
        // The hit without a name or description shows neither.
        QQuickItem *bare = find(QStringLiteral("globalSearchCourseCard0"));
        QVERIFY(!ShellScene::find(bare, QStringLiteral("hitName"))->isVisible());
        QVERIFY(!ShellScene::find(bare, QStringLiteral("hitDescription"))->isVisible());

        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          bare->mapToScene(QPointF(bare->width() / 3, bare->height() / 2)).toPoint());
        QTRY_VERIFY(openedScreen() != nullptr);
        QCOMPARE(openedScreen()->property("kind").toInt(), int(ScreenKind::selfPacedMain));
        Course course =
            openedScreen()->property("arguments").toMap().value("selfPacedCourse").value<Course>();
        QCOMPARE(course.id, qint64(96401));
        QCOMPARE(course.type, CourseType::selfPaced);
        QCOMPARE(course.accessRight, AccessRight::open);
        QMetaObject::invokeMethod(openedScreen(), "dismissRequested");
        QTRY_VERIFY(openedScreen() == nullptr);

        // Back on the tab: it loads page 1 again and makes its cards anew.
        QQuickItem *noId = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((noId = find(QStringLiteral("globalSearchCourseCard1"))) != nullptr &&
                                     noId->isVisible() && !model()->globalSearchCourseVM()->isLoading(),
                                 replyTimeoutMs);
        noId->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(openedScreen() != nullptr);
        course = openedScreen()->property("arguments").toMap().value("selfPacedCourse").value<Course>();
        QCOMPARE(course.id, qint64(0));
        QCOMPARE(course.name, QStringLiteral("Quayside lashing basics"));
        QCOMPARE(course.type, CourseType::selfPaced);
    }

    static void registerCourseEntries(ScreenRegistry &registry)
    {
        CoursePages::registerEntry(registry);
        IltPages::registerEntry(registry);
    }

    void aCourseHitShowsTheEntryOfItsKind_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("instructorLed");
        QTest::newRow("instructor-led") << "cold"
                                        << "Cold chain masterclass" << true;
        QTest::newRow("self-paced") << "complaints"
                                    << "Handling complaints" << false;
    }
    // A hit does not say the course's kind: the course entry it opens asks for the detail, and an
    // instructor-led course shows the instructor-led entry (its sessions, its own enrolment) in its
    // place, which asks for the detail once as its own; a self-paced course stays on the course entry.
    // The shown entry's way back returns to the results.
    void aCourseHitShowsTheEntryOfItsKind()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, instructorLed);
        useScreensOf(registerCourseEntries);
        QVERIFY(search(GlobalSearchSelector::course, qPrintable(text)));
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int i = 0; i < 8; ++i)
                    if (QQuickItem *row = find(QStringLiteral("globalSearchCourseCard") + QString::number(i)))
                        if (ShellScene::find(row, QStringLiteral("hitName"))->property("sentence") == name) {
                            card = row;
                            return true;
                        }
                return false;
            }(),
            replyTimeoutMs);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          card->mapToScene(QPointF(card->width() / 3, card->height() / 2)).toPoint());
        QTRY_VERIFY(openedScreen() != nullptr);
        QCOMPARE(openedScreen()->property("kind").toInt(), int(ScreenKind::selfPacedMain));
        if (instructorLed) {
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("iltCourseDetailsEnrollView")), replyTimeoutMs);
            QVERIFY(!shown(QStringLiteral("allCoursesDetail")));
            QQuickItem *iltEntry = find(QStringLiteral("iltMain"));
            QVERIFY(iltEntry);
            QCOMPARE(iltEntry->property("iltCourse").value<ILTCourses>().id, qint64(112));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("allCoursesDetail")) ||
                                         shown(QStringLiteral("myCourseDetail")),
                                     replyTimeoutMs);
            QVERIFY(find(QStringLiteral("iltMain")) == nullptr);
        }
        QVERIFY(waitUntilRequestsEnd());
        // The course entry's detail, and the instructor-led entry's own.
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getCourseDetail")).size(), instructorLed ? 2 : 1);
        // The shown entry's way back closes the screen the hit opened.
        QMetaObject::invokeMethod(
            find(instructorLed ? QStringLiteral("iltMain") : QStringLiteral("selfPacedMain")),
            "dismissRequested");
        QTRY_VERIFY(openedScreen() == nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("globalSearchCourseCard0")), replyTimeoutMs);
    }

    // An event hit asks for the event's preview with its id; its card shows the day and the times. The
    // preview, the event area's own screen, shows that event (not the deleted-event page).
    void anEventHitOpensItsPreview()
    {
        useScreensOf(EventPages::registerEventScreens);
        QQuickItem *card = nullptr;
        openFirstCard(GlobalSearchSelector::event, "nightwatch", "globalSearchEvent", Qt::Key_Enter,
                      ScreenKind::eventPreview, &card);
        QCOMPARE(ShellScene::find(card, QStringLiteral("hitTimes"))->property("text").toString(),
                 QStringLiteral("11:30 PM - 11:59 PM"));
        QCOMPARE(openedScreen()->property("arguments").toMap().value("eventId").toLongLong(), qint64(96402));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("eventName")), replyTimeoutMs);
        QVERIFY(!shown(QStringLiteral("eventDeleted")));
        QCOMPARE(find(QStringLiteral("eventName"))->property("text").toString(),
                 QStringLiteral("Nightwatch handover"));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("eventPreview")).size(), 1);
        QMetaObject::invokeMethod(openedScreen(), "dismissRequested");
        QTRY_VERIFY(openedScreen() == nullptr);
    }

    // The book hit whose book is archived opens the book area's own screen, which shows the archived
    // page with its way back; the way back returns to the results.
    void theArchivedBookHitShowsTheArchivedPage()
    {
        useScreensOf(BookPages::registerBookScreen);
        QQuickItem *card = nullptr;
        openFirstCard(GlobalSearchSelector::book, "bollard", "globalSearchBook", Qt::Key_Return,
                      ScreenKind::booksDetailsMain, &card);
        QCOMPARE(cardNames("globalSearchBook", 1), QStringList{QStringLiteral("Last year's price list")});
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("bookArchived")), replyTimeoutMs);
        QQuickItem *back =
            ShellScene::find(find(QStringLiteral("bookArchived")), QStringLiteral("homeButton"));
        QVERIFY(back && back->isVisible());
        QMetaObject::invokeMethod(back, "action");
        QTRY_VERIFY(openedScreen() == nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("globalSearchBookCard0")), replyTimeoutMs);
    }

    // A path the learner has not joined opens in its preview form; enrolling there switches to the
    // enrolled form, leaving from its about tab back to the preview. The app-wide view model shows it;
    // the loader's stays apart.
    void aPathFollowsEnrollingAndLeaving()
    {
        openPath(QStringLiteral("Team lead path"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("learningPathDetailPage")), replyTimeoutMs);
        LearningPathPreviewDetailViewModel *own = loaderViewModel();
        QVERIFY(own && own != m_paths.get());
        QCOMPARE(m_paths->requestedId(), std::optional<qint64>(52));

        QQuickItem *enrol = find(QStringLiteral("enrollButton"));
        QTRY_VERIFY(enrol && enrol->isVisible());
        QMetaObject::invokeMethod(enrol, "action");
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("learningPathEnrolledView")), replyTimeoutMs);
        QVERIFY(!find(QStringLiteral("learningPathDetailPage")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("learningPathSelfEnroll")).size(), 1);

        m_paths->learningPathUnenroll(52);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("learningPathDetailPage")), replyTimeoutMs);
        QVERIFY(!find(QStringLiteral("learningPathEnrolledView")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("learningPathUnenroll")).size(), 1);
    }

    // A path the learner joined opens in its enrolled form.
    void aJoinedPathOpensEnrolled()
    {
        openPath(QStringLiteral("Customer care essentials"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("learningPathEnrolledView")), replyTimeoutMs);
    }

    // The deleted, restricted and archived paths show their pages; each page's way back closes the
    // path, and the results show again, loaded once more.
    void theStatusPagesOfAPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");
        QTest::newRow("deleted") << "Waypoint path that was deleted"
                                 << "pathDeleted";
        QTest::newRow("restricted") << "Managers' path"
                                    << "pathRestricted";
        QTest::newRow("archived") << "Retired onboarding path"
                                  << "pathArchived";
    }
    void theStatusPagesOfAPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, page);
        openPath(name);
        QTRY_VERIFY_WITH_TIMEOUT(shown(page), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_app.server.clearRequests());
        QQuickItem *back = ShellScene::find(find(page), QStringLiteral("homeButton"));
        QVERIFY(back && back->isVisible());
        QMetaObject::invokeMethod(back, "action");
        QTRY_VERIFY(pathScreen() == nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("globalSearchLPCard0")), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(pagesAsked(QStringLiteral("getGlobalSearchLP")), QList<int>{1});
    }

    // A screen opened from inside the path (an item's, the certificate viewer) closing puts the path
    // on top again: the loader asks for the path once more on its own view model, and the page asks
    // again on the app-wide one, the loading animation over the enrolled page at once, then the page
    // again on the tab the learner left.
    void aPathLoadsAgainWhenAScreenItOpenedCloses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("pathId");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("screen");
        QTest::newRow("an item's screen")
            << QByteArray("waypoint") << "Customer care essentials" << qint64(53) << 0 << "learnCard1"
            << "itemScreen";
        QTest::newRow("the certificate viewer") << QByteArray("warehouse safety") << "Warehouse safety path"
                                                << qint64(54) << 2 << "certificateCard"
                                                << "certificateViewerPage";
    }
    void aPathLoadsAgainWhenAScreenItOpenedCloses()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(qint64, pathId);
        QFETCH(int, tab);
        QFETCH(QString, opener);
        QFETCH(QString, screen);
        openPath(name, text.constData());
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("learningPathEnrolledView")), replyTimeoutMs);
        LearningPathPreviewDetailViewModel *own = loaderViewModel();
        QVERIFY(own);
        QVERIFY(find(QStringLiteral("learningPathEnrolledView"))
                    ->property("tabs")
                    .value<QObject *>()
                    ->setProperty("selectedIndex", tab));
        QQuickItem *openerItem = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((openerItem = find(opener)) != nullptr && openerItem->isVisible(),
                                 replyTimeoutMs);
        openerItem->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shown(screen), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_app.server.clearRequests());

        QSignalSpy ownAnswers(own, &LearningPathPreviewDetailViewModel::learningPathPreviewDataChanged);
        QList<LearningPathPreviewDetailViewModel::Content> sharedStates;
        QObject watch;
        connect(m_paths.get(), &LearningPathPreviewDetailViewModel::viewStateChanged, &watch,
                [&] { sharedStates.append(m_paths->content()); });
        // The certificate viewer's page is the loader holding the viewer.
        QQuickItem *shownScreen = find(screen);
        QObject *closing = screen == QLatin1String("certificateViewerPage")
                               ? shownScreen->property("item").value<QObject *>()
                               : shownScreen;
        QVERIFY(closing);
        const QPointer<QQuickItem> page = find(QStringLiteral("learningPathEnrolledView"));
        QVERIFY(QMetaObject::invokeMethod(closing, "dismissRequested"));
        QTRY_VERIFY(!shown(screen));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("learningPathEnrolledView")) &&
                                     m_paths->content() == LearningPathPreviewDetailViewModel::Content::page,
                                 replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(ownAnswers.size(), 1);
        QVERIFY(sharedStates.contains(LearningPathPreviewDetailViewModel::Content::loading));
        QCOMPARE(m_paths->requestedId(), std::optional<qint64>(pathId));
        const QList<LoggedRequest> asked = m_app.server.requestsTo(QStringLiteral("learningPathPreview"));
        QVERIFY(asked.size() >= 2);
        for (const LoggedRequest &request : asked)
            QVERIFY2(request.path.contains(QStringLiteral("/learning-path/%1/").arg(pathId)),
                     qPrintable(request.path));
        QVERIFY(pathScreen() != nullptr);
        // The page stayed beneath the loading animation: the learner is back on the tab they left.
        QVERIFY(page);
        QCOMPARE(find(QStringLiteral("learningPathEnrolledView")), page.data());
        QCOMPARE(page->property("tabs").value<QObject *>()->property("selectedIndex").toInt(), tab);
        QVERIFY(!shown(QStringLiteral("globalSearchPathBusy")));
    }

    // Each failure page's retry asks its own view model: the loader's (its load failed) asks again on
    // the loader's own, leaving the app-wide one alone; the page's (its load on the app-wide one
    // failed) asks again there, leaving the loader's alone.
    void eachFailurePagesRetryAsksItsOwnViewModel()
    {
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("learningPathPreview"), 500);
        fault.times = 1;
        QVERIFY(m_app.server.addFault(fault));
        openPath(QStringLiteral("Customer care essentials"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("pathFailure")), replyTimeoutMs);
        QVERIFY(shown(QStringLiteral("globalSearchPathLoaderBack")));
        QVERIFY(!find(QStringLiteral("globalSearchLearningPathEnrolledMainView")));
        QCOMPARE(m_paths->requestedId(), std::nullopt);
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_app.server.clearRequests());
        // From the keys: the retry is reached and pressed with Enter.
        QQuickItem *retry =
            ShellScene::find(find(QStringLiteral("pathFailure")), QStringLiteral("retryButton"));
        QVERIFY(retry);
        retry->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("learningPathEnrolledView")), replyTimeoutMs);
        QCOMPARE(m_paths->requestedId(), std::optional<qint64>(53));
        QVERIFY(waitUntilRequestsEnd());

        LearningPathPreviewDetailViewModel *own = loaderViewModel();
        QVERIFY(own);
        QSignalSpy ownStates(own, &LearningPathPreviewDetailViewModel::viewStateChanged);
        QVERIFY(m_app.server.addFault(fault));
        QQuickItem *detail = find(QStringLiteral("globalSearchLearningPathEnrolledMainView"));
        QVERIFY(QMetaObject::invokeMethod(detail, "appear"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("pathFailure")), replyTimeoutMs);
        QVERIFY(ShellScene::holds(detail, find(QStringLiteral("pathFailure"))));
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_app.server.clearRequests());
        QMetaObject::invokeMethod(find(QStringLiteral("pathFailure")), "action");
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("learningPathEnrolledView")), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(!m_app.server.requestsTo(QStringLiteral("learningPathPreview")).isEmpty());
        QCOMPARE(ownStates.size(), 0);
        QCOMPARE(own->content(), LearningPathPreviewDetailViewModel::Content::page);
    }

    // The screen a hit opens takes the keys as it shows, for every kind: Tab moves through its own
    // controls, Escape is its way back, and back on the results the keys are on the card that opened
    // it (or, once the tab has made its cards anew, on the same row), never on the page beneath or the
    // covering loader.
    static void registerHitScreens(ScreenRegistry &registry)
    {
        registerCourseEntries(registry);
        BookPages::registerBookScreen(registry);
        EventPages::registerEventScreens(registry);
    }
    void theKeysGoToTheScreenAHitOpens_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("ready");
        QTest::newRow("course") << int(GlobalSearchSelector::course) << QByteArray("complaints")
                                << "globalSearchCourse"
                                << "Handling complaints"
                                << "allCoursesDetail|myCourseDetail";
        QTest::newRow("book") << int(GlobalSearchSelector::book) << QByteArray("bollard")
                              << "globalSearchBook"
                              << "Last year's price list"
                              << "bookArchived";
        QTest::newRow("event") << int(GlobalSearchSelector::event) << QByteArray("nightwatch")
                               << "globalSearchEvent"
                               << "Nightwatch handover"
                               << "eventName";
        QTest::newRow("learning path")
            << int(GlobalSearchSelector::learningPath) << QByteArray("waypoint") << "globalSearchLP"
            << "Team lead path"
            << "learningPathDetailPage";
    }
    void theKeysGoToTheScreenAHitOpens()
    {
        QFETCH(int, tab);
        QFETCH(QByteArray, text);
        QFETCH(QString, prefix);
        QFETCH(QString, card);
        QFETCH(QString, ready);
        useScreensOf(registerHitScreens);
        QVERIFY(search(GlobalSearchSelector::Case(tab), text.constData()));
        QQuickItem *opener = nullptr;
        int row = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int i = 0; i < 12; ++i)
                    if (QQuickItem *at = find(prefix + QStringLiteral("Card") + QString::number(i)))
                        if (ShellScene::find(at, QStringLiteral("hitName"))->property("sentence") == card) {
                            opener = at;
                            row = i;
                            return true;
                        }
                return false;
            }(),
            replyTimeoutMs);
        opener->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        const auto screen = [&] { return openedScreen() ? openedScreen() : pathScreen(); };
        QTRY_VERIFY(screen() != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(shown(ready.section(u'|', 0, 0)) || shown(ready.section(u'|', 1, 1)),
                                 replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        const auto focused = [&] { return m_scene->window().activeFocusItem(); };
        QTRY_VERIFY2(
            ShellScene::holds(screen(), focused()),
            qPrintable(QStringLiteral("keys on %1").arg(focused() ? focused()->objectName() : "nothing")));

        // Tab reaches a control of the opened screen, and stays in it.
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QVERIFY(focused() && focused() != screen() && ShellScene::holds(screen(), focused()));
        QVERIFY2(focused()->activeFocusOnTab(), qPrintable(focused()->objectName()));

        // Escape goes back to the results, the keys on the row that opened the screen.
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(screen() == nullptr);
        QQuickItem *again = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((again = find(prefix + QStringLiteral("Card") + QString::number(row))) &&
                                      again->isVisible() && ShellScene::holds(again, focused()),
                                  qPrintable(QStringLiteral("keys on %1")
                                                 .arg(focused() ? focused()->objectName() + QLatin1Char(' ') +
                                                                      focused()->metaObject()->className()
                                                                : QStringLiteral("nothing"))),
                                  replyTimeoutMs);
    }

    // A path hit without an id opens nothing and says so.
    void aPathHitWithoutAnIdOpensNothing()
    {
        QVERIFY(search(GlobalSearchSelector::learningPath, "waypoint"));
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = pathCard(QStringLiteral("Waypoint path without an id"))) != nullptr,
                                 replyTimeoutMs);
        card->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(find(QStringLiteral("globalSearchLPOpenRefused"))->property("isPresented").toBool());
        QVERIFY(pathScreen() == nullptr);
    }
};

VELMORA_TEST_WEB_MAIN(tst_GlobalSearchResultTabsEndToEnd)
#include "tst_GlobalSearchResultTabsEndToEnd.moc"
