#include "../controls/PlatformShareDouble.h"
#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "IltTeam.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "course/Course.h"
#include "course/CourseDetailViewModel.h"
#include "home/HomeFeedViewModal.h"
#include "ilt/ILTBrowseRules.h"
#include "ilt/IltPages.h"
#include "shell/HostPanels.h"
#include "shell/HostState.h"
#include "shell/ScreenRegistry.h"
#include "todo/DeleteTodoViewModel.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSet>
#include <QtTest>

namespace {

QString bsText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

QList<LoggedRequest> bsRoute(const QList<LoggedRequest> &log, const char *route)
{
    QList<LoggedRequest> sent;
    for (const LoggedRequest &request : log)
        if (request.route == QLatin1String(route))
            sent.append(request);
    return sent;
}

bool bsSettled(const InstructorLedCourseViewModel &model)
{
    return waitUntil(
        [&] {
            return !model.isLoading() && model.viewStateCase() != ViewStateCase::loading &&
                   model.viewStateCase() != ViewStateCase::loadingMore;
        },
        replyTimeoutMs);
}

void bsClick(QQuickWindow &window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

ILTCourses bsCourse(qint64 id)
{
    ILTCourses course = ILTCourses::placeholder(id);
    course.name = QStringLiteral("Forklift class %1").arg(id);
    course.courseStartDate = QStringLiteral("2024-03-05");
    course.courseEndDate = QStringLiteral("2024-03-07");
    course.location = QStringLiteral("Oslo Training Centre");
    course.instructors = QStringList{QStringLiteral("Kwame Asante"), QStringLiteral("Priya Raman")};
    course.creditScore = QStringLiteral("2.5");
    return course;
}

FeedData bsFeed(std::optional<qint64> courseId, const char *imageUrl = nullptr, bool withData = true)
{
    FeedData item;
    item.type = HomeFeedCatagory::new_course_publish;
    item.isSubscribed = false;
    item.updatedAt = QStringLiteral("2026-03-05T10:00:00.000Z");
    if (withData) {
        auto data = std::make_shared<DataClass>();
        data->courseId = courseId;
        data->courseName = QStringLiteral("Prerequisite class: safety leadership");
        data->courseType = QStringLiteral("instructor_led");
        data->creditScore = QStringLiteral("0.5");
        data->location = QStringLiteral("Oslo Training Centre");
        data->startDate = QStringLiteral("2027-08-10");
        data->endDate = QStringLiteral("2027-08-17");
        if (imageUrl)
            data->imageUrl = QString::fromUtf8(imageUrl);
        item.data = data;
    }
    return item;
}

} // namespace

// The instructor-led tab, its browse card and the feed's instructor-led card, offscreen through the
// real QML against the demo server: what the learner reads in each state, paging, refresh, retry, and
// what a tap opens.
class TestILTBrowseScreens : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<InstructorLedCourseViewModel> m_model;
    std::unique_ptr<HostState> m_state;

    QQuickItem *showTab(bool loads = true)
    {
        m_scene = std::make_unique<ShellScene>();
        m_state = std::make_unique<HostState>(844);
        QQuickItem *tab = m_scene->show(QStringLiteral("ILTCourseView"),
                                        {{QStringLiteral("viewModel"), QVariant::fromValue(m_model.get())},
                                         {QStringLiteral("hostState"), QVariant::fromValue(m_state.get())},
                                         {QStringLiteral("loadsOnAppear"), loads}});
        if (tab)
            tab->setHeight(844);
        return tab;
    }

    QQuickItem *showItem(const QString &component, const QVariantMap &properties)
    {
        m_scene = std::make_unique<ShellScene>();
        m_state = std::make_unique<HostState>(844);
        QVariantMap all = properties;
        all.insert(QStringLiteral("hostState"), QVariant::fromValue(m_state.get()));
        return m_scene->show(component, all);
    }

    QObject *rulesOf(QQuickItem *tab) { return tab->property("rules").value<QObject *>(); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        IltPages::registerEntry(ScreenRegistry::shared());
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(IltTeam::signIn(m_app.server));
        QVERIFY(m_app.server.clearRequests());
        m_model = std::make_unique<InstructorLedCourseViewModel>();
    }

    void cleanup()
    {
        m_scene.reset();
        m_state.reset();
        m_model.reset();
        m_app.endTest();
    }

    // The tab loads, pages to the end as the last card comes into view, and pulls to refresh.
    void tabLoadsPagesToTheEndAndRefreshes()
    {
        QQuickItem *tab = showTab();
        QVERIFY(tab);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltCourseRows")), replyTimeoutMs);
        QVERIFY(bsSettled(*m_model));
        QCOMPARE(m_model->iltCourses().size(), 10);
        QQuickItem *list = m_scene->find(QStringLiteral("iltCourseRows"));
        QVERIFY(list);
        for (int round = 0; round < 4; ++round) {
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
            QTest::qWait(0);
            QVERIFY(bsSettled(*m_model));
        }
        QCOMPARE(m_model->iltCourses().size(), 16);
        QSet<qint64> ids;
        for (const ILTCourses &course : m_model->iltCourses())
            ids.insert(course.id);
        QCOMPARE(ids.size(), 16);
        QCOMPARE(bsRoute(m_app.server.requests(), "getILTCourses").size(), 2);

        QVERIFY(m_app.server.clearRequests());
        QMetaObject::invokeMethod(rulesOf(tab), "refresh");
        QVERIFY(rulesOf(tab)->property("refreshing").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!rulesOf(tab)->property("refreshing").toBool(), replyTimeoutMs);
        QCOMPARE(m_model->iltCourses().size(), 10);
        QCOMPARE(bsRoute(m_app.server.requests(), "getILTCourses").size(), 1);
    }

    // A first page failed by the fault control shows the translated error; its retry loads the list.
    void failedPageShowsRetryWhichLoads()
    {
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("getILTCourses"), 500)));
        QQuickItem *tab = showTab();
        QVERIFY(tab);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltError")), replyTimeoutMs);
        QQuickItem *error = m_scene->find(QStringLiteral("iltError"));
        QCOMPARE(error->property("heading").toString(), qtTrId("somethingWentWrong"));
        QCOMPARE(error->property("title").toString(), qtTrId("refresh"));
        QVERIFY(m_app.server.clearFaults());
        QMetaObject::invokeMethod(error, "action");
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltCourseRows")), replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("iltError")));
        QCOMPARE(m_model->iltCourses().size(), 10);
    }

    // The tab's content by state, as set up without the server.
    void tabStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("loading") << int(ViewStateCase::loading) << "iltLoading";
        QTest::newRow("list") << int(ViewStateCase::success) << "iltCourseRows";
        QTest::newRow("empty with another message") << int(ViewStateCase::noData) << "iltEmpty";
        QTest::newRow("error") << int(ViewStateCase::failure) << "iltError";
        QTest::newRow("status code") << int(ViewStateCase::failureWithStatusCode) << "iltError";
    }
    void tabStates()
    {
        QFETCH(int, state);
        QFETCH(QString, shown);
        using S = InstructorLedCourseViewModel::ListViewState;
        const QList<ILTCourses> rows{bsCourse(1), bsCourse(2), bsCourse(3)};
        S value = S::loading();
        switch (ViewStateCase::Case(state)) {
        case ViewStateCase::success:
            value = S::success(rows);
            break;
        case ViewStateCase::noData:
            value = S::noData(QStringLiteral("No Data Found"));
            break;
        case ViewStateCase::failure:
            value = S::failure(ServiceError::serverError({}, QStringLiteral("boom")));
            break;
        case ViewStateCase::failureWithStatusCode:
            value = S::failureWithStatusCode(403);
            break;
        default:
            break;
        }
        m_model->showForPreview(state == int(ViewStateCase::success) ? rows : QList<ILTCourses>(), value);
        QVERIFY(showTab(false));
        for (const QString &name : {QStringLiteral("iltLoading"), QStringLiteral("iltCourseRows"),
                                    QStringLiteral("iltEmpty"), QStringLiteral("iltError")})
            QCOMPARE(m_scene->shown(name), name == shown);
        if (shown == QLatin1String("iltEmpty"))
            QCOMPARE(m_scene->find(shown)->property("heading").toString(), qtTrId("noCoursesFound"));
        if (shown == QLatin1String("iltCourseRows"))
            QTRY_VERIFY(m_scene->shown(QStringLiteral("iltBrowseCard0")));
        QVERIFY(m_app.server.requests().isEmpty());
    }

    // What the browse card reads in each variant.
    void browseCardVariants()
    {
        ILTCourses course = bsCourse(155);
        QVERIFY(showItem(QStringLiteral("ILTBrowseCardView"), {{"iltCourse", QVariant::fromValue(course)}}));
        QVERIFY(m_scene->shown(QStringLiteral("creditBadge")));
        QCOMPARE(bsText(m_scene->find(QStringLiteral("courseName"))), QStringLiteral("Forklift class 155"));
        QCOMPARE(bsText(m_scene->find(QStringLiteral("instructorLine"))),
                 QStringLiteral("Kwame Asante, Priya Raman"));
        QCOMPARE(bsText(m_scene->find(QStringLiteral("startDate"))), QStringLiteral("05 Mar 2024"));
        QCOMPARE(bsText(m_scene->find(QStringLiteral("endDate"))), QStringLiteral("07 Mar 2024"));
        QCOMPARE(bsText(m_scene->find(QStringLiteral("venueText"))), QStringLiteral("Oslo Training Centre"));
        QVERIFY(!m_scene->shown(QStringLiteral("enrollementStatusView")));

        course.isAttendeeLimitExceeded = true;
        course.instructors = std::nullopt;
        course.creditScore = QStringLiteral("0.0");
        QVERIFY(showItem(QStringLiteral("ILTBrowseCardView"), {{"iltCourse", QVariant::fromValue(course)}}));
        QVERIFY(!m_scene->shown(QStringLiteral("creditBadge")));
        QVERIFY(m_scene->shown(QStringLiteral("enrollementStatusView")));
        QCOMPARE(bsText(m_scene->find(QStringLiteral("seatsFilledText"))), qtTrId("seatsFilled"));
        QVERIFY(!m_scene->shown(QStringLiteral("venueView")));
        QVERIFY(!m_scene->shown(QStringLiteral("instructorLine")));
        // The arrow keeps to the card's right edge without the venue row.
        QQuickItem *arrow = m_scene->find(QStringLiteral("arrowButton"));
        QCOMPARE(arrow->mapToScene(QPointF(arrow->width(), 0)).x(), 374.0);
        const QStringList past = ShellScene::pastTheEdge(m_scene->item(), 390);
        QVERIFY2(past.isEmpty(), qPrintable(past.join(u'\n')));
    }

    // A card of the tab opens the entry for its course, once; "more" fills the option sheet, whose copy
    // link puts the course's share link on the clipboard.
    void cardOpensEntryAndCopiesLink()
    {
        QQuickItem *tab = showTab();
        QVERIFY(tab);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltBrowseCard0")), replyTimeoutMs);
        QVERIFY(bsSettled(*m_model));
        const qint64 firstId = m_model->iltCourses().first().id;

        // "more" first: the sheet's values, then the host's copy link.
        m_state->setSnipID(1);
        m_state->setType(QStringLiteral("course"));
        QQuickItem *card = m_scene->find(QStringLiteral("iltBrowseCard0"));
        bsClick(m_scene->window(), ShellScene::find(card, QStringLiteral("moreButton")));
        QVERIFY(m_state->showOptions());
        QCOMPARE(m_state->snipID(), int(firstId));
        QCOMPARE(m_state->type(), QStringLiteral("iltCourse"));
        QVERIFY(m_state->hideReport());
        QVERIFY(m_state->hideAssignAsTodo());
        SettingsStore::standard().setValue(StoredKeys::baseUrl(),
                                           QStringLiteral("https://learn.example.org"));
        RecordingPlatformShare share;
        SharedOverride<PlatformShare> sharedShare(share);
        MainViewModel main;
        CourseDetailViewModel courseVm(Course::sample());
        DeleteTodoViewModel deletes;
        HostPanels panels(*m_state, main, courseVm, deletes);
        QCOMPARE(panels.copyLinkTapped(), QString());
        QCOMPARE(
            share.copied,
            QStringList{
                QStringLiteral("https://learn.example.org/home/courses/ilt-course-preview?preview=true&id=%1")
                    .arg(firstId)});

        QVERIFY(m_app.server.clearRequests());
        bsClick(m_scene->window(), card);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("iltEntryScreen")));
        QQuickItem *entry = m_scene->find(QStringLiteral("iltEntryScreen"));
        QCOMPARE(entry->property("kind").toInt(), int(ScreenKind::iltMain));
        QCOMPARE(entry->property("arguments").toMap().value("iltCourse").value<ILTCourses>().id, firstId);
        QTRY_VERIFY_WITH_TIMEOUT(!bsRoute(m_app.server.requests(), "getCourseDetail").isEmpty(),
                                 replyTimeoutMs);
        // A second tap while the entry is open neither pushes nor pops.
        QMetaObject::invokeMethod(card->property("card").value<QObject *>(), "tap");
        QCOMPARE(m_scene->find(QStringLiteral("iltEntryScreen")), entry);
    }

    // The feed card under its heading, in its picture states, and what its tap opens.
    void feedCardVariants_data()
    {
        QTest::addColumn<QString>("imageUrl");
        QTest::addColumn<bool>("shimmer");
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("no image: the shimmer stays") << QString() << true << false;
        QTest::newRow("unreachable image: the placeholder")
            << QStringLiteral("http://127.0.0.1:9/missing.png") << false << true;
        QTest::newRow("not a web address: not loaded")
            << QStringLiteral("file:///etc/hostname") << true << false;
    }
    void feedCardVariants()
    {
        QFETCH(QString, imageUrl);
        QFETCH(bool, shimmer);
        QFETCH(bool, placeholder);
        const QByteArray address = imageUrl.toUtf8();
        QVERIFY(showItem(QStringLiteral("ILTFeedCardView"),
                         {{"feedCourse", QVariant::fromValue(bsFeed(
                                             151, imageUrl.isEmpty() ? nullptr : address.constData()))}}));
        QCOMPARE(bsText(m_scene->find(QStringLiteral("feedHeading"))), qtTrId("newIltCourse"));
        QCOMPARE(bsText(m_scene->find(QStringLiteral("courseName"))),
                 QStringLiteral("Prerequisite class: safety leadership"));
        QVERIFY(m_scene->shown(QStringLiteral("creditBadge")));
        QVERIFY(!m_scene->shown(QStringLiteral("instructorRow")));
        QVERIFY(m_scene->shown(QStringLiteral("feedVenueView")));
        QTRY_COMPARE_WITH_TIMEOUT(m_scene->shown(QStringLiteral("pictureShimmer")), shimmer, replyTimeoutMs);
        QCOMPARE(m_scene->shown(QStringLiteral("picturePlaceholder")), placeholder);
    }

    // A feed card opens the entry for its course id; one without a course id shows the not-available
    // page and sends nothing.
    void feedCardTaps()
    {
        QVERIFY(
            showItem(QStringLiteral("ILTFeedCardView"), {{"feedCourse", QVariant::fromValue(bsFeed(151))}}));
        bsClick(m_scene->window(), m_scene->item());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("iltEntryScreen")));
        QCOMPARE(m_scene->find(QStringLiteral("iltEntryScreen"))
                     ->property("arguments")
                     .toMap()
                     .value("iltCourse")
                     .value<ILTCourses>()
                     .id,
                 151);
        QTRY_VERIFY_WITH_TIMEOUT(!bsRoute(m_app.server.requests(), "getCourseDetail").isEmpty(),
                                 replyTimeoutMs);

        for (bool withData : {true, false}) {
            QVERIFY(m_app.server.clearRequests());
            QVERIFY(showItem(QStringLiteral("ILTFeedCardView"),
                             {{"feedCourse", QVariant::fromValue(bsFeed(std::nullopt, nullptr, withData))}}));
            QCOMPARE(m_scene->shown(QStringLiteral("creditBadge")), withData);
            bsClick(m_scene->window(), m_scene->item());
            QTRY_VERIFY(m_scene->shown(QStringLiteral("iltNotAvailable")));
            QVERIFY(!m_scene->shown(QStringLiteral("iltEntryScreen")));
            QCoreApplication::processEvents();
            QVERIFY(m_app.server.requests().isEmpty());
        }
    }
    // The learner's own feed from the demo server: the instructor-led item of course 151 opens its
    // entry; the one whose payload names no course opens the not-available page and sends nothing.
    void seededFeedItemsOpenByCourseId()
    {
        HomeFeedViewModal feed;
        feed.getHomeFeedDetails();
        QTRY_VERIFY_WITH_TIMEOUT(!feed.isLoading() && feed.viewStateCase() == ViewStateCase::success,
                                 replyTimeoutMs);
        for (int round = 0; round < 4; ++round) {
            feed.fetchMoreFeed();
            QTRY_VERIFY_WITH_TIMEOUT(!feed.isLoading(), replyTimeoutMs);
        }
        std::optional<FeedData> named;
        std::optional<FeedData> unnamed;
        for (const FeedData &item : feed.homeFeedData()) {
            if (!item.data || item.data->courseType != QLatin1String("instructor_led"))
                continue;
            if (item.data->courseId == 151)
                named = item;
            else if (!item.data->courseId)
                unnamed = item;
        }
        QVERIFY(named);
        QVERIFY(unnamed);

        QVERIFY(m_app.server.clearRequests());
        QVERIFY(showItem(QStringLiteral("ILTFeedCardView"), {{"feedCourse", QVariant::fromValue(*named)}}));
        QCOMPARE(bsText(m_scene->find(QStringLiteral("courseName"))),
                 QStringLiteral("Prerequisite class: safety leadership"));
        QVERIFY(m_scene->shown(QStringLiteral("subscriptionText")));
        bsClick(m_scene->window(), m_scene->item());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("iltEntryScreen")));
        QTRY_VERIFY_WITH_TIMEOUT(!bsRoute(m_app.server.requests(), "getCourseDetail").isEmpty(),
                                 replyTimeoutMs);
        QVERIFY(bsRoute(m_app.server.requests(), "getCourseDetail")
                    .first()
                    .path.endsWith(QStringLiteral("/151")));

        QVERIFY(m_app.server.clearRequests());
        QVERIFY(showItem(QStringLiteral("ILTFeedCardView"), {{"feedCourse", QVariant::fromValue(*unnamed)}}));
        bsClick(m_scene->window(), m_scene->item());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("iltNotAvailable")));
        QCoreApplication::processEvents();
        QVERIFY(m_app.server.requests().isEmpty());
    }
};

VELMORA_TEST_WEB_MAIN(TestILTBrowseScreens)
#include "tst_ILTBrowseScreens.moc"
