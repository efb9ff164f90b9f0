// The global search against the demo server, through its view models: every route sends the search
// text unchanged and the page, and nothing else; the all-kinds search finds every kind; a kind pages
// to its end and then asks for nothing; a reply for an earlier search, or a second ask while a page is
// out, never adds rows; a broken reply, an empty envelope, a refusal and a refused session each end
// in one state; the topics list is replaced; and a helpful mark flipped shows in the list's row.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "kit/Console.h"
#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchViewModel.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <functional>

namespace {

const QString eventRoute = QStringLiteral("getGlobalSearchEvents");
const QString bookRoute = QStringLiteral("getGlobalSearchBook");
const QString topicRoute = QStringLiteral("getGlobalSearchTopics");
const QString allRoute = QStringLiteral("globalSearchAll");

// The seed's event hits for "design": three pages of 16.
constexpr int designEvents = 38;

using RouteOf = std::function<API(const GlobalSearchQuery &)>;

QString hitName(const std::optional<QString> &name)
{
    return name.value_or(QString());
}

} // namespace

Q_DECLARE_METATYPE(RouteOf)

class tst_GlobalSearchEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    static bool settledList(const PagedListBase &list)
    {
        return waitUntil(
            [&] {
                return !list.isLoading() && list.viewStateCase() != ViewStateCase::loading &&
                       list.viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

    QList<LoggedRequest> requestsOf(const QString &route) { return m_server.requestsTo(route); }

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    static DemoFault bodyFault(const QString &route, const QByteArray &body)
    {
        DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
        fault.customBody = body;
        fault.contentType = "application/json";
        return fault;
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
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup()
    {
        m_server.clearFaults();
        m_app.endTest();
    }

    void everyRouteSendsTheTextAndThePage_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<RouteOf>("routeOf");
        QTest::addColumn<QString>("text");
        const QList<std::pair<QString, RouteOf>> routes{
            {allRoute, &API::globalSearchAll},
            {QStringLiteral("globalSearchSnippet"), &API::globalSearchSnippet},
            {QStringLiteral("globalSearchCourse"), &API::globalSearchCourse},
            {QStringLiteral("getGlobalSearchLP"), &API::getGlobalSearchLP},
            {bookRoute, &API::getGlobalSearchBook},
            {topicRoute, &API::getGlobalSearchTopics},
            {eventRoute, &API::getGlobalSearchEvents}};
        for (const auto &[route, routeOf] : routes)
            for (const QString &text : {QStringLiteral("design"), QString(), QStringLiteral("C++"),
                                        QStringLiteral("R&D #1"), QStringLiteral(" a+b ")})
                QTest::addRow("%s, \"%s\"", qPrintable(route), qPrintable(text)) << route << routeOf << text;
    }
    void everyRouteSendsTheTextAndThePage()
    {
        QFETCH(QString, route);
        QFETCH(RouteOf, routeOf);
        QFETCH(QString, text);
        int answers = 0;
        std::optional<int> status;
        Service::urlResult<JSONValue>(routeOf(GlobalSearchQuery{text, 3}), false,
                                      [&](Result<JSONValue, ServiceError>, std::optional<int> code) {
                                          ++answers;
                                          status = code;
                                      });
        QVERIFY(waitUntil([&] { return answers > 0; }, replyTimeoutMs));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(answers, 1);
        QCOMPARE(status, std::optional<int>(200));
        const QList<LoggedRequest> sent = requestsOf(route);
        QCOMPARE(sent.size(), 1);
        const QUrlQuery query(sent.first().query);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 2);
        QVERIFY(query.hasQueryItem(QStringLiteral("search")));
        QCOMPARE(query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded), text);
        QCOMPARE(query.queryItemValue(QStringLiteral("page")), QStringLiteral("3"));
        // "+" goes as %2B, so that no form decoder reads it as a space.
        QVERIFY(!sent.first().query.contains(QLatin1Char('+')));
    }

    void theAllKindsSearchFindsEveryKind()
    {
        GlobalSearchViewModel search;
        QSignalSpy loading(&search, &GlobalSearchViewModel::isLoadingChanged);
        search.setSearchText(QStringLiteral("Teamwork"));
        search.retry();
        QVERIFY(search.isLoading());
        QVERIFY(waitUntil([&] { return !search.isLoading(); }, replyTimeoutMs));
        QCOMPARE(loading.size(), 2);
        QVERIFY2(search.viewStateCase() == ViewStateCase::success, qPrintable(search.viewStateMessage()));
        QVERIFY(search.globalSearchData());
        const GlobalSearchResult &found = *search.globalSearchData();
        QVERIFY(found.book && !found.book->isEmpty());
        QVERIFY(found.course && !found.course->isEmpty());
        QVERIFY(found.event && !found.event->isEmpty());
        QVERIFY(found.snippet && !found.snippet->isEmpty());
        QVERIFY(found.learningPath && !found.learningPath->isEmpty());
        QVERIFY(found.topics && !found.topics->isEmpty());
        const QUrlQuery sent(requestsOf(allRoute).first().query);
        QCOMPARE(sent.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(sent.queryItemValue(QStringLiteral("search")), QStringLiteral("Teamwork"));
    }

    // Two searches sent one after the other, the earlier answered last: only the latest is shown, and
    // loading lasts until both have ended.
    void onlyTheLatestAllKindsSearchIsShown()
    {
        GlobalSearchViewModel search;
        DemoFault late = DemoFault::delay(allRoute, 1500);
        late.query = QStringLiteral("search=design");
        QVERIFY(m_server.addFault(late));
        search.setSearchText(QStringLiteral("design"));
        search.getAllSearchResult();
        search.setSearchText(QStringLiteral("C++"));
        search.getAllSearchResult();
        QVERIFY(waitUntil([&] { return search.hasGlobalSearchData(); }, replyTimeoutMs));
        // The earlier search is still out.
        QVERIFY(search.isLoading());
        QVERIFY(waitUntil([&] { return !search.isLoading(); }, replyTimeoutMs));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestsOf(allRoute).size(), 2);
        QCOMPARE(search.viewStateCase(), ViewStateCase::success);
        const GlobalSearchResult &found = *search.globalSearchData();
        // The earlier text's 38 events are not what shows.
        QVERIFY(found.event);
        for (const EventDatas &event : *found.event)
            QVERIFY2(!hitName(event.name).startsWith(QLatin1String("Design review")),
                     qPrintable(hitName(event.name)));
        QVERIFY(found.topics && !found.topics->isEmpty());
    }

    void theAllKindsFailures_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("no payload") << bodyFault(allRoute, R"({"success": true, "message": "nothing"})")
                                    << ViewStateCase::noData << false;
        QTest::newRow("a book hit without its name")
            << bodyFault(allRoute, R"({"success": true, "result": {"book": [{"id": 1, "description": ""}]}})")
            << ViewStateCase::failure << false;
        QTest::newRow("an unknown video source")
            << bodyFault(
                   allRoute,
                   R"({"success": true, "result": {"snippet": [{"id": 1, "material_details": {"source": "x"}}]}})")
            << ViewStateCase::failure << false;
        QTest::newRow("a real 402") << DemoFault::forcedStatus(allRoute, 402) << ViewStateCase::failure
                                    << false;
        QTest::newRow("404") << DemoFault::forcedStatus(allRoute, 404) << ViewStateCase::failure << false;
        QTest::newRow("a 401 that survives the refresh")
            << DemoFault::forcedStatus(allRoute, 401) << ViewStateCase::loading << true;
    }
    void theAllKindsFailures()
    {
        QFETCH(DemoFault, fault);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, signsOut);
        QVERIFY(m_server.addFault(fault));
        GlobalSearchViewModel search;
        search.setSearchText(QStringLiteral("design"));
        search.getAllSearchResult();
        QVERIFY(waitUntil([&] { return !search.isLoading(); }, replyTimeoutMs));
        QCOMPARE(search.viewStateCase(), state);
        QCOMPARE(signedOut(), signsOut);
        if (state == ViewStateCase::noData)
            QCOMPARE(search.viewStateMessage(), localized(QStringLiteral("noDataaFount")));
        if (signsOut)
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
    }

    // 38 hits: pages of 16, 16 and 6, then nothing more is asked for.
    void theEventTabPagesToItsEnd()
    {
        GlobalSearchEventViewModel events;
        QCOMPARE(events.page(), 1);
        QCOMPARE(events.total(), 0);
        events.setSearchText(QStringLiteral("design"));
        events.reset();
        events.getEventResult();
        QVERIFY(events.isLoading());
        QVERIFY(settledList(events));
        QCOMPARE(events.globalSearchEventData().size(), 16);
        QCOMPARE(events.page(), 2);
        QCOMPARE(events.total(), designEvents);
        events.fetchMoreEvents();
        QCOMPARE(events.viewStateCase(), ViewStateCase::loadingMore);
        QVERIFY(settledList(events));
        events.fetchMoreEvents();
        QVERIFY(settledList(events));
        QCOMPARE(events.globalSearchEventData().size(), designEvents);
        QCOMPARE(events.page(), 4);
        QCOMPARE(events.rowsModel()->rowCount(), designEvents);

        events.fetchMoreEvents();
        QVERIFY(!events.isLoading());
        QCOMPARE(events.viewStateCase(), ViewStateCase::success);
        QVERIFY(waitUntilRequestsEnd());
        QStringList pages;
        for (const LoggedRequest &request : requestsOf(eventRoute))
            pages.append(QUrlQuery(request.query).queryItemValue(QStringLiteral("page")));
        QCOMPARE(pages, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        // The day and times the cards show.
        const EventDatas &first = events.globalSearchEventData().first();
        QVERIFY(!first.formattedDate().isEmpty());
        QVERIFY(!first.startTimeUpdated().isEmpty());
    }

    // The search bar's new search while page 2 of the earlier one is out: only the new rows show.
    void aNewSearchWhilePageTwoIsOutShowsOnlyTheNewRows()
    {
        GlobalSearchEventViewModel events;
        events.setSearchText(QStringLiteral("design"));
        events.fetchDatas();
        QVERIFY(settledList(events));
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(eventRoute, 2)));
        events.fetchMoreEvents();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.heldReplies(), 1, replyTimeoutMs);
        events.setSearchText(QStringLiteral("teamwork"));
        events.reset();
        events.getEventResult();
        QVERIFY(settledList(events));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(events.viewStateCase(), ViewStateCase::success);
        QVERIFY(!events.globalSearchEventData().isEmpty());
        for (const EventDatas &event : events.globalSearchEventData())
            QVERIFY2(!hitName(event.name).startsWith(QLatin1String("Design review")),
                     qPrintable(hitName(event.name)));
        QCOMPARE(events.page(), 2);
        QVERIFY(!events.isLoading());
    }

    // A page asked for an earlier text, answered after the text changed, adds nothing; the page can be
    // asked for again.
    void aPageForAnEarlierTextIsDropped()
    {
        GlobalSearchEventViewModel events;
        events.setSearchText(QStringLiteral("design"));
        events.fetchDatas();
        QVERIFY(settledList(events));
        DemoFault hold = DemoFault::holdUntilCount(eventRoute, 99);
        QVERIFY(m_server.addFault(hold));
        events.fetchMoreEvents();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.heldReplies(), 1, replyTimeoutMs);
        events.setSearchText(QStringLiteral("teamwork"));
        QVERIFY(m_server.clearFaults());
        QVERIFY(waitUntil([&] { return !events.isLoading(); }, replyTimeoutMs));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(events.globalSearchEventData().size(), 16);
        QCOMPARE(events.page(), 2);
        events.fetchMoreEvents();
        QVERIFY(events.isLoading());
        QVERIFY(settledList(events));
    }

    void twoQuickLoadMoresSendOneRequest()
    {
        GlobalSearchEventViewModel events;
        events.setSearchText(QStringLiteral("design"));
        events.fetchDatas();
        QVERIFY(settledList(events));
        QVERIFY(m_server.clearRequests());
        events.fetchMoreEvents();
        events.fetchMoreEvents();
        QVERIFY(settledList(events));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestsOf(eventRoute).size(), 1);
        QCOMPARE(events.globalSearchEventData().size(), 32);
        QCOMPARE(events.page(), 3);
    }

    // Rows the server repeats on the next page are kept, as they came.
    void repeatedHitsAreKept()
    {
        QVERIFY(m_server.repeatRows(eventRoute, 2));
        GlobalSearchEventViewModel events;
        events.setSearchText(QStringLiteral("design"));
        events.fetchDatas();
        QVERIFY(settledList(events));
        events.fetchMoreEvents();
        QVERIFY(settledList(events));
        QCOMPARE(events.globalSearchEventData().size(), 32);
        QCOMPARE(events.globalSearchEventData().at(16), events.globalSearchEventData().at(14));
        QVERIFY(m_server.clearRepeatRows());
    }

    void theKindFailures_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("a book hit without its name")
            << bodyFault(bookRoute, R"({"success": true, "result": {"data": [{"id": 1, "description": ""}],)"
                                    R"( "total": 1, "per_page": 16, "last_page": 1}})")
            << ViewStateCase::failure << false;
        QTest::newRow("a page without per_page")
            << bodyFault(bookRoute,
                         R"({"success": true, "result": {"data": [], "total": 0, "last_page": 1}})")
            << ViewStateCase::failure << false;
        QTest::newRow("no payload") << bodyFault(bookRoute, R"({"success": true, "message": "nothing"})")
                                    << ViewStateCase::noData << false;
        QTest::newRow("a real 402") << DemoFault::forcedStatus(bookRoute, 402) << ViewStateCase::failure
                                    << false;
        QTest::newRow("422") << DemoFault::forcedStatus(bookRoute, 422) << ViewStateCase::failure << false;
        QTest::newRow("a dropped connection")
            << DemoFault::droppedConnection(bookRoute) << ViewStateCase::failure << false;
        QTest::newRow("a 401 that survives the refresh")
            << DemoFault::forcedStatus(bookRoute, 401) << ViewStateCase::loading << true;
    }
    void theKindFailures()
    {
        QFETCH(DemoFault, fault);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, signsOut);
        QVERIFY(m_server.addFault(fault));
        GlobalSearchBookViewModel books;
        books.setSearchText(QStringLiteral("teamwork"));
        books.reset();
        books.getBookResult();
        QVERIFY(waitUntil([&] { return !books.isLoading(); }, replyTimeoutMs));
        QCOMPARE(books.viewStateCase(), state);
        QCOMPARE(signedOut(), signsOut);
        // A reply without payload is an empty page; a failure keeps the page.
        QCOMPARE(books.page(), state == ViewStateCase::noData ? 2 : 1);
        if (state == ViewStateCase::noData)
            QCOMPARE(books.viewStateMessage(), localized(QStringLiteral("No Data")));
        if (signsOut) {
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
            return;
        }
        // The failure view's retry starts again from page 1.
        QVERIFY(m_server.clearFaults());
        books.fetchDatas();
        QVERIFY(settledList(books));
        QCOMPARE(books.viewStateCase(), ViewStateCase::success);
        QVERIFY(!books.globalSearchBookData().isEmpty());
    }

    void aSearchWithoutHitsIsEmpty()
    {
        GlobalSearchSnippetsViewModel snippets;
        snippets.setSearchText(QStringLiteral("no such words anywhere"));
        snippets.fetchDatas();
        QVERIFY(settledList(snippets));
        QCOMPARE(snippets.viewStateCase(), ViewStateCase::noData);
        QCOMPARE(snippets.viewStateMessage(), localized(QStringLiteral("No snippets found!")));
        QCOMPARE(snippets.total(), 0);
    }

    void theTopicsListIsReplaced()
    {
        GlobalSearchTopicsViewModel topics;
        topics.setSearchText(QStringLiteral("teamwork"));
        topics.fetchDatas();
        QVERIFY(settledList(topics));
        const qsizetype first = topics.globalSearchTopicData().size();
        QVERIFY(first > 0);
        topics.setSearchText(QStringLiteral("C++"));
        topics.getTopicsResult();
        QVERIFY(settledList(topics));
        for (const TopicData &topic : topics.globalSearchTopicData())
            QVERIFY2(topic.tag.contains(QLatin1String("C++"), Qt::CaseInsensitive), qPrintable(topic.tag));
        topics.getTopicsResult();
        QVERIFY(settledList(topics));
        const qsizetype again = topics.globalSearchTopicData().size();
        topics.getTopicsResult();
        QVERIFY(settledList(topics));
        QCOMPARE(topics.globalSearchTopicData().size(), again);
        QCOMPARE(topics.page(), 1);
        QCOMPARE(topics.total(), 0);
        QVERIFY(waitUntilRequestsEnd());
        for (const LoggedRequest &request : requestsOf(topicRoute))
            QCOMPARE(QUrlQuery(request.query).queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    }

    void aFlippedHelpfulMarkShowsInTheRow()
    {
        GlobalSearchSnippetsViewModel snippets;
        snippets.setSearchText(QStringLiteral("teamwork"));
        snippets.fetchDatas();
        QVERIFY(settledList(snippets));
        QVERIFY2(snippets.viewStateCase() == ViewStateCase::success, qPrintable(snippets.viewStateMessage()));
        PagedListModel *rows = snippets.rowsModel();
        const int likedRole = rows->roleNames().key("isCurrentUserLikedThePost");
        int marked = -1;
        for (int i = 0; i < rows->rowCount(); ++i)
            if (rows->data(rows->index(i), likedRole).isValid())
                marked = i;
        QVERIFY(marked >= 0);
        const bool before = rows->data(rows->index(marked), likedRole).toBool();
        const SharedSnippetDatas held = snippets.globalSearchSnippetData().at(marked);
        QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
        snippets.flipHelpfulMark(*held->id);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rows->data(rows->index(marked), likedRole).toBool(), !before);
        // The card's own copy is the list's object.
        QCOMPARE(held->isCurrentUserLikedThePost, std::optional<bool>(!before));
        QCOMPARE(snippets.getVideoId(QStringLiteral("https://youtu.be/dQw4w9WgXcQ")),
                 QStringLiteral("dQw4w9WgXcQ"));
    }

    // The completion of a refresh runs after every applied page, and never once its view has gone.
    void aRefreshCompletionLivesWithItsView()
    {
        GlobalSearchEventViewModel events;
        events.setSearchText(QStringLiteral("design"));
        int calls = 0;
        auto view = std::make_unique<QObject>();
        events.refresh(view.get(), [&] { ++calls; });
        QVERIFY(settledList(events));
        QCOMPARE(calls, 1);
        events.fetchMoreEvents();
        QVERIFY(settledList(events));
        QCOMPARE(calls, 2);
        view.reset();
        events.fetchDatas();
        QVERIFY(settledList(events));
        QCOMPARE(calls, 2);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_GlobalSearchEndToEnd)
#include "tst_GlobalSearchEndToEnd.moc"
