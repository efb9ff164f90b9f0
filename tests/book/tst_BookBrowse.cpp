// The book catalogue of the Browse tab below its screens: the browse records as the server's replies
// decode (both decoding roads; a missing "data", a level without an id and an unknown level name or
// access right fail the page), the plain query, the filtered request's items from each source of
// choices in order (wrong-typed stored choices send nothing; "+", "&", "/" escaped on the wire), the
// list's paging rules (one page in flight, a superseded reply dropped, rows without an id one key, a
// search and the retry keeping the filter), the three cards' option values and open rules, the feed
// card's headline and the topic card's gate, and the category's appearance.

#include "BothDecodingRoads.h"
#include "TestMain.h"

#include "api/ServiceError.h"
#include "base/SettingsStore.h"
#include "book/BookBrowseRules.h"
#include "book/BookRoutes.h"
#include "book/BrowseBookQuery.h"
#include "book/BrowseBookRecords.h"
#include "book/BrowseBookViewModel.h"
#include "filter/FilterKeys.h"
#include "home/HomeFeedViewModal.h"
#include "kit/JSONCoding.h"
#include "state/AppState.h"

#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <functional>

using BookPageCheck = std::function<bool(const BoookResult &)>;
Q_DECLARE_METATYPE(BookPageCheck)
Q_DECLARE_METATYPE(std::optional<TopicBookData>)
Q_DECLARE_METATYPE(BookTopicCardRules::Tap)
Q_DECLARE_METATYPE(BookTopicCardRules::Action)

namespace BookBrowseTest {

using Reply = BrowseBookViewModel::PageReply;
using PageResult = Result<BoookResult, ServiceError>;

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

BrowseBookData bookRow(std::optional<qint64> id, const char *name = "A book")
{
    BrowseBookData row;
    row.id = id;
    row.name = QString::fromUtf8(name);
    return row;
}

BoookResult pageOf(QList<BrowseBookData> rows, std::optional<qint64> total)
{
    BoookResult result;
    result.data = std::move(rows);
    result.total = total;
    return result;
}

QList<BrowseBookData> books(qint64 first, int count)
{
    QList<BrowseBookData> rows;
    for (int i = 0; i < count; ++i)
        rows.append(bookRow(first + i));
    return rows;
}

QStringList itemTexts(const QList<URLQueryItem> &items)
{
    QStringList texts;
    for (const URLQueryItem &item : items)
        texts.append(item.name + QLatin1Char('=') + item.value.value_or(QString()));
    return texts;
}

FeedData feedItem(std::optional<HomeFeedCatagory> kind, std::optional<bool> subscribed, bool withData = true)
{
    FeedData item;
    item.type = kind;
    item.isSubscribed = subscribed;
    if (withData) {
        DataClass data;
        data.bookId = 10;
        data.bookName = QStringLiteral("Calm calls");
        data.bookCategory = QStringLiteral("Customer care");
        data.bookLevel = QStringLiteral("Intermediate");
        data.bookDescription = QStringLiteral("<p>Never shown on the card.</p>");
        item.data = std::make_shared<DataClass>(data);
    }
    return item;
}

std::optional<TopicBookData> topicBook(std::optional<bool> available)
{
    TopicBookData book;
    book.id = 14;
    book.isAvailable = available;
    return book;
}

} // namespace BookBrowseTest

using namespace BookBrowseTest;

class tst_BookBrowse : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // ---- records

    void recordsDecodeAsTheServerSendsThem_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<BookPageCheck>("check");
        const BookPageCheck none = [](const BoookResult &) { return true; };
        QTest::newRow("an empty page, total 0")
            << page("", R"j("total": 0)j") << true
            << BookPageCheck([](const BoookResult &r) { return r.data.isEmpty() && r.total == 0; });
        QTest::newRow("no total key") << page(R"j({"id": 1})j", R"j("per_page": 10)j") << true
                                      << BookPageCheck([](const BoookResult &r) { return !r.total; });
        QTest::newRow("an empty book")
            << page("{}") << true
            << BookPageCheck([](const BoookResult &r) { return r.data.at(0) == BrowseBookData(); });
        QTest::newRow("next_page_url and prev_page_url fill nothing")
            << page("", R"j("total": 0, "next_page_url": "n?page=2", "prev_page_url": "p?page=1")j") << true
            << BookPageCheck([](const BoookResult &r) { return !r.nextPageURL && !r.prevPageURL; });
        QTest::newRow("every field")
            << page(
                   R"j({"id": 7, "name": "Calm calls", "category_name": "Customer care", "is_archived": false,
                "access_right": "restricted", "is_available": false, "new_status": true,
                "book_level": {"id": 2, "name": "Intermediate"}, "image_url": "/c.png", "image_url_small": "/s.png"})j")
            << true << BookPageCheck([](const BoookResult &r) {
                   const BrowseBookData &b = r.data.at(0);
                   return b.id == 7 && b.categoryName == QStringLiteral("Customer care") &&
                          b.accessRight == BookAccessRight::accessRightRestricted && b.isAvailable == false &&
                          b.newStatus == true && b.bookLevel == BookLevel{2, BookName::intermediate} &&
                          b.imageUrlSmall == QStringLiteral("/s.png") &&
                          bookLevelText(b.bookLevel) == QStringLiteral("Intermediate");
               });
        QTest::newRow("a null level")
            << page(R"j({"id": 1, "book_level": null})j") << true
            << BookPageCheck([](const BoookResult &r) { return !r.data.at(0).bookLevel; });
        QTest::newRow("a level with only its id")
            << page(R"j({"id": 1, "book_level": {"id": 2}})j") << true
            << BookPageCheck([](const BoookResult &r) {
                   return r.data.at(0).bookLevel == BookLevel{2, std::nullopt} &&
                          bookLevelText(r.data.at(0).bookLevel).isEmpty();
               });
        QTest::newRow("open") << page(R"j({"id": 1, "access_right": "open"})j") << true
                              << BookPageCheck([](const BoookResult &r) {
                                     return r.data.at(0).accessRight == BookAccessRight::accessRightOpen;
                                 });
        // What fails the whole page.
        QTest::newRow("data missing") << QByteArray(R"j({"total": 0})j") << false << none;
        QTest::newRow("data null") << QByteArray(R"j({"data": null, "total": 0})j") << false << none;
        QTest::newRow("a level without an id")
            << page(R"j({"id": 1, "book_level": {"name": "Beginner"}})j") << false << none;
        QTest::newRow("a level name in lower case")
            << page(R"j({"id": 1, "book_level": {"id": 1, "name": "beginner"}})j") << false << none;
        QTest::newRow("an unknown level name")
            << page(R"j({"id": 1, "book_level": {"id": 4, "name": "Expert"}})j") << false << none;
        QTest::newRow("an access right in upper case")
            << page(R"j({"id": 1, "access_right": "Restricted"})j") << false << none;
        QTest::newRow("an id as text") << page(R"j({"id": "1"})j") << false << none;
        QTest::newRow("a Boolean as a number") << page(R"j({"id": 1, "new_status": 1})j") << false << none;
    }
    void recordsDecodeAsTheServerSendsThem()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QFETCH(BookPageCheck, check);
        const JSONDecoder decoder = snakeDecoder();
        const Result<BoookResult, AnyError> direct = decoder.decode<BoookResult>(json);
        const Result<BoookResult, AnyError> walked = decodedByWalking<BoookResult>(decoder, json);
        QCOMPARE(direct.isSuccess(), decodes);
        QCOMPARE(walked.isSuccess(), decodes);
        if (!decodes)
            return;
        QVERIFY(check(direct.value()));
        QVERIFY(check(walked.value()));
        QCOMPARE(sortedKeysText(direct.value()), sortedKeysText(walked.value()));
    }

    // The whole reply needs its three fields.
    void theWholeReplyNeedsItsThreeFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("all three") << QByteArray(
                                          R"j({"success": true, "message": "", "result": {"data": []}})j")
                                   << true;
        QTest::newRow("no message") << QByteArray(R"j({"success": true, "result": {"data": []}})j") << false;
        QTest::newRow("no result") << QByteArray(R"j({"success": true, "message": ""})j") << false;
    }
    void theWholeReplyNeedsItsThreeFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QCOMPARE(snakeDecoder().decode<BrowseBookModel>(json).isSuccess(), decodes);
    }

    // The plain query goes out as written: its starting values page 1 and pageSize 10, the search when
    // present (empty too).
    void thePlainQueryKeepsItsKeys_data()
    {
        QTest::addColumn<std::optional<QString>>("search");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("no search") << std::optional<QString>() << QByteArray(R"j({"page":1,"pageSize":10})j");
        QTest::newRow("an empty search")
            << std::optional<QString>(QString()) << QByteArray(R"j({"page":1,"pageSize":10,"search":""})j");
    }
    void thePlainQueryKeepsItsKeys()
    {
        QFETCH(std::optional<QString>, search);
        QFETCH(QByteArray, encoded);
        BrowseBookQuery query;
        query.search = search;
        JSONEncoder encoder;
        encoder.outputFormatting = JSONSerialization::sortedKeys;
        QCOMPARE(encoder.encode(query).value(), encoded);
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
                                                           "filters[category][0]=4",
                                                           "filters[category][1]=9",
                                                           "filters[level][0]=1",
                                                           "filters[topic][0]=c++/ci + qt"};
        QTest::newRow("the sheet's lists, a category and a topic without their value")
            << false << QStringLiteral("calm")
            << QStringList{"search=calm",
                           "page=1",
                           "pageSize=16",
                           "filters[category][0]=3",
                           "filters[category][1]=0",
                           "filters[level][0]=2",
                           "filters[topic][0]=writing",
                           "filters[topic][1]="};
    }
    void theFilteredItemsComeInOrderFromEachSource()
    {
        QFETCH(bool, fromMainView);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        SettingsStore store(m_folder.filePath(QStringLiteral("items.json")));
        FilterSelections::storeIds(FilterKeys::selectedBookCategory(), {4, 9}, &store);
        FilterSelections::storeIds(FilterKeys::selectedBooklevel(), {1}, &store);
        FilterSelections::storeTexts(FilterKeys::selectedBookTags(), {QStringLiteral("c++/ci + qt")}, &store);
        BrowseBookViewModel list(nullptr, &store);
        list.setFromMainView(fromMainView);
        list.setSearchText(search);
        Category category;
        category.id = 3;
        list.setSelectedCategory({category, Category()});
        Courselevel level;
        level.id = 2;
        list.setSelectedLevel({level});
        BrowseFilterTagsData topic;
        topic.tag = QStringLiteral("writing");
        list.setSelectedTags({topic, BrowseFilterTagsData()});
        QCOMPARE(itemTexts(list.filterQueryItems(1)), expected);
    }

    // A stored list that is no list or holds another type reads as empty and sends no item.
    void aWrongTypedStoredChoiceSendsNothing_data()
    {
        QTest::addColumn<QVariant>("categories");
        QTest::addColumn<QVariant>("levels");
        QTest::addColumn<QVariant>("tags");
        QTest::newRow("mixed lists") << QVariant(QVariantList{3, QStringLiteral("7")})
                                     << QVariant(QVariantList{true})
                                     << QVariant(QVariantList{QStringLiteral("x"), 4});
        QTest::newRow("no lists") << QVariant(3) << QVariant(QStringLiteral("1")) << QVariant(true);
        QTest::newRow("absent") << QVariant() << QVariant() << QVariant();
    }
    void aWrongTypedStoredChoiceSendsNothing()
    {
        QFETCH(QVariant, categories);
        QFETCH(QVariant, levels);
        QFETCH(QVariant, tags);
        SettingsStore store(m_folder.filePath(QStringLiteral("wrong.json")));
        const auto put = [&store](const QString &key, const QVariant &value) {
            if (value.isValid())
                store.setValue(key, value);
            else
                store.remove(key);
        };
        put(FilterKeys::selectedBookCategory(), categories);
        put(FilterKeys::selectedBooklevel(), levels);
        put(FilterKeys::selectedBookTags(), tags);
        BrowseBookViewModel list(nullptr, &store);
        list.setFromMainView(true);
        QCOMPARE(itemTexts(list.filterQueryItems(2)), (QStringList{"search=", "page=2", "pageSize=16"}));
        QVERIFY(list.passSelectedCategory().isEmpty());
        QVERIFY(list.passSelectedLevel().isEmpty());
        QVERIFY(list.passSelectedTags().isEmpty());
    }

    // The search and the topics go out with the kit's escape set, under the browse route's path.
    void theFilteredRequestEscapesSearchAndTopics()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("wire.json")));
        FilterSelections::storeTexts(FilterKeys::selectedBookTags(), {QStringLiteral("c++/ci + qt&a=b#c")},
                                     &store);
        BrowseBookViewModel list(nullptr, &store);
        list.setFromMainView(true);
        list.setSearchText(QStringLiteral("x+y"));
        const std::optional<URLRequest> request = list.filteredRequest(1);
        QVERIFY(request);
        const QUrl url = request->url.value_or(QUrl());
        QVERIFY(url.path().endsWith(QStringLiteral("/browse-books")));
        const QString query = url.query(QUrl::FullyEncoded);
        QVERIFY2(query.contains(QStringLiteral("search=x%2By")), qPrintable(query));
        QVERIFY2(!query.contains(QLatin1Char('#')) && !query.contains(QStringLiteral("+qt")),
                 qPrintable(query));
        const QUrlQuery items(url);
        QCOMPARE(items.queryItemValue(QStringLiteral("filters%5Btopic%5D%5B0%5D"), QUrl::FullyDecoded),
                 QStringLiteral("c++/ci + qt&a=b#c"));
        QCOMPARE(items.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded), QStringLiteral("x+y"));
    }

    // ---- paging

    // Two load-mores before the reply ask once; the next page follows the one applied.
    void oneFilteredPageIsInFlightAndNoneIsSkipped()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("f.json")));
        BrowseBookViewModel list(nullptr, &store);
        list.setIsfilter(true);
        QList<int> asked;
        QList<Reply> replies;
        list.setPageSource([&](bool filtered, int number, Reply reply) {
            QVERIFY(filtered);
            asked.append(number);
            replies.append(std::move(reply));
        });
        list.fetchBooks();
        QCOMPARE(asked, QList<int>{1});
        QVERIFY(list.isLoading());
        replies.takeFirst()(PageResult::success(pageOf(books(1, 16), 48)), 200);
        QVERIFY(!list.isLoading());
        list.fetchMoreData();
        list.fetchMoreData();
        QCOMPARE(asked, (QList<int>{1, 2}));
        QCOMPARE(list.viewStateCase(), ViewStateCase::loadingMore);
        replies.takeFirst()(PageResult::success(pageOf(books(17, 16), 48)), 200);
        list.fetchMoreData();
        QCOMPARE(asked, (QList<int>{1, 2, 3}));
        QCOMPARE(list.browseBookData().size(), 32);
    }

    // A restart (refresh, search, filter change) while a page is on its way: the old reply is dropped.
    void aSupersededReplyIsDropped_data()
    {
        QTest::addColumn<QString>("restart");
        QTest::newRow("a refresh") << "refresh";
        QTest::newRow("a search") << "search";
        QTest::newRow("a filter applied") << "filter";
    }
    void aSupersededReplyIsDropped()
    {
        QFETCH(QString, restart);
        SettingsStore store(m_folder.filePath(QStringLiteral("s.json")));
        BrowseBookViewModel list(nullptr, &store);
        QList<Reply> replies;
        list.setPageSource([&](bool, int, Reply reply) { replies.append(std::move(reply)); });
        list.fetchBooks();
        replies.takeFirst()(PageResult::success(pageOf(books(1, 10), 34)), 200);
        list.fetchMoreData();
        QCOMPARE(replies.size(), 1);
        if (restart == QLatin1String("refresh")) {
            list.refreshData([] {});
        } else if (restart == QLatin1String("search")) {
            list.setSearchText(QStringLiteral("calm"));
            list.searchBook();
        } else {
            list.setIsfilter(true);
            list.fetchBooks();
        }
        QCOMPARE(replies.size(), 2);
        replies.at(1)(PageResult::success(pageOf(books(201, 10), 34)), 200);
        replies.at(0)(PageResult::success(pageOf(books(11, 10), 34)), 200);
        QCOMPARE(list.browseBookData().size(), 10);
        QCOMPARE(list.browseBookData().at(0).id, 201);
        QCOMPARE(list.isfilter() ? list.filterPage() : list.page(), 2);
        QVERIFY(!list.isLoading());
    }

    // Repeats by id keep their first place; the rows without an id share one key.
    void rowsAreKeptOncePerId()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("d.json")));
        BrowseBookViewModel list(nullptr, &store);
        list.setPageSource([&](bool, int number, Reply reply) {
            if (number == 1)
                reply(PageResult::success(pageOf({bookRow(1), bookRow(std::nullopt, "first without"),
                                                  bookRow(2), bookRow(std::nullopt, "second without")},
                                                 10)),
                      200);
            else
                reply(
                    PageResult::success(pageOf({bookRow(2, "again"), bookRow(std::nullopt), bookRow(3)}, 10)),
                    200);
        });
        list.fetchBooks();
        list.fetchMoreData();
        const QList<BrowseBookData> rows = list.browseBookData();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(1).name, QStringLiteral("first without"));
        QCOMPARE(rows.at(2).name, QStringLiteral("A book"));
        QCOMPARE(rows.at(3).id, 3);
    }

    // A first page without a total ends paging: load more asks for nothing.
    void aPageWithoutATotalEndsPaging()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("t.json")));
        BrowseBookViewModel list(nullptr, &store);
        int asked = 0;
        list.setPageSource([&](bool, int, Reply reply) {
            ++asked;
            reply(PageResult::success(pageOf(books(1, 10), std::nullopt)), 200);
        });
        list.fetchBooks();
        list.fetchMoreData();
        QCOMPARE(asked, 1);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
    }

    // A search, the error page's retry and cancelling the search keep the mode: an applied filter is
    // never dropped while its badge shows.
    void aSearchAndTheRetryKeepTheFilter_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("search") << "search";
        QTest::newRow("retry") << "retry";
        QTest::newRow("cancel the search") << "cancel";
        QTest::newRow("the search field submitted") << "filterWithSearch";
    }
    void aSearchAndTheRetryKeepTheFilter()
    {
        QFETCH(QString, action);
        SettingsStore store(m_folder.filePath(QStringLiteral("r.json")));
        BrowseBookViewModel list(nullptr, &store);
        list.setIsfilter(true);
        list.setSearchText(QStringLiteral("calm"));
        QList<bool> modes;
        QList<int> numbers;
        list.setPageSource([&](bool filtered, int number, Reply reply) {
            modes.append(filtered);
            numbers.append(number);
            if (modes.size() == 2)
                reply(PageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
            else
                reply(PageResult::success(pageOf(books(number * 100, 16), 40)), 200);
        });
        list.fetchBooks();
        list.fetchMoreData();
        QCOMPARE(list.viewStateCase(), ViewStateCase::failure);
        if (action == QLatin1String("search"))
            list.searchBook();
        else if (action == QLatin1String("retry"))
            list.retry();
        else if (action == QLatin1String("cancel"))
            list.cancelBook();
        else
            list.getFilterWithSearch();
        QCOMPARE(modes, (QList<bool>{true, true, true}));
        QCOMPARE(numbers, (QList<int>{1, 2, 1}));
        QVERIFY(list.isfilter());
        QCOMPARE(list.filterPage(), 2);
        QCOMPARE(list.browseBookData().size(), 16);
        QCOMPARE(list.searchText(), action == QLatin1String("cancel") ? QString() : QStringLiteral("calm"));
    }

    // An empty first page and a reply without payload are the empty state with "noBooksAdded"'s text; a
    // later empty page keeps the rows.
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
        BrowseBookViewModel list(nullptr, &store);
        list.setPageSource([&](bool, int, Reply reply) {
            if (noPayload)
                reply(PageResult::failure(
                          ServiceError::serverError(AnyError(), QStringLiteral("No Data Found"))),
                      402);
            else
                reply(PageResult::success(pageOf({}, 0)), 200);
        });
        list.fetchBooks();
        QCOMPARE(list.viewStateCase(), ViewStateCase::noData);
        QCOMPARE(list.viewStateMessage(), qtTrId("noBooksAdded"));
        QCOMPARE(list.listPage(), QStringLiteral("empty"));
    }

    // A filtered request that cannot be formed sends nothing, clears the loading flag and shows the
    // failure page with its retry.
    void anUnformedFilteredRequestIsTheFailureState()
    {
        const QString host = AppState::shared().baseURL();
        AppState::shared().setBaseURL(QStringLiteral("not a host"));
        SettingsStore store(m_folder.filePath(QStringLiteral("unformed.json")));
        BrowseBookViewModel list(nullptr, &store);
        list.setIsfilter(true);
        const bool formed = list.filteredRequest(1).has_value();
        list.fetchBooks();
        AppState::shared().setBaseURL(host);
        QVERIFY(!formed);
        QVERIFY(!list.isLoading());
        QCOMPARE(list.viewStateCase(), ViewStateCase::failure);
        QCOMPARE(list.listPage(), QStringLiteral("error"));
    }

    // ---- the cards

    void theCardsOptionValues_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<qint64>("id");
        QTest::newRow("browse card") << BookCardRules::optionValues(bookRow(12).id.value_or(0)) << qint64(12);
        QTest::newRow("browse card without an id") << BookCardRules::optionValues(0) << qint64(0);
        QTest::newRow("feed card") << BookFeedRules::optionValues(
                                          feedItem(HomeFeedCatagory::new_book_publish, false))
                                   << qint64(10);
        QTest::newRow("feed card without payload")
            << BookFeedRules::optionValues(feedItem(HomeFeedCatagory::new_book_publish, false, false))
            << qint64(0);
    }
    void theCardsOptionValues()
    {
        QFETCH(QVariantMap, values);
        QFETCH(qint64, id);
        QCOMPARE(values.value(QStringLiteral("type")).toString(), QStringLiteral("books"));
        QCOMPARE(values.value(QStringLiteral("snipID")).toLongLong(), id);
        QCOMPARE(values.value(QStringLiteral("hideReport")).toBool(), true);
        QCOMPARE(values.value(QStringLiteral("hideAssignAsTodo")).toBool(), true);
    }

    // Every card opens the book screen by id, 0 without one, from inside the app.
    void theCardsOpenTheBookById()
    {
        const ScreenOpen browse = BookCardRules::openFor(bookRow(12));
        QCOMPARE(browse.kind, ScreenKind::booksDetailsMain);
        QCOMPARE(browse.arguments.value(BookRoutes::Name::bookId).toLongLong(), 12);
        QCOMPARE(browse.arguments.value(BookRoutes::Name::copyLinkHost).toString(), QString());
        QCOMPARE(browse.arguments.value(BookRoutes::Name::initHasRun).toBool(), false);
        QCOMPARE(BookCardRules::openFor(std::nullopt).arguments.value(BookRoutes::Name::bookId).toLongLong(),
                 0);
        QCOMPARE(BookCardRules::openFor(bookRow(std::nullopt))
                     .arguments.value(BookRoutes::Name::bookId)
                     .toLongLong(),
                 0);
        QCOMPARE(BookFeedRules::openFor(feedItem(HomeFeedCatagory::new_book_publish, true))
                     .arguments.value(BookRoutes::Name::bookId)
                     .toLongLong(),
                 10);
        QCOMPARE(BookFeedRules::openFor(FeedData()).arguments.value(BookRoutes::Name::bookId).toLongLong(),
                 0);
    }

    void theFeedCardsHeadlineAndTag_data()
    {
        QTest::addColumn<FeedData>("item");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<bool>("newTag");
        QTest::newRow("subscribed") << feedItem(HomeFeedCatagory::new_book_publish, true)
                                    << QStringLiteral("newBookSubscription") << true;
        QTest::newRow("not subscribed")
            << feedItem(HomeFeedCatagory::new_book_publish, false) << QStringLiteral("weHaveNewBook") << true;
        QTest::newRow("subscribed absent") << feedItem(HomeFeedCatagory::new_book_publish, std::nullopt)
                                           << QStringLiteral("weHaveNewBook") << true;
        QTest::newRow("another kind")
            << feedItem(HomeFeedCatagory::new_course_publish, false) << QString() << false;
        QTest::newRow("no kind") << feedItem(std::nullopt, std::nullopt) << QString() << false;
    }
    void theFeedCardsHeadlineAndTag()
    {
        QFETCH(FeedData, item);
        QFETCH(QString, headline);
        QFETCH(bool, newTag);
        QCOMPARE(BookFeedRules::headlineKey(item), headline);
        QCOMPARE(BookFeedRules::showsNewTag(item), newTag);
        // The category is the line under the title, never the description.
        QCOMPARE(BookFeedRules::category(item), QStringLiteral("Customer care"));
        QCOMPARE(BookFeedRules::level(item), QStringLiteral("Intermediate"));
    }

    void theTopicCardsGate_data()
    {
        using T = BookTopicCardRules::Tap;
        using A = BookTopicCardRules::Action;
        QTest::addColumn<std::optional<TopicBookData>>("book");
        QTest::addColumn<T>("tap");
        QTest::addColumn<A>("action");
        for (const auto &[name, book, card, open, options] :
             {std::tuple{"available", topicBook(true), A::open, A::open, A::options},
              std::tuple{"unavailable", topicBook(false), A::toast, A::toast, A::toast},
              std::tuple{"availability absent", topicBook(std::nullopt), A::toast, A::toast, A::toast},
              std::tuple{"no book", std::optional<TopicBookData>(), A::open, A::toast, A::options}}) {
            QTest::addRow("%s: card", name) << book << T::card << card;
            QTest::addRow("%s: arrow", name) << book << T::open << open;
            QTest::addRow("%s: options", name) << book << T::options << options;
        }
    }
    void theTopicCardsGate()
    {
        QFETCH(std::optional<TopicBookData>, book);
        QFETCH(BookTopicCardRules::Tap, tap);
        QFETCH(BookTopicCardRules::Action, action);
        QCOMPARE(BookTopicCardRules::actionFor(tap, book), action);
    }

    // ---- the category

    // Coming on screen: the applied flag into both modes, the other lists' saved choices gone (the book
    // filter's keys and every applied flag kept), then one first page on the next turn.
    void comingOnScreenClearsTheOtherListsAndLoadsAfter_data()
    {
        QTest::addColumn<QVariant>("applied");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("no flag") << QVariant() << false;
        QTest::newRow("the flag set") << QVariant(true) << true;
    }
    void comingOnScreenClearsTheOtherListsAndLoadsAfter()
    {
        QFETCH(QVariant, applied);
        QFETCH(bool, filtered);
        SettingsStore store(m_folder.filePath(QStringLiteral("appear.json")));
        for (const QString &key : BookMainRules::otherListKeys())
            store.setValue(key, QVariantList{1});
        const QStringList kept{FilterKeys::selectedBookCategory(), FilterKeys::selectedBooklevel(),
                               FilterKeys::selectedBookTags(),
                               FilterKeys::isBrowseLearningPathFilterApplied(),
                               FilterKeys::selectedEventOnlineOrOffLine()};
        for (const QString &key : kept)
            store.setValue(key, QVariantList{2});
        if (applied.isValid())
            store.setValue(FilterKeys::isBookFilterApplied(), applied);
        BrowseBookViewModel list(nullptr, &store);
        QList<bool> modes;
        list.setPageSource([&](bool f, int, Reply reply) {
            modes.append(f);
            reply(PageResult::success(pageOf(books(1, 3), 3)), 200);
        });
        BookMainRules rules(&store);
        rules.setViewModel(&list);
        rules.appear();
        QCOMPARE(list.isfilter(), filtered);
        QCOMPARE(list.fromMainView(), filtered);
        QCOMPARE(BookMainRules::otherListKeys().size(), 14);
        for (const QString &key : BookMainRules::otherListKeys())
            QVERIFY2(!store.contains(key), qPrintable(key));
        for (const QString &key : kept)
            QVERIFY2(store.contains(key), qPrintable(key));
        // The page is asked for after the appearance, never inside it.
        QVERIFY(modes.isEmpty());
        QTRY_COMPARE(modes, QList<bool>{filtered});
    }

    // The last card shown asks for the next page; another card, or the loading state, asks nothing.
    void onlyTheLastCardAsksForMore()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("more.json")));
        BrowseBookViewModel list(nullptr, &store);
        QList<int> asked;
        list.setPageSource([&](bool, int number, Reply reply) {
            asked.append(number);
            reply(PageResult::success(pageOf(books(number * 10, 10), 30)), 200);
        });
        BookMainRules rules(&store);
        rules.setViewModel(&list);
        rules.rowShown(0);
        QVERIFY(asked.isEmpty());
        list.fetchBooks();
        rules.rowShown(3);
        QCOMPARE(asked, QList<int>{1});
        rules.rowShown(9);
        QCOMPARE(asked, (QList<int>{1, 2}));
        // A refresh ends with its first page.
        rules.refresh();
        QVERIFY(!rules.refreshing());
        QCOMPARE(asked, (QList<int>{1, 2, 1}));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_BookBrowse)
#include "tst_BookBrowse.moc"
