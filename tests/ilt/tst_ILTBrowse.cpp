// The instructor-led tab and both cards: coming on screen, content by state, the paging trigger, the
// credit badge, the instructor line, dates, seats or venue, the option sheet's writes, the feed card's
// heading and the record a feed item hands to the entry. Coming on screen and paging run against the
// demo server, so that the requests the tab causes are the ones that go out.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "IltTeam.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/SettingsStore.h"
#include "filter/FilterKeys.h"
#include "ilt/ILTBrowseRules.h"
#include "ilt/IltPages.h"
#include "ilt/InstructorLedCourseViewModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <time.h>

Q_DECLARE_METATYPE(ViewStateCase::Case)

namespace {

std::optional<QString> ibText(const char *value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

QList<LoggedRequest> ibListRequests(const QList<LoggedRequest> &log)
{
    QList<LoggedRequest> sent;
    for (const LoggedRequest &request : log)
        if (request.route == QLatin1String("getILTCourses"))
            sent.append(request);
    return sent;
}

bool ibSettled(const InstructorLedCourseViewModel &model)
{
    return waitUntil(
        [&] {
            return !model.isLoading() && model.viewStateCase() != ViewStateCase::loading &&
                   model.viewStateCase() != ViewStateCase::loadingMore;
        },
        replyTimeoutMs);
}

FeedData ibFeedItem(std::optional<HomeFeedCatagory> kind, std::optional<bool> subscribed,
                    std::optional<RecommandationSubTypes> subtype, bool withData = true)
{
    FeedData item;
    item.type = kind;
    item.isSubscribed = subscribed;
    item.updatedAt = QStringLiteral("2026-03-05T10:00:00.000Z");
    item.createdAt = QStringLiteral("2026-03-01T08:00:00.000Z");
    if (withData) {
        auto data = std::make_shared<DataClass>();
        data->courseId = 152;
        data->courseName = QStringLiteral("Forklift class");
        data->courseType = QStringLiteral("instructor_led");
        data->description = QStringLiteral("On the warehouse floor");
        data->imageUrl = QStringLiteral("https://example.invalid/forklift.png");
        data->creditScore = QStringLiteral("2.5");
        data->accessRight = QStringLiteral("public");
        data->location = QStringLiteral("Oslo Training Centre");
        data->instructors = QStringList{QStringLiteral("Kwame Asante")};
        data->recommendationSubtype = subtype;
        item.data = data;
    }
    return item;
}

QStringList ibPairNames(const QVariantList &writes)
{
    QStringList names;
    for (const QVariant &write : writes)
        names.append(write.toList().value(0).toString());
    return names;
}

QVariant ibValueOf(const QVariantList &writes, const QString &name)
{
    for (const QVariant &write : writes)
        if (write.toList().value(0).toString() == name)
            return write.toList().value(1);
    return {};
}

} // namespace

class TestILTBrowse : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(IltTeam::signIn(m_app.server));
        QVERIFY(m_app.server.clearRequests());
    }

    void cleanup() { m_app.endTest(); }

    // A later page that fails keeps the cards on screen, with the page's retry below the last; a
    // failed first page is the error page.
    void aLaterPageFailureKeepsTheCards()
    {
        InstructorLedCourseViewModel model;
        ILTCourseViewRules rules;
        rules.setViewModel(&model);
        ILTCourseResult first;
        for (qint64 id = 1; id <= 10; ++id) {
            ILTCourses course;
            course.id = id;
            first.data.append(course);
        }
        first.total = 20;
        bool failing = true;
        model.setPageSource([&](bool, int page, const InstructorLedCourseViewModel::PageReply &reply) {
            if (page == 1 && !failing)
                reply(Result<ILTCourseResult, ServiceError>::success(first), 200);
            else
                reply(Result<ILTCourseResult, ServiceError>::failure(
                          ServiceError::serverError(AnyError(), QStringLiteral("down"))),
                      500);
        });
        model.fetchILTCourse();
        QCOMPARE(model.listPage(), QStringLiteral("error"));
        QVERIFY(!model.pageFailed());
        failing = false;
        model.retry();
        QCOMPARE(model.listPage(), QStringLiteral("list"));
        model.fetchMoreILTCourses();
        QCOMPARE(model.viewStateCase(), ViewStateCase::failure);
        QVERIFY(model.pageFailed());
        QCOMPARE(model.listPage(), QStringLiteral("list"));
        QCOMPARE(model.iltCourses().size(), 10);
    }

    // Coming on screen copies the stored flag (absent is false), loads in that mode, and removes the
    // other lists' eleven choices; this list's own choices and every applied flag stay.
    void appearance_data()
    {
        QTest::addColumn<int>("stored"); // -1 absent
        QTest::addColumn<bool>("filtered");
        QTest::newRow("absent") << -1 << false;
        QTest::newRow("false") << 0 << false;
        QTest::newRow("true") << 1 << true;
    }
    void appearance()
    {
        QFETCH(int, stored);
        QFETCH(bool, filtered);
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("settings.json")));
        if (stored >= 0)
            store.setValue(FilterKeys::isILTCourseFilterApplied(), stored == 1);
        const QStringList removed = ILTCourseViewRules::otherBrowseFilterKeys();
        const QStringList kept{
            FilterKeys::selectedILTCourseCategory(),  FilterKeys::selectedILTCourselevel(),
            FilterKeys::selectedILTCourseTags(),      FilterKeys::isBrowseCourseFilterApplied(),
            FilterKeys::isBrowseEventFilterApplied(), FilterKeys::selectedBookTags()};
        for (const QString &key : removed + kept)
            if (!store.contains(key))
                store.setValue(key, QVariantList{QStringLiteral("x")});

        InstructorLedCourseViewModel model(nullptr, &store);
        ILTCourseViewRules rules(nullptr, &store);
        rules.setViewModel(&model);
        rules.appear();
        QCOMPARE(model.isfilter(), filtered);
        QCOMPARE(model.fromMainView(), filtered);
        QVERIFY(ibSettled(model));
        const QList<LoggedRequest> sent = ibListRequests(m_app.server.requests());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().query.contains(QStringLiteral("filters")), filtered);
        for (const QString &key : removed)
            QVERIFY2(!store.contains(key), qPrintable(key));
        for (const QString &key : kept)
            QVERIFY2(store.contains(key), qPrintable(key));
        if (stored >= 0)
            QCOMPARE(store.value(FilterKeys::isILTCourseFilterApplied()).toBool(), stored == 1);
    }

    // The eleven keys, in the order they are removed.
    void removedKeysInOrder()
    {
        QCOMPARE(ILTCourseViewRules::otherBrowseFilterKeys(),
                 (QStringList{"selectedCourseCategory", "selectedCourseTags", "selectedCourselevel",
                              "selectedLPlevel", "selectedLPTags", "selectedLPCategory",
                              "selectedSnippetFilterUser", "selectedSnippetTags", "selectedEventIsMadatory",
                              "selectedEventType", "selectedEventTags"}));
    }

    // A filtered list keeps its mode when it pages on through the tab: every page goes filtered.
    void pagingThroughTheTabStaysFiltered()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("settings.json")));
        store.setValue(FilterKeys::isILTCourseFilterApplied(), true);
        // The team's classes: eleven, two pages.
        store.setValue(FilterKeys::selectedILTCourseCategory(), QVariantList{3});
        store.setValue(FilterKeys::selectedILTCourseTags(), QVariantList{QStringLiteral("classroom")});
        InstructorLedCourseViewModel model(nullptr, &store);
        ILTCourseViewRules rules(nullptr, &store);
        rules.setViewModel(&model);
        rules.appear();
        QVERIFY(ibSettled(model));
        QCOMPARE(model.iltCourses().size(), 10);
        for (int round = 0; round < 4 && model.filterPage() <= model.filterTotalPage(); ++round) {
            rules.rowShown(int(model.iltCourses().size()) - 1);
            QVERIFY(ibSettled(model));
        }
        QCOMPARE(model.iltCourses().size(), 11);
        const QList<LoggedRequest> sent = ibListRequests(m_app.server.requests());
        QCOMPARE(sent.size(), 2);
        for (const LoggedRequest &request : sent)
            QVERIFY2(request.query.contains(QStringLiteral("filters")), qPrintable(request.query));
    }

    // The one page rule as the tab reads it, without rows (the tab words its empty page "noCoursesFound"
    // whatever the list's own message).
    void contentByState_data()
    {
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<QString>("content");
        QTest::newRow("success") << ViewStateCase::success << "list";
        QTest::newRow("loadingMore") << ViewStateCase::loadingMore << "list";
        QTest::newRow("failure") << ViewStateCase::failure << "error";
        QTest::newRow("noData") << ViewStateCase::noData << "empty";
        QTest::newRow("statusCode") << ViewStateCase::failureWithStatusCode << "error";
        QTest::newRow("loading") << ViewStateCase::loading << "loading";
    }
    void contentByState()
    {
        QFETCH(ViewStateCase::Case, state);
        QFETCH(QString, content);
        QCOMPARE(PagedListBase::pageFor(state, false), content);
    }

    // Only the last card pages, and not while the first page is loading.
    void pagingTrigger_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("pages");
        QTest::newRow("last of three") << 2 << 3 << ViewStateCase::success << true;
        QTest::newRow("middle of three") << 1 << 3 << ViewStateCase::success << false;
        QTest::newRow("first of three") << 0 << 3 << ViewStateCase::success << false;
        QTest::newRow("single") << 0 << 1 << ViewStateCase::success << true;
        QTest::newRow("last while loading") << 2 << 3 << ViewStateCase::loading << false;
        QTest::newRow("last while loadingMore") << 2 << 3 << ViewStateCase::loadingMore << true;
        QTest::newRow("last after failure") << 2 << 3 << ViewStateCase::failure << true;
        QTest::newRow("last in noData") << 2 << 3 << ViewStateCase::noData << true;
        QTest::newRow("last with status") << 2 << 3 << ViewStateCase::failureWithStatusCode << true;
        QTest::newRow("no rows") << 0 << 0 << ViewStateCase::success << false;
    }
    void pagingTrigger()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, pages);
        QCOMPARE(ILTCourseViewRules::pagesAt(index, count, state), pages);
    }

    void creditBadge_data()
    {
        QTest::addColumn<std::optional<QString>>("credit");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("absent") << ibText(nullptr) << false << 0.0;
        QTest::newRow("0") << ibText("0") << false << 0.0;
        QTest::newRow("0.0") << ibText("0.0") << false << 0.0;
        QTest::newRow("letters") << ibText("abc") << false << 0.0;
        QTest::newRow("empty") << ibText("") << false << 0.0;
        QTest::newRow("2.5") << ibText("2.5") << true << 2.5;
    }
    void creditBadge()
    {
        QFETCH(std::optional<QString>, credit);
        QFETCH(bool, shown);
        QFETCH(double, value);
        ILTCourses course = ILTCourses::placeholder(150);
        course.creditScore = credit;
        ILTBrowseCardModel card;
        card.setIltCourse(course);
        QCOMPARE(card.showsCreditBadge(), shown);
        QCOMPARE(card.creditValue(), value);

        // The feed card reads the same texts from its payload.
        FeedData item = ibFeedItem(HomeFeedCatagory::new_course_publish, false, std::nullopt);
        item.data->creditScore = credit;
        ILTFeedCardModel feed;
        feed.setFeedCourse(item);
        QCOMPARE(feed.showsCreditBadge(), shown);
        QCOMPARE(feed.creditValue(), value);
    }

    // A feed item without a payload shows no badge (not one with 0).
    void feedWithoutDataShowsNoBadge()
    {
        ILTFeedCardModel feed;
        feed.setFeedCourse(ibFeedItem(HomeFeedCatagory::new_course_publish, false, std::nullopt, false));
        QVERIFY(!feed.showsCreditBadge());
        QCOMPARE(feed.courseName(), QString());
        QCOMPARE(feed.startDate(), QString());
        QVERIFY(!feed.showsDates());
        QVERIFY(!feed.hasInstructors());
        QCOMPARE(feed.venueName(), QString());
    }

    void instructorLine_data()
    {
        QTest::addColumn<int>("names"); // -1 absent
        QTest::addColumn<bool>("browseRow");
        QTest::addColumn<bool>("feedRow");
        QTest::addColumn<QString>("line");
        QTest::newRow("absent") << -1 << false << false << QString();
        QTest::newRow("empty") << 0 << true << false << QString();
        QTest::newRow("two") << 2 << true << true << QStringLiteral("Kwame Asante, Priya Raman");
    }
    void instructorLine()
    {
        QFETCH(int, names);
        QFETCH(bool, browseRow);
        QFETCH(bool, feedRow);
        QFETCH(QString, line);
        std::optional<QStringList> list;
        if (names >= 0)
            list = QStringList{QStringLiteral("Kwame Asante"), QStringLiteral("Priya Raman")}.mid(0, names);
        ILTCourses course = ILTCourses::placeholder(150);
        course.instructors = list;
        ILTBrowseCardModel card;
        card.setIltCourse(course);
        QCOMPARE(card.hasInstructors(), browseRow);
        QCOMPARE(card.instructorLine(), line);

        FeedData item = ibFeedItem(HomeFeedCatagory::new_course_publish, false, std::nullopt);
        item.data->instructors = list;
        ILTFeedCardModel feed;
        feed.setFeedCourse(item);
        QCOMPARE(feed.hasInstructors(), feedRow);
        QCOMPARE(feed.instructorLine(), line);
    }

    // Course days are calendar days: the same in every zone; absent or malformed gives an empty text.
    void datesRow_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<std::optional<QString>>("start");
        QTest::addColumn<QString>("shown");
        QTest::newRow("utc") << QByteArray("UTC") << ibText("2024-03-05") << "05 Mar 2024";
        QTest::newRow("west") << QByteArray("America/Los_Angeles") << ibText("2024-03-05") << "05 Mar 2024";
        QTest::newRow("east") << QByteArray("Asia/Kolkata") << ibText("2024-03-05") << "05 Mar 2024";
        QTest::newRow("absent") << QByteArray("UTC") << ibText(nullptr) << QString();
        QTest::newRow("malformed") << QByteArray("UTC") << ibText("05/03/2024") << QString();
    }
    void datesRow()
    {
        QFETCH(QByteArray, zone);
        QFETCH(std::optional<QString>, start);
        QFETCH(QString, shown);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        ILTCourses course = ILTCourses::placeholder(150);
        course.courseStartDate = start;
        course.courseEndDate = QStringLiteral("2024-03-07");
        ILTBrowseCardModel card;
        card.setIltCourse(course);
        const QString start1 = card.startDate();
        const QString end1 = card.endDate();
        qputenv("TZ", before);
        tzset();
        QCOMPARE(start1, shown);
        QCOMPARE(end1, QStringLiteral("07 Mar 2024"));
    }

    // A class without run days has no dates row; a lone day shows without the dash. The browse card and
    // the feed card read the same days the same way.
    void datesRowShowsWhatIsKnown_data()
    {
        QTest::addColumn<std::optional<QString>>("start");
        QTest::addColumn<std::optional<QString>>("end");
        QTest::addColumn<bool>("row");
        QTest::addColumn<bool>("dash");
        QTest::newRow("both") << ibText("2024-03-05") << ibText("2024-03-07") << true << true;
        QTest::newRow("neither") << ibText(nullptr) << ibText(nullptr) << false << false;
        QTest::newRow("start only") << ibText("2024-03-05") << ibText(nullptr) << true << false;
        QTest::newRow("end only") << ibText(nullptr) << ibText("2024-03-07") << true << false;
        QTest::newRow("unreadable") << ibText("soon") << ibText("later") << false << false;
    }
    void datesRowShowsWhatIsKnown()
    {
        QFETCH(std::optional<QString>, start);
        QFETCH(std::optional<QString>, end);
        QFETCH(bool, row);
        QFETCH(bool, dash);
        ILTCourses course = ILTCourses::placeholder(150);
        course.courseStartDate = start;
        course.courseEndDate = end;
        ILTBrowseCardModel card;
        card.setIltCourse(course);
        QCOMPARE(card.showsDates(), row);
        QCOMPARE(card.showsDateDash(), dash);
    }

    void seatsOrVenue_data()
    {
        QTest::addColumn<int>("exceeded"); // -1 absent
        QTest::addColumn<std::optional<QString>>("location");
        QTest::addColumn<bool>("seats");
        QTest::addColumn<QString>("venue");
        QTest::newRow("full") << 1 << ibText("Oslo") << true << "Oslo";
        QTest::newRow("open") << 0 << ibText("Oslo") << false << "Oslo";
        QTest::newRow("absent flag") << -1 << ibText("Oslo") << false << "Oslo";
        QTest::newRow("no location") << 0 << ibText(nullptr) << false << QString();
        // The server's mark of an online class is said in the learner's language.
        QTest::newRow("online") << 0 << ibText("Online") << false << qtTrId("online");
    }
    void seatsOrVenue()
    {
        QFETCH(int, exceeded);
        QFETCH(std::optional<QString>, location);
        QFETCH(bool, seats);
        QFETCH(QString, venue);
        ILTCourses course = ILTCourses::placeholder(150);
        course.isAttendeeLimitExceeded = exceeded < 0 ? std::nullopt : std::optional<bool>(exceeded == 1);
        course.location = location;
        ILTBrowseCardModel card;
        card.setIltCourse(course);
        QCOMPARE(card.seatsFilled(), seats);
        QCOMPARE(card.location(), venue);
    }

    // The "more" writes of both cards, in their orders, whatever the sheet held before.
    void moreWrites()
    {
        const QVariantList browse = ILTBrowseCardModel::optionWrites(ILTCourses::placeholder(155));
        QCOMPARE(ibPairNames(browse), (QStringList{"snipID", "type", "hideReport", "hideAssignAsTodo"}));
        QCOMPARE(ibValueOf(browse, "snipID").toLongLong(), 155);
        QCOMPARE(ibValueOf(browse, "type").toString(), QStringLiteral("iltCourse"));
        QCOMPARE(ibValueOf(browse, "hideReport").toBool(), true);
        QCOMPARE(ibValueOf(browse, "hideAssignAsTodo").toBool(), true);

        const QVariantList feed = ILTFeedCardModel::optionWrites(
            ibFeedItem(HomeFeedCatagory::new_course_publish, false, std::nullopt));
        QCOMPARE(ibPairNames(feed), (QStringList{"hideAssignAsTodo", "snipID", "type", "hideReport"}));
        QCOMPARE(ibValueOf(feed, "snipID").toLongLong(), 152);
        QCOMPARE(ibValueOf(feed, "type").toString(), QStringLiteral("iltCourse"));
        QCOMPARE(ibValueOf(feed, "hideReport").toBool(), true);
        QCOMPARE(ibValueOf(feed, "hideAssignAsTodo").toBool(), true);
    }

    void feedHeading_data()
    {
        using K = HomeFeedCatagory;
        using S = RecommandationSubTypes;
        QTest::addColumn<int>("kind");       // -1 absent
        QTest::addColumn<int>("subscribed"); // -1 absent
        QTest::addColumn<int>("subtype");    // -1 absent
        QTest::addColumn<QString>("key");
        QTest::newRow("subscribed beats subtype")
            << int(K::new_course_publish) << 1 << int(S::personalized_recommendations)
            << "newCourseSubscription";
        QTest::newRow("subscribed, no kind") << -1 << 1 << -1 << "newCourseSubscription";
        for (S subtype :
             {S::course_wise, S::tag_weightage_wise, S::jobdept_wise, S::knowledge_wise, S::journal_wise})
            QTest::addRow("similar interest %d", int(subtype))
                << int(K::new_course_publish) << 0 << int(subtype) << "similarInterest";
        QTest::newRow("personalized beats kind")
            << int(K::new_course_publish) << 0 << int(S::personalized_recommendations) << "similarCourse";
        QTest::newRow("unknown subtype") << int(K::new_course_publish) << 0 << int(S::unknown) << QString();
        for (S subtype : {S::snippet_personalized_recommendations, S::snippet_knowledge_wise,
                          S::snippet_journal_entry_wise})
            QTest::addRow("snippet subtype %d", int(subtype))
                << int(K::course_enrollment_with_description) << -1 << int(subtype) << QString();
        QTest::newRow("enrolment") << int(K::course_enrollment_with_description) << 0 << -1
                                   << "iltCourseAssigned";
        QTest::newRow("reminder") << int(K::course_deadline_reminder) << -1 << -1 << "courseToFinish";
        QTest::newRow("reminder with text")
            << int(K::course_deadline_reminder_with_description) << 0 << -1 << "courseToFinish";
        QTest::newRow("new") << int(K::new_course_publish) << -1 << -1 << "newIltCourse";
        QTest::newRow("new with text")
            << int(K::new_course_publish_with_description) << 0 << -1 << "newIltCourse";
        QTest::newRow("other kind") << int(K::user_badge) << 0 << -1 << QString();
        QTest::newRow("no kind") << -1 << 0 << -1 << QString();
    }
    void feedHeading()
    {
        QFETCH(int, kind);
        QFETCH(int, subscribed);
        QFETCH(int, subtype);
        QFETCH(QString, key);
        const FeedData item =
            ibFeedItem(kind < 0 ? std::nullopt : std::optional<HomeFeedCatagory>(HomeFeedCatagory(kind)),
                       subscribed < 0 ? std::nullopt : std::optional<bool>(subscribed == 1),
                       subtype < 0 ? std::nullopt
                                   : std::optional<RecommandationSubTypes>(RecommandationSubTypes(subtype)));
        QCOMPARE(ILTFeedCardModel::headingKey(item), key);
        // The kind rules also hold for an item without payload.
        if (subtype < 0) {
            FeedData bare = item;
            bare.data.reset();
            QCOMPARE(ILTFeedCardModel::headingKey(bare), key);
        }
    }

    // The record a feed item hands to the entry: the payload's values, enrolled, fixed values elsewhere
    // and no instructors; nothing without a course id.
    void recordFromFeedItem()
    {
        const FeedData item = ibFeedItem(HomeFeedCatagory::new_course_publish, false, std::nullopt);
        const std::optional<ILTCourses> record = ILTFeedCardModel::courseRecord(item);
        QVERIFY(record);
        QCOMPARE(record->id, 152);
        QCOMPARE(record->name, ibText("Forklift class"));
        QCOMPARE(record->description, ibText("On the warehouse floor"));
        QCOMPARE(record->image, ibText("https://example.invalid/forklift.png"));
        QCOMPARE(record->createdAt, item.createdAt);
        QCOMPARE(record->updatedAt, item.updatedAt);
        QCOMPARE(record->courseType, ibText("instructor_led"));
        QCOMPARE(record->creditScore, ibText("2.5"));
        QCOMPARE(record->accessRight, ibText("public"));
        QCOMPARE(record->isEnrolled, std::optional<bool>(true));
        QCOMPARE(record->isPublished, std::optional<bool>(false));
        QCOMPARE(record->isAttendeeLimitExceeded, std::optional<bool>(false));
        QCOMPARE(record->publishedOn, ibText(""));
        QCOMPARE(record->location, ibText(""));
        QCOMPARE(record->progress, std::optional<qint64>(0));
        QCOMPARE(record->courseLevel, std::optional<CourseLevel>(CourseLevel{0, QString()}));
        QVERIFY(!record->imageUrl);
        QVERIFY(!record->imageUrlSmall);
        QCOMPARE(record->instructors, std::optional<QList<QString>>(QList<QString>()));

        // Without a payload, or without an id in it, there is no record and a tap asks for nothing.
        for (bool withData : {false, true}) {
            FeedData bare = ibFeedItem(HomeFeedCatagory::new_course_publish, false, std::nullopt, withData);
            if (withData)
                bare.data->courseId.reset();
            QVERIFY(!ILTFeedCardModel::courseRecord(bare));
            ILTFeedCardModel feed;
            feed.setFeedCourse(bare);
            QSignalSpy opens(&feed, &ILTFeedCardModel::openRequested);
            QSignalSpy unavailable(&feed, &ILTFeedCardModel::notAvailableRequested);
            feed.tap();
            QCOMPARE(opens.size(), 0);
            QCOMPARE(unavailable.size(), 1);
        }
    }

    // A tap opens the entry once; a second quick tap neither pops nor pushes again.
    void tapOpensOnce()
    {
        ILTBrowseCardModel card;
        card.setIltCourse(ILTCourses::placeholder(153));
        QSignalSpy opens(&card, &ILTBrowseCardModel::openRequested);
        card.tap();
        card.tap();
        QCOMPARE(opens.size(), 1);
        QCOMPARE(opens.first().at(0).toInt(), int(ScreenKind::iltMain));
        QCOMPARE(opens.first().at(1).toMap().value("iltCourse").value<ILTCourses>().id, 153);
        card.setIsDetailActive(false);
        card.tap();
        QCOMPARE(opens.size(), 2);

        ILTFeedCardModel feed;
        feed.setFeedCourse(ibFeedItem(HomeFeedCatagory::new_course_publish, false, std::nullopt));
        QSignalSpy feedOpens(&feed, &ILTFeedCardModel::openRequested);
        feed.tap();
        feed.tap();
        QCOMPARE(feedOpens.size(), 1);
        QCOMPARE(feedOpens.first().at(1).toMap().value("iltCourse").value<ILTCourses>().id, 152);
    }

    // The picture's states: loading with the shimmer, loaded, failed with the placeholder; an address
    // that is not http or https is not loaded.
    void pictureStates()
    {
        ILTFeedCardModel feed;
        QVERIFY(feed.showShimmer());
        QVERIFY(!feed.showPlaceHolder());
        feed.pictureLoaded();
        QVERIFY(!feed.showShimmer());
        QVERIFY(!feed.showPlaceHolder());
        ILTFeedCardModel failed;
        failed.pictureFailed();
        QVERIFY(!failed.showShimmer());
        QVERIFY(failed.showPlaceHolder());
        for (const char *address : {"file:///etc/passwd", "ftp://example.org/a.png", "not a url", ""})
            QVERIFY2(!ILTCardRules::pictureUrl(ibText(address)), address);
        QVERIFY(ILTCardRules::pictureUrl(ibText("http://127.0.0.1:1/a.png")));
    }
};

VELMORA_TEST_MAIN(TestILTBrowse)
#include "tst_ILTBrowse.moc"
