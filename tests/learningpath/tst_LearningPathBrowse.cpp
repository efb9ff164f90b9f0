// The learning-path catalogue of the Browse tab below its screens: the browse records as the server's
// replies decode (both decoding roads), the filtered request's items for each source of choices in
// order (with "+", "&" and "#" escaped on the wire), the list's paging rules (one page in flight, a
// superseded reply dropped, rows without an id kept, the retry keeping its mode, the empty reply), the
// card's status, counts-line and opening rules, the feed card's rules by kind, and the category's
// appearance, account-switch and reload rules.

#include "BothDecodingRoads.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "api/ServiceError.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "filter/FilterKeys.h"
#include "kit/JSONCoding.h"
#include "learningpath/BrowseLearningPathQuery.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "learningpath/BrowseLearningRecords.h"
#include "learningpath/LearningPathBrowseRules.h"
#include "learningpath/LearningPathRoutes.h"
#include "state/AppState.h"

#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <functional>

using ResultCheck = std::function<bool(const LearningResult &)>;
Q_DECLARE_METATYPE(ResultCheck)
Q_DECLARE_METATYPE(std::optional<BrowseLearningData>)
Q_DECLARE_METATYPE(LearningPathCardRules::Status)
Q_DECLARE_METATYPE(AppType)

namespace LearningPathBrowseTest {

using Reply = BrowseLearningPathViewModel::PageReply;
using PageResult = Result<LearningResult, ServiceError>;

JSONDecoder snakeDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

QByteArray page(const QByteArray &rows, const QByteArray &rest = R"j("total": 1)j")
{
    return R"j({"current_page": 1, "data": [)j" + rows + "], " + rest + "}";
}

BrowseLearningData pathRow(std::optional<qint64> id, const char *name = "A path")
{
    BrowseLearningData row;
    row.id = id;
    row.name = QString::fromUtf8(name);
    return row;
}

LearningResult pageOf(QList<BrowseLearningData> rows, std::optional<qint64> total)
{
    LearningResult result;
    result.data = std::move(rows);
    result.total = total;
    return result;
}

QList<BrowseLearningData> paths(qint64 first, int count)
{
    QList<BrowseLearningData> rows;
    for (int i = 0; i < count; ++i)
        rows.append(pathRow(first + i));
    return rows;
}

QStringList itemTexts(const QList<URLQueryItem> &items)
{
    QStringList texts;
    for (const URLQueryItem &item : items)
        texts.append(item.name + QLatin1Char('=') + item.value.value_or(QString()));
    return texts;
}

std::optional<BrowseLearningData> rowWith(std::optional<qint64> progress, std::optional<bool> newStatus)
{
    BrowseLearningData row = pathRow(1);
    row.progress = progress;
    row.newStatus = newStatus;
    return row;
}

std::optional<BrowseLearningData> rowCounting(std::optional<ItemsCount> counts)
{
    BrowseLearningData row = pathRow(1);
    row.itemsCount = counts;
    return row;
}

FeedData feedItem(std::optional<HomeFeedCatagory> kind, std::optional<bool> subscribed = std::nullopt,
                  bool withData = true)
{
    FeedData item;
    item.type = kind;
    item.isSubscribed = subscribed;
    if (withData) {
        DataClass data;
        data.learningPathId = 51;
        data.learningPathName = QStringLiteral("New starter path");
        data.learningPathLevel = QStringLiteral("Beginner");
        data.courseCount = 3;
        data.learningActivityCount = 2;
        item.data = std::make_shared<DataClass>(data);
    }
    return item;
}

} // namespace LearningPathBrowseTest

using namespace LearningPathBrowseTest;

class tst_LearningPathBrowse : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // ---- records

    void recordsDecodeAsTheServerSendsThem_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<ResultCheck>("check");
        const ResultCheck none = [](const LearningResult &) { return true; };
        QTest::newRow("an empty page, total 0")
            << page("", R"j("total": 0)j") << true
            << ResultCheck([](const LearningResult &r) { return r.data.isEmpty() && r.total == 0; });
        QTest::newRow("no total key") << page(R"j({"id": 1})j", R"j("per_page": 10)j") << true
                                      << ResultCheck([](const LearningResult &r) { return !r.total; });
        QTest::newRow("a row without an id")
            << page(R"j({"name": "No id"})j") << true
            << ResultCheck([](const LearningResult &r) { return !r.data.at(0).id; });
        QTest::newRow("category_id and image_url_small fill nothing")
            << page(R"j({"id": 1, "category_id": 4, "image_url_small": "/s.png"})j") << true
            << ResultCheck([](const LearningResult &r) {
                   return !r.data.at(0).categoryID && !r.data.at(0).imageURLSmall;
               });
        QTest::newRow("categoryID and imageURLSmall spelled so fill")
            << page(R"j({"id": 1, "categoryID": 4, "imageURLSmall": "/s.png"})j") << true
            << ResultCheck([](const LearningResult &r) {
                   return r.data.at(0).categoryID == 4 &&
                          r.data.at(0).imageURLSmall == QStringLiteral("/s.png");
               });
        QTest::newRow("prev_page_url as text leaves prevPageURL absent")
            << page("", R"j("total": 0, "prev_page_url": "a.example/?page=1", "next_page_url": "n")j") << true
            << ResultCheck([](const LearningResult &r) {
                   return !r.prevPageURL && r.nextPageUrl == QStringLiteral("n");
               });
        QTest::newRow("a null level")
            << page(R"j({"id": 1, "learning_path_level": null})j") << true
            << ResultCheck([](const LearningResult &r) { return !r.data.at(0).learningPathLevel; });
        QTest::newRow("a level without a name")
            << page(R"j({"id": 1, "learning_path_level": {"id": 2}})j") << true
            << ResultCheck([](const LearningResult &r) {
                   return r.data.at(0).learningPathLevel && !r.data.at(0).learningPathLevel->name;
               });
        QTest::newRow("Beginner")
            << page(R"j({"id": 1, "learning_path_level": {"id": 1, "name": "Beginner"}})j") << true
            << ResultCheck([](const LearningResult &r) {
                   return r.data.at(0).learningPathLevel->name == LearningPathLevel::Name::beginner;
               });
        // An unknown level or access right leaves the page readable, the value absent.
        QTest::newRow("a level name in lower case")
            << page(R"j({"id": 1, "learning_path_level": {"id": 1, "name": "beginner"}})j") << true
            << ResultCheck([](const LearningResult &r) {
                   return r.data.at(0).learningPathLevel && !r.data.at(0).learningPathLevel->name;
               });
        QTest::newRow("an unknown level name")
            << page(R"j({"id": 1, "name": "Kept", "learning_path_level": {"id": 4, "name": "Expert"}})j")
            << true << ResultCheck([](const LearningResult &r) {
                   return r.data.at(0).name == QStringLiteral("Kept") &&
                          !r.data.at(0).learningPathLevel->name;
               });
        QTest::newRow("open") << page(R"j({"id": 1, "access_right": "open"})j") << true
                              << ResultCheck([](const LearningResult &r) {
                                     return r.data.at(0).accessRight == LearningAccessRight::accessRightOpen;
                                 });
        QTest::newRow("an unknown access right")
            << page(R"j({"id": 1, "access_right": "invited"})j") << true
            << ResultCheck([](const LearningResult &r) { return !r.data.at(0).accessRight; });
        QTest::newRow("counts") << page(R"j({"id": 1, "items_count": {"course": 2, "activity": 0}})j") << true
                                << ResultCheck([](const LearningResult &r) {
                                       return r.data.at(0).itemsCount == ItemsCount{2, 0};
                                   });
        // What still fails the whole page.
        QTest::newRow("data missing") << QByteArray(R"j({"total": 0})j") << false << none;
        QTest::newRow("data null") << QByteArray(R"j({"data": null, "total": 0})j") << false << none;
        QTest::newRow("a level without an id")
            << page(R"j({"id": 1, "learning_path_level": {"name": "Beginner"}})j") << false << none;
        QTest::newRow("counts without activity")
            << page(R"j({"id": 1, "items_count": {"course": 2}})j") << false << none;
        QTest::newRow("progress as text") << page(R"j({"id": 1, "progress": "1"})j") << false << none;
        QTest::newRow("a Boolean as a number") << page(R"j({"id": 1, "is_enrolled": 1})j") << false << none;
        QTest::newRow("a level name that is no text")
            << page(R"j({"id": 1, "learning_path_level": {"id": 1, "name": 3}})j") << false << none;
    }
    void recordsDecodeAsTheServerSendsThem()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(ResultCheck, check);
        const JSONDecoder decoder = snakeDecoder();
        const Result<LearningResult, AnyError> direct = decoder.decode<LearningResult>(json);
        const Result<LearningResult, AnyError> walked = decodedByWalking<LearningResult>(decoder, json);
        QCOMPARE(direct.isSuccess(), decodes);
        QCOMPARE(walked.isSuccess(), decodes);
        if (!decodes)
            return;
        QVERIFY(check(direct.value()));
        QVERIFY(check(walked.value()));
        QCOMPARE(sortedKeysText(direct.value()), sortedKeysText(walked.value()));
    }

    // The plain query goes out as written: search always (empty too), page, pageSize 10.
    void thePlainQueryKeepsItsKeys()
    {
        BrowseLearningPathQuery query;
        query.search = QString();
        query.page = 2;
        JSONEncoder encoder;
        encoder.outputFormatting = JSONSerialization::sortedKeys;
        QCOMPARE(encoder.encode(query).value(), QByteArray(R"j({"page":2,"pageSize":10,"search":""})j"));
    }

    // ---- the filtered request

    void theFilteredItemsComeInOrderFromEachSource_data()
    {
        QTest::addColumn<bool>("fromMainView");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the stored choices") << true << QString()
                                            << QStringList{"search=",
                                                           "page=1",
                                                           "pageSize=16",
                                                           "filters[category][0]=3",
                                                           "filters[category][1]=7",
                                                           "filters[level][0]=2",
                                                           "filters[topic][0]=health + wellbeing",
                                                           "filters[topic][1]=sales & service"};
        QTest::newRow("the sheet's lists, a category and a topic without their value")
            << false << QStringLiteral("a+b")
            << QStringList{"search=a+b",
                           "page=1",
                           "pageSize=16",
                           "filters[category][0]=4",
                           "filters[category][1]=0",
                           "filters[topic][0]=#release",
                           "filters[topic][1]="};
    }
    void theFilteredItemsComeInOrderFromEachSource()
    {
        QFETCH(bool, fromMainView);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        SettingsStore store(m_folder.filePath(QStringLiteral("items.json")));
        FilterSelections::storeIds(FilterKeys::selectedLPCategory(), {3, 7}, &store);
        FilterSelections::storeIds(FilterKeys::selectedLPlevel(), {2}, &store);
        FilterSelections::storeTexts(
            FilterKeys::selectedLPTags(),
            {QStringLiteral("health + wellbeing"), QStringLiteral("sales & service")}, &store);
        BrowseLearningPathViewModel list(nullptr, &store);
        list.setFromMainView(fromMainView);
        list.setSearchText(search);
        Category category;
        category.id = 4;
        list.setSelectedCategory({category, Category()});
        BrowseFilterTagsData topic;
        topic.tag = QStringLiteral("#release");
        list.setSelectedTags({topic, BrowseFilterTagsData()});
        QCOMPARE(itemTexts(list.filterQueryItems(1)), expected);
    }

    // A stored list holding another type reads as empty and sends no item.
    void aWrongTypedStoredChoiceSendsNothing()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("wrong.json")));
        store.setValue(FilterKeys::selectedLPCategory(), QVariantList{3, QStringLiteral("7")});
        store.setValue(FilterKeys::selectedLPTags(), QVariantList{QStringLiteral("safety"), 4});
        BrowseLearningPathViewModel list(nullptr, &store);
        list.setFromMainView(true);
        QCOMPARE(itemTexts(list.filterQueryItems(2)), (QStringList{"search=", "page=2", "pageSize=16"}));
    }

    // The search and the topics go out with the kit's escape set; the brackets as the server reads them.
    void theFilteredRequestEscapesSearchAndTopics()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("wire.json")));
        FilterSelections::storeTexts(FilterKeys::selectedLPTags(), {QStringLiteral("a+b&c=d#e")}, &store);
        BrowseLearningPathViewModel list(nullptr, &store);
        list.setFromMainView(true);
        list.setSearchText(QStringLiteral("x+y"));
        const std::optional<URLRequest> request = list.filteredRequest(1);
        QVERIFY(request);
        const QUrl url = request->url.value_or(QUrl());
        QVERIFY(url.path().endsWith(QStringLiteral("/browse-learning-path")));
        const QString query = url.query(QUrl::FullyEncoded);
        QVERIFY2(query.contains(QStringLiteral("search=x%2By")), qPrintable(query));
        QVERIFY2(query.contains(QStringLiteral("=a%2Bb%26c%3Dd%23e")), qPrintable(query));
        const QUrlQuery items(url);
        QCOMPARE(items.queryItemValue(QStringLiteral("filters%5Btopic%5D%5B0%5D"), QUrl::FullyDecoded),
                 QStringLiteral("a+b&c=d#e"));
        QCOMPARE(items.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded), QStringLiteral("x+y"));
    }

    // ---- paging

    // Two load-mores before the reply ask once; the next page follows the one applied, none is skipped.
    void oneFilteredPageIsInFlightAndNoneIsSkipped()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("f.json")));
        BrowseLearningPathViewModel list(nullptr, &store);
        list.setIsfilter(true);
        QList<int> asked;
        QList<Reply> replies;
        list.setPageSource([&](bool filtered, int number, Reply reply) {
            QVERIFY(filtered);
            asked.append(number);
            replies.append(std::move(reply));
        });
        list.fetchData();
        QCOMPARE(asked, QList<int>{1});
        replies.takeFirst()(PageResult::success(pageOf(paths(1, 16), 48)), 200);
        list.fetchMoreFilterLearningPath();
        list.fetchMoreFilterLearningPath();
        QCOMPARE(asked, (QList<int>{1, 2}));
        QVERIFY(list.isLoading());
        replies.takeFirst()(PageResult::success(pageOf(paths(17, 16), 48)), 200);
        list.fetchMoreFilterLearningPath();
        QCOMPARE(asked, (QList<int>{1, 2, 3}));
        QCOMPARE(list.browseLearningPathData().size(), 32);
    }

    // A restart while page 1 is on its way: the old reply is dropped, the new one applied once.
    void aSupersededReplyIsDropped()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("s.json")));
        BrowseLearningPathViewModel list(nullptr, &store);
        QList<Reply> replies;
        list.setPageSource([&](bool, int, Reply reply) { replies.append(std::move(reply)); });
        list.fetchData();
        list.fetchData();
        QCOMPARE(replies.size(), 2);
        replies.at(1)(PageResult::success(pageOf(paths(1, 10), 34)), 200);
        replies.at(0)(PageResult::success(pageOf(paths(101, 10), 34)), 200);
        QCOMPARE(list.browseLearningPathData().size(), 10);
        QCOMPARE(list.browseLearningPathData().at(0).id, 1);
        QCOMPARE(list.page(), 2);
    }

    // Repeats by id keep their first place; rows without an id are all kept.
    void onlyRowsWithAnIdAreDeduplicated()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("d.json")));
        BrowseLearningPathViewModel list(nullptr, &store);
        list.setPageSource([&](bool, int number, Reply reply) {
            if (number == 1)
                reply(PageResult::success(
                          pageOf({pathRow(1), pathRow(std::nullopt), pathRow(2), pathRow(std::nullopt)}, 8)),
                      200);
            else
                reply(
                    PageResult::success(pageOf({pathRow(2, "again"), pathRow(std::nullopt), pathRow(3)}, 8)),
                    200);
        });
        list.fetchData();
        list.fetchMoreData();
        const QList<BrowseLearningData> rows = list.browseLearningPathData();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.at(2).name, QStringLiteral("A path"));
        int withoutId = 0;
        for (const BrowseLearningData &row : rows)
            withoutId += row.id ? 0 : 1;
        QCOMPARE(withoutId, 3);
    }

    // The empty list and a reply without payload are the empty state with the platform's text; the
    // first page applied marks the list loaded.
    void anEmptyReplyIsTheEmptyState_data()
    {
        QTest::addColumn<bool>("noPayload");
        QTest::newRow("an empty page") << false;
        QTest::newRow("an envelope without payload") << true;
    }
    void anEmptyReplyIsTheEmptyState()
    {
        QFETCH(bool, noPayload);
        SettingsStore store(m_folder.filePath(QStringLiteral("e.json")));
        BrowseLearningPathViewModel list(nullptr, &store);
        list.setPageSource([&](bool, int, Reply reply) {
            if (noPayload)
                reply(PageResult::failure(
                          ServiceError::serverError(AnyError(), QStringLiteral("No Data Found"))),
                      402);
            else
                reply(PageResult::success(pageOf({}, 0)), 200);
        });
        list.fetchData();
        QCOMPARE(list.viewStateCase(), ViewStateCase::noData);
        QCOMPARE(list.viewStateMessage(), QStringLiteral("No Events added yet!!"));
        // Either way the list has its (empty) first page.
        QVERIFY(list.loadedForProfile());
    }

    // The error page's retry keeps the mode and starts both counters again.
    void retryKeepsTheFilter()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("r.json")));
        BrowseLearningPathViewModel list(nullptr, &store);
        list.setIsfilter(true);
        QList<bool> modes;
        list.setPageSource([&](bool filtered, int number, Reply reply) {
            modes.append(filtered);
            if (modes.size() == 2)
                reply(PageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
            else
                reply(PageResult::success(pageOf(paths(number * 100, 16), 40)), 200);
        });
        list.fetchData();
        list.fetchMoreFilterLearningPath();
        QCOMPARE(list.viewStateCase(), ViewStateCase::failure);
        list.retry();
        QCOMPARE(modes, (QList<bool>{true, true, true}));
        QCOMPARE(list.filterPage(), 2);
        QCOMPARE(list.browseLearningPathData().size(), 16);
    }

    // ---- the browse card

    void theCardsStatusFollowsTheCode_data()
    {
        using S = LearningPathCardRules::Status;
        QTest::addColumn<std::optional<BrowseLearningData>>("row");
        QTest::addColumn<S>("status");
        QTest::addColumn<QString>("key");
        QTest::newRow("0") << rowWith(0, std::nullopt) << S::yetToStart << "yetToStart";
        QTest::newRow("1") << rowWith(1, std::nullopt) << S::inProgress << "lpInprogres";
        QTest::newRow("2") << rowWith(2, true) << S::completed << "completed";
        QTest::newRow("3 overdue") << rowWith(3, std::nullopt) << S::overdue << "";
        QTest::newRow("7 reads as 0") << rowWith(7, std::nullopt) << S::yetToStart << "yetToStart";
        QTest::newRow("none, new false") << rowWith(std::nullopt, false) << S::newIndicator << "";
        QTest::newRow("none, new true") << rowWith(std::nullopt, true) << S::newIndicator << "";
        QTest::newRow("neither") << rowWith(std::nullopt, std::nullopt) << S::none << "";
        QTest::newRow("no row") << std::optional<BrowseLearningData>() << S::none << "";
    }
    void theCardsStatusFollowsTheCode()
    {
        QFETCH(std::optional<BrowseLearningData>, row);
        QFETCH(LearningPathCardRules::Status, status);
        QFETCH(QString, key);
        QCOMPARE(LearningPathCardRules::statusFor(row), status);
        QCOMPARE(LearningPathCardRules::statusKey(status), key);
    }

    // "&" stands exactly where both count texts stand.
    void theCountsLineJoinsWithAnAmpersand_data()
    {
        QTest::addColumn<std::optional<BrowseLearningData>>("row");
        QTest::addColumn<QString>("line");
        QTest::newRow("no counts") << rowCounting(std::nullopt) << "0 Course";
        QTest::newRow("course 0, activity 3") << rowCounting(ItemsCount{0, 3}) << "3 Activities";
        QTest::newRow("1 and 1") << rowCounting(ItemsCount{1, 1}) << "1 Course & 1 Activity";
        QTest::newRow("course 2, activity 0") << rowCounting(ItemsCount{2, 0}) << "2 Courses";
        QTest::newRow("none of either") << rowCounting(ItemsCount{0, 0}) << "";
    }
    void theCountsLineJoinsWithAnAmpersand()
    {
        QFETCH(std::optional<BrowseLearningData>, row);
        QFETCH(QString, line);
        // In the English catalogue.
        QCOMPARE(LearningPathCardRules::countsFor(row).text(), line);
    }

    // A tap opens the path page only for a row that says whether the learner is enrolled; a row that
    // names no path opens the deleted page without asking the server.
    void aTapOpensOnlyARowThatSaysItsEnrolment()
    {
        BrowseLearningData row = pathRow(61);
        QVERIFY(!LearningPathCardRules::openFor(row));
        row.isEnrolled = false;
        const std::optional<ScreenOpen> open = LearningPathCardRules::openFor(row);
        QVERIFY(open);
        QCOMPARE(open->kind, ScreenKind::learningPathEnrolledMain);
        QCOMPARE(open->arguments.value(LearningPathRoutes::Name::learningPathId).toLongLong(), 61);
        QCOMPARE(open->arguments.value(LearningPathRoutes::Name::isEnrolled).toBool(), false);
        row.id.reset();
        bool deleted = false;
        QVERIFY(!LearningPathCardRules::openFor(row, &deleted));
        QVERIFY(deleted);
        const QVariantMap options = LearningPathCardRules::optionValues(0);
        QCOMPARE(options.value(QStringLiteral("type")).toString(), QStringLiteral("learningPath"));
        QVERIFY(options.value(QStringLiteral("hideReport")).toBool());
        QVERIFY(options.value(QStringLiteral("hideAssignAsTodo")).toBool());
    }

    void aForeignCopyLinkHostShowsTheDeletedPage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("copyLinkHost");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("no link") << "https://learn.fjordline.example"
                                 << "" << false;
        QTest::newRow("this platform") << "https://learn.fjordline.example"
                                       << "https://learn.fjordline.example/brantholm" << false;
        QTest::newRow("another platform") << "https://learn.fjordline.example"
                                          << "https://learn.other.example" << true;
        QTest::newRow("no stored web site") << ""
                                            << "https://learn.fjordline.example" << true;
    }
    void aForeignCopyLinkHostShowsTheDeletedPage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, copyLinkHost);
        QFETCH(bool, deleted);
        SettingsStore store(m_folder.filePath(QStringLiteral("host.json")));
        if (stored.isEmpty())
            store.remove(StoredKeys::baseUrl());
        else
            store.setValue(StoredKeys::baseUrl(), stored);
        QCOMPARE(LearningPathCardRules::showsDeletedPage(copyLinkHost, &store), deleted);
    }

    // ---- the feed card

    void theFeedCardShowsByKind_data()
    {
        QTest::addColumn<FeedData>("item");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("dueDate");
        QTest::addColumn<bool>("newTag");
        QTest::addColumn<bool>("footer");
        QTest::newRow("new path") << feedItem(HomeFeedCatagory::new_learning_path_publish)
                                  << "newLearningPathPublish" << false << true << true;
        QTest::newRow("enrolment") << feedItem(HomeFeedCatagory::learning_path_enrollment)
                                   << "learningPathEnrollment" << false << false << true;
        QTest::newRow("due date") << feedItem(HomeFeedCatagory::learning_path_due_date_reminder)
                                  << "learningPathDueReminder" << true << false << false;
        QTest::newRow("followed topic") << feedItem(HomeFeedCatagory::learning_path_enrollment, true)
                                        << "newLpSubscription" << false << false << true;
        QTest::newRow("no kind") << feedItem(std::nullopt) << "" << false << false << true;
    }
    void theFeedCardShowsByKind()
    {
        QFETCH(FeedData, item);
        QFETCH(QString, heading);
        QFETCH(bool, dueDate);
        QFETCH(bool, newTag);
        QFETCH(bool, footer);
        QCOMPARE(LearningPathFeedRules::headingKey(item), heading);
        QCOMPARE(LearningPathFeedRules::showsDueDate(item), dueDate);
        QCOMPARE(LearningPathFeedRules::showsNewTag(item), newTag);
        QCOMPARE(LearningPathFeedRules::showsFooter(item), footer);
        QCOMPARE(LearningPathFeedRules::countsFor(item).text(), QStringLiteral("3 Courses & 2 Activities"));
        const std::optional<ScreenOpen> open = LearningPathFeedRules::openFor(item);
        QVERIFY(open);
        QCOMPARE(open->kind, ScreenKind::learningPathData);
        QCOMPARE(open->arguments.value(LearningPathRoutes::Name::learningPathId).toLongLong(), 51);
    }

    // An item without payload: an empty name, "0" courses, no level; it opens nothing of the server.
    void aFeedItemWithoutPayloadOpensTheDeletedPage()
    {
        const FeedData item = feedItem(HomeFeedCatagory::new_learning_path_publish, std::nullopt, false);
        QCOMPARE(LearningPathFeedRules::name(item), QString());
        QCOMPARE(LearningPathFeedRules::countsFor(item).text(), QStringLiteral("0 Course"));
        QCOMPARE(LearningPathFeedRules::levelText(item), QString());
        QVERIFY(!LearningPathFeedRules::openFor(item));
        QCOMPARE(LearningPathFeedRules::optionValues(item).value(QStringLiteral("snipID")).toLongLong(), 0);
    }

    // ---- the Browse category

    // Coming on screen removes the fourteen other-list keys in order and keeps the rest.
    void appearingRemovesTheOtherListsChoices()
    {
        const QStringList keys = LearningPathMainRules::otherBrowseFilterKeys();
        QCOMPARE(keys,
                 (QStringList{"selectedBookTags", "selectedBookCategory", "selectedBooklevel",
                              "selectedCourselevel", "selectedCourseTags", "selectedCourseCategory",
                              "selectedILTCourseCategory", "selectedILTCourseTags", "selectedILTCourselevel",
                              "selectedSnippetFilterUser", "selectedSnippetTags", "selectedEventIsMadatory",
                              "selectedEventType", "selectedEventTags"}));
        SettingsStore store(m_folder.filePath(QStringLiteral("appear.json")));
        for (const QString &key : keys)
            store.setValue(key, QVariantList{1});
        const QStringList kept{FilterKeys::selectedEventOnlineOrOffLine(), FilterKeys::selectedLPCategory(),
                               FilterKeys::isBrowseCourseFilterApplied(),
                               FilterKeys::isBrowseLearningPathFilterApplied()};
        for (const QString &key : kept)
            store.setValue(key, true);
        BrowseLearningPathViewModel list(nullptr, &store);
        ManualClock clock;
        LearningPathMainRules rules(AppType::velmoraRelease, &store, &clock);
        rules.setViewModel(&list);
        QList<bool> modes;
        list.setPageSource([&](bool filtered, int, Reply) { modes.append(filtered); });
        rules.appear();
        for (const QString &key : keys)
            QVERIFY2(!store.contains(key), qPrintable(key));
        for (const QString &key : kept)
            QVERIFY2(store.contains(key), qPrintable(key));
        QVERIFY(list.isfilter());
        QVERIFY(list.fromMainView());
        // The first page goes out on the next turn, filtered by the stored flag.
        QVERIFY(modes.isEmpty());
        QTRY_COMPARE(modes, QList<bool>{true});
    }

    // Only a change of the switch flag reloads, a second later, and not in the demo edition.
    void anAccountSwitchReloadsOnceASecondLater_data()
    {
        QTest::addColumn<AppType>("edition");
        QTest::addColumn<int>("reloads");
        QTest::newRow("release") << AppType::velmoraRelease << 1;
        QTest::newRow("demo") << AppType::velmoraDemo << 0;
    }
    void anAccountSwitchReloadsOnceASecondLater()
    {
        QFETCH(AppType, edition);
        QFETCH(int, reloads);
        SettingsStore store(m_folder.filePath(QStringLiteral("switch.json")));
        BrowseLearningPathViewModel list(nullptr, &store);
        ManualClock clock;
        LearningPathMainRules rules(edition, &store, &clock);
        rules.setViewModel(&list);
        int asked = 0;
        list.setPageSource([&](bool, int, Reply reply) {
            ++asked;
            reply(PageResult::success(pageOf(paths(1, 10), 34)), 200);
        });
        rules.appear();
        QTRY_COMPARE(asked, 1);
        QCOMPARE(clock.pendingTimers(), 0);
        AppState::shared().toggleAccountSwitched();
        clock.advance(999);
        QCOMPARE(asked, 1);
        clock.advance(1);
        QCOMPARE(asked, 1 + reloads);
    }

    // The Browse entry picked again reloads with the stored filter; the badge stays as it was.
    void theReloadSignalKeepsTheStoredFilter()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("again.json")));
        store.setValue(FilterKeys::isBrowseLearningPathFilterApplied(), true);
        BrowseLearningPathViewModel list(nullptr, &store);
        list.setNoOfLearningPathFilters(2);
        LearningPathMainRules rules(AppType::velmoraRelease, &store, nullptr);
        rules.setViewModel(&list);
        QList<bool> modes;
        list.setPageSource([&](bool filtered, int, Reply reply) {
            modes.append(filtered);
            reply(PageResult::success(pageOf(paths(1, 16), 16)), 200);
        });
        rules.reloadSignal();
        QCOMPARE(modes, QList<bool>{true});
        QCOMPARE(list.noOfLearningPathFilters(), 2);
        QVERIFY(store.value(FilterKeys::isBrowseLearningPathFilterApplied()).toBool());
    }

    // A pull's spinner ends once with the first page; later pages leave it alone.
    void aPullEndsOnceWithItsFirstPage()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("pull.json")));
        BrowseLearningPathViewModel list(nullptr, &store);
        LearningPathMainRules rules(AppType::velmoraRelease, &store, nullptr);
        rules.setViewModel(&list);
        list.setPageSource([&](bool, int number, Reply reply) {
            reply(PageResult::success(pageOf(paths(number * 10, 10), 30)), 200);
        });
        QSignalSpy refreshing(&rules, &LearningPathMainRules::refreshingChanged);
        rules.refresh();
        QCOMPARE(refreshing.size(), 2);
        QVERIFY(!rules.refreshing());
        rules.rowShown(9);
        QCOMPARE(list.browseLearningPathData().size(), 20);
        QCOMPARE(refreshing.size(), 2);
    }

    void theScreensPageFollowsTheState_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("page");
        QTest::newRow("404") << 404 << "deleted";
        QTest::newRow("400") << 400 << "error";
    }
    void theScreensPageFollowsTheState()
    {
        QFETCH(int, status);
        QFETCH(QString, page);
        QCOMPARE(LearningPathMainRules::pageFor(ViewStateCase::failureWithStatusCode, status, false), page);
        QCOMPARE(LearningPathMainRules::pageFor(ViewStateCase::loadingMore, std::nullopt, true),
                 QStringLiteral("list"));
    }
};

VELMORA_TEST_MAIN(tst_LearningPathBrowse)
#include "tst_LearningPathBrowse.moc"
