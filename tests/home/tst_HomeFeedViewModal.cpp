// The home feed's view model against the demo server: the demo learner's feed paged to the end with
// every kind decoded, the request as it goes out, items the client does not know or cannot decode left
// out but counted, the empty feed, a refresh that drops a late page, one request for two asks, a
// failure kept for retry, the sign-out on 401 alone, an undecodable page ending in one failure, the
// helpful mark through the one helpful rule (sent, kept or put back), and the feed refresher.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/FeedRefresher.h"
#include "home/HomeFeedViewModal.h"
#include "kit/Console.h"
#include "snippet/SnippetReviewVM.h"

#include <QSet>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

const QString feedRoute = QStringLiteral("getHomeFeed");
constexpr int feedTimeoutMs = 15000;
// The demo learner's seeded feed.
constexpr int seededItems = 36;

QList<LoggedRequest> feedRequests(DemoServerProcess &server)
{
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : server.requests())
        if (request.route == feedRoute)
            found.append(request);
    return found;
}

QString pageOf(const LoggedRequest &request)
{
    return QUrlQuery(request.query).queryItemValue(QStringLiteral("page"));
}

DemoFault feedBody(const QByteArray &body, int times = 1)
{
    DemoFault fault = DemoFault::brokenBody(feedRoute, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    fault.times = times;
    return fault;
}

QByteArray feedPage(const QByteArray &items, int total, const QByteArray &to = "3")
{
    return R"({"success": true, "result": {"current_page": 1, "data": [)" + items + R"(], "to": )" + to +
           R"(, "total": )" + QByteArray::number(total) + "}}";
}

bool settled(const HomeFeedViewModal &feed)
{
    return !feed.isLoading() && feed.viewStateCase() != ViewStateCase::loading &&
           feed.viewStateCase() != ViewStateCase::loadingMore;
}

QStringList idsOf(const HomeFeedViewModal &feed)
{
    QStringList ids;
    for (const FeedData &item : feed.homeFeedData())
        ids << item._id.value_or(QStringLiteral("-"));
    return ids;
}

class RecordingRefresher : public FeedRefresher {
public:
    int calls = 0;
    void refresh(std::function<void()>) override { ++calls; }
};

} // namespace

class TestHomeFeedViewModal : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    void firstPage(HomeFeedViewModal &feed)
    {
        feed.refresh([] {});
        QTRY_VERIFY_WITH_TIMEOUT(settled(feed), feedTimeoutMs);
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
        QVERIFY(m_server.clearFaults());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup() { m_app.endTest(); }

    void theLearnersFeedPagesToTheEndWithEveryKind()
    {
        HomeFeedViewModal feed;
        int completions = 0;
        feed.refresh([&] { ++completions; });
        QVERIFY(feed.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(settled(feed), feedTimeoutMs);
        QCOMPARE(feed.viewStateCase(), ViewStateCase::success);
        QCOMPARE(feed.homeFeedData().size(), 10);
        QCOMPARE(feed.page(), 2);
        for (int guard = 0; guard < 10 && feed.homeFeedModel()->hasMore(0); ++guard) {
            feed.fetchMoreFeed();
            QCOMPARE(feed.viewStateCase(), ViewStateCase::loadingMore);
            QTRY_VERIFY_WITH_TIMEOUT(settled(feed), feedTimeoutMs);
        }
        QCOMPARE(feed.viewStateCase(), ViewStateCase::success);
        QCOMPARE(feed.homeFeedData().size(), seededItems);
        QCOMPARE(feed.total(), qint64(seededItems));
        // The completion runs after every page, not only the first.
        QCOMPARE(completions, 4);
        QSet<HomeFeedCatagory> kinds;
        for (const FeedData &item : feed.homeFeedData()) {
            QVERIFY(item.type && item.data);
            kinds.insert(*item.type);
        }
        QCOMPARE(kinds.size(), 19);
        QVERIFY(!kinds.contains(HomeFeedCatagory::unknown));
        QVERIFY(feed.hasReachedEnd(feed.homeFeedData().constLast()));
        QVERIFY(!feed.hasReachedEnd(feed.homeFeedData().constFirst()));

        // Past the end nothing more goes out.
        feed.fetchMoreFeed();
        QCOMPARE(feed.viewStateCase(), ViewStateCase::success);
        const QList<LoggedRequest> sent = feedRequests(m_server);
        QCOMPARE(sent.size(), 4);
        QStringList pages;
        for (const LoggedRequest &request : sent) {
            pages << pageOf(request);
            const QUrlQuery query(request.query);
            QCOMPARE(query.queryItemValue(QStringLiteral("orderBy")), QStringLiteral("created_at"));
            QCOMPARE(query.queryItemValue(QStringLiteral("order")), QStringLiteral("asc"));
            QCOMPARE(query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("10"));
            QVERIFY(!query.hasQueryItem(QStringLiteral("search")));
        }
        QCOMPARE(pages, QStringList({"1", "2", "3", "4"}));
    }

    // Left out before the rows go in, counted as received for the stop rule.
    void itemsLeftOut_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("more");
        const QByteArray known =
            R"({"_id": "a", "type": "new_course_publish"}, {"_id": "c", "type": "user_badge", "data": {"badge_id": 2}})";
        QTest::newRow("unknown kind, more to come")
            << QByteArray(
                   R"({"_id": "a", "type": "new_course_publish"}, {"_id": "b", "type": "podcast_publish"},
                 {"_id": "c", "type": "user_badge", "data": {"badge_id": 2}})")
            << 13 << QStringList({"a", "c"}) << true;
        QTest::newRow("unknown kind, all received")
            << QByteArray(R"({"_id": "a", "type": "new_course_publish"}, {"_id": "b", "type": "unknown"},
                 {"_id": "c", "type": "user_badge", "data": {"badge_id": 2}})")
            << 3 << QStringList({"a", "c"}) << false;
        QTest::newRow("badge id 9") << known +
                                           R"(, {"_id": "b", "type": "user_badge", "data": {"badge_id": 9}})"
                                    << 13 << QStringList({"a", "c"}) << true;
        QTest::newRow("unknown video source")
            << known +
                   R"(, {"_id": "b", "type": "new_snippet_publish", "data": {"material_details": {"source": "MediaServer"}}})"
            << 13 << QStringList({"a", "c"}) << true;
        QTest::newRow("wrong type in its media")
            << known +
                   R"(, {"_id": "b", "type": "new_snippet_publish", "data": {"materials": [{"material_url": 7}]}})"
            << 13 << QStringList({"a", "c"}) << true;
        QTest::newRow("no kind is kept")
            << QByteArray(R"({"_id": "a"}, {"_id": "c"})") << 13 << QStringList({"a", "c"}) << true;
    }
    void itemsLeftOut()
    {
        QFETCH(QByteArray, items);
        QFETCH(int, total);
        QFETCH(QStringList, kept);
        QFETCH(bool, more);
        QVERIFY(m_server.addFault(feedBody(feedPage(items, total))));
        HomeFeedViewModal feed;
        firstPage(feed);
        QCOMPARE(feed.viewStateCase(), ViewStateCase::success);
        QCOMPARE(idsOf(feed), kept);
        QCOMPARE(feed.page(), 2);
        QCOMPARE(feed.homeFeedModel()->hasMore(0), more);
        feed.fetchMoreFeed();
        QCOMPARE(feed.isLoading(), more);
        QTRY_VERIFY_WITH_TIMEOUT(settled(feed), feedTimeoutMs);
        QCOMPARE(feedRequests(m_server).size(), more ? 2 : 1);
        if (more)
            QCOMPARE(pageOf(feedRequests(m_server).constLast()), QStringLiteral("2"));
    }

    // A page in both `result` and `data` is one answer: merged once, never again as the next page.
    void aPageInResultAndDataIsOneAnswer()
    {
        const QByteArray page =
            R"({"current_page": 1, "data": [{"_id": "a", "type": "new_course_publish"}], "to": 1, "total": 5})";
        QVERIFY(m_server.addFault(
            feedBody(R"({"success": true, "result": )" + page + R"(, "data": )" + page + "}")));
        HomeFeedViewModal feed;
        QSignalSpy completed(&feed, &HomeFeedViewModal::fetchCompleted);
        firstPage(feed);
        QCOMPARE(idsOf(feed), QStringList({"a"}));
        QCOMPARE(completed.size(), 1);
        QCOMPARE(feed.page(), 2);
    }

    void onlyUnknownItemsIsTheEmptyFeed()
    {
        QVERIFY(m_server.addFault(
            feedBody(feedPage(R"({"_id": "x", "type": "podcast"}, {"_id": "y", "type": "unknown"})", 2))));
        HomeFeedViewModal feed;
        firstPage(feed);
        QCOMPARE(feed.viewStateCase(), ViewStateCase::noData);
        QCOMPARE(feed.viewStateMessage(), QStringLiteral("No Feed Data!!"));
        feed.fetchMoreFeed();
        QCOMPARE(feed.viewStateCase(), ViewStateCase::noData);
        QCOMPARE(feedRequests(m_server).size(), 1);
    }

    void aRefreshDuringPageThreeDropsTheLatePage()
    {
        HomeFeedViewModal feed;
        firstPage(feed);
        feed.fetchMoreFeed();
        QTRY_VERIFY_WITH_TIMEOUT(settled(feed), feedTimeoutMs);
        QCOMPARE(feed.homeFeedData().size(), 20);
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(feedRoute, 2)));
        feed.fetchMoreFeed();
        QVERIFY(QTest::qWaitFor([&] { return m_server.heldReplies() == 1; }, feedTimeoutMs));
        int completions = 0;
        feed.refresh([&] { ++completions; });
        QCOMPARE(feed.homeFeedData().size(), 0);
        QCOMPARE(feed.viewStateCase(), ViewStateCase::loading);
        QTRY_VERIFY_WITH_TIMEOUT(settled(feed), feedTimeoutMs);
        QCOMPARE(feed.homeFeedData().size(), 10);
        QCOMPARE(idsOf(feed).constFirst(), QStringLiteral("feed-0001"));
        QCOMPARE(feed.page(), 2);
        QCOMPARE(completions, 1);
        QStringList pages;
        for (const LoggedRequest &request : feedRequests(m_server))
            pages << pageOf(request);
        QCOMPARE(pages, QStringList({"1", "2", "3", "1"}));
    }

    void twoAsksSendOneRequest()
    {
        HomeFeedViewModal feed;
        firstPage(feed);
        QVERIFY(m_server.addFault(DemoFault::delay(feedRoute, 300)));
        feed.fetchMoreFeed();
        feed.fetchMoreFeed();
        QTRY_VERIFY_WITH_TIMEOUT(settled(feed), feedTimeoutMs);
        QCOMPARE(feedRequests(m_server).size(), 2);
        QCOMPARE(feed.homeFeedData().size(), 20);
        QCOMPARE(feed.page(), 3);
    }

    void aFailedPageKeepsTheListForRetry()
    {
        HomeFeedViewModal feed;
        firstPage(feed);
        DemoFault notFound = DemoFault::forcedStatus(feedRoute, 404);
        notFound.times = 1;
        QVERIFY(m_server.addFault(notFound));
        feed.fetchMoreFeed();
        QTRY_VERIFY_WITH_TIMEOUT(settled(feed), feedTimeoutMs);
        QCOMPARE(feed.viewStateCase(), ViewStateCase::failure);
        QCOMPARE(feed.homeFeedData().size(), 10);
        QVERIFY(!signedOut());
        feed.retry();
        QCOMPARE(feed.viewStateCase(), ViewStateCase::loading);
        QTRY_VERIFY_WITH_TIMEOUT(settled(feed), feedTimeoutMs);
        QCOMPARE(feed.viewStateCase(), ViewStateCase::success);
        QCOMPARE(feed.homeFeedData().size(), 20);
        QCOMPARE(pageOf(feedRequests(m_server).constLast()), QStringLiteral("2"));
    }

    void onlyARefused401SignsOut_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("signsOut");
        QTest::addColumn<int>("state");
        QTest::newRow("401") << DemoFault::forcedStatus(feedRoute, 401) << true
                             << int(ViewStateCase::loading);
        QTest::newRow("no-data envelope") << feedBody(R"({"success": true, "message": "nothing"})", -1)
                                          << false << int(ViewStateCase::noData);
        QTest::newRow("real 402") << DemoFault::forcedStatus(feedRoute, 402) << false
                                  << int(ViewStateCase::failure);
    }
    void onlyARefused401SignsOut()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, signsOut);
        QFETCH(int, state);
        QVERIFY(m_server.addFault(fault));
        HomeFeedViewModal feed;
        feed.refresh([] {});
        QTRY_VERIFY_WITH_TIMEOUT(!feed.isLoading(), feedTimeoutMs);
        QCOMPARE(signedOut(), signsOut);
        QCOMPARE(int(feed.viewStateCase()), state);
    }

    void anUndecodablePageEndsInOneFailure_data()
    {
        QTest::addColumn<QByteArray>("body");
        // A null "to" is the platform's page without rows; a text is no row number.
        QTest::newRow("to a text") << feedPage(R"({"_id": "a", "type": "new_course_publish"})", 1, "\"1\"");
        QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>");
        QTest::newRow("data not a list")
            << QByteArray(R"({"success": true, "result": {"data": 3, "to": 1, "total": 1}})");
    }
    void anUndecodablePageEndsInOneFailure()
    {
        QFETCH(QByteArray, body);
        QVERIFY(m_server.addFault(feedBody(body)));
        HomeFeedViewModal feed;
        QSignalSpy states(&feed, &HomeFeedViewModal::viewStateChanged);
        feed.refresh([] {});
        QTRY_VERIFY_WITH_TIMEOUT(!feed.isLoading(), feedTimeoutMs);
        QCOMPARE(feed.viewStateCase(), ViewStateCase::failure);
        QVERIFY(!feed.isLoading());
        // Loading, then the one failure.
        QCOMPARE(states.size(), 2);
        feed.retry();
        QTRY_VERIFY_WITH_TIMEOUT(settled(feed), feedTimeoutMs);
        QCOMPARE(feed.viewStateCase(), ViewStateCase::success);
    }

    // The feed's snippets follow the one helpful rule of every snippet card: the mark and count change
    // at once on the shared payload (an absent mark counts as not marked), the mark is sent, and a
    // refused one puts both back.
    void helpfulMarkGoesThroughTheListModel_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sentMark");
        QTest::addColumn<bool>("shownFlag");
        QTest::addColumn<int>("shownCount");
        for (const int count : {0, 1, 3}) {
            const QByteArray n = QByteArray::number(count);
            QTest::newRow("marked " + n + " kept")
                << QByteArray("true") << count << 200 << false << false << qMax(0, count - 1);
            QTest::newRow("marked " + n + " refused")
                << QByteArray("true") << count << 500 << false << true << count;
            QTest::newRow("not marked " + n + " kept")
                << QByteArray("false") << count << 200 << true << true << count + 1;
            QTest::newRow("not marked " + n + " refused")
                << QByteArray("false") << count << 500 << true << false << count;
            QTest::newRow("absent " + n + " kept")
                << QByteArray() << count << 200 << true << true << count + 1;
            QTest::newRow("absent " + n + " refused")
                << QByteArray() << count << 500 << true << false << count;
        }
    }
    void helpfulMarkGoesThroughTheListModel()
    {
        QFETCH(QByteArray, flag);
        QFETCH(int, count);
        QFETCH(int, status);
        QFETCH(bool, sentMark);
        QFETCH(bool, shownFlag);
        QFETCH(int, shownCount);
        const QByteArray mark =
            flag.isEmpty() ? QByteArray() : R"("is_current_user_liked_the_post": )" + flag + ", ";
        QVERIFY(m_server.addFault(
            feedBody(feedPage(R"({"_id": "s", "type": "new_snippet_publish", "data": {)" + mark +
                                  R"("id": 102, "likes_count": )" + QByteArray::number(count) + "}}",
                              1))));
        if (status != 200)
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("reviewSnippet"), status)));
        const qsizetype marksBefore = m_server.requestsTo(QStringLiteral("reviewSnippet")).size();
        HomeFeedViewModal feed;
        SnippetReviewVM review;
        firstPage(feed);
        QSignalSpy changed(feed.homeFeedModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy answered(&review, &SnippetReviewVM::helpfulAnswered);
        const FeedData row = feed.homeFeedData().at(0);
        QVERIFY(feed.toggleHelpful(0, &review));
        // At once, before the answer.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(row.data->isCurrentUserLikedThePost, std::optional<bool>(sentMark));
        // A second tap while the first is on its way does nothing.
        QVERIFY(!feed.toggleHelpful(0, &review));
        QVERIFY(answered.wait(feedTimeoutMs));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(row.data->isCurrentUserLikedThePost.value_or(false), shownFlag);
        QCOMPARE(row.data->likesCount.value_or(0), qint64(shownCount));
        const QList<LoggedRequest> marks = m_server.requestsTo(QStringLiteral("reviewSnippet"));
        QCOMPARE(marks.size(), marksBefore + 1);
        QVERIFY2(marks.constLast().body.contains(sentMark ? QStringLiteral("true") : QStringLiteral("false")),
                 qPrintable(marks.constLast().body));
        const QVariant shown = feed.homeFeedModel()->data(feed.homeFeedModel()->index(0), Qt::UserRole + 1);
        QCOMPARE(shown.value<FeedData>().data.get(), row.data.get());
    }

    void aFeedItemWithoutSnippetIdSendsNothing()
    {
        QVERIFY(m_server.addFault(feedBody(
            feedPage(R"({"_id": "t", "type": "new_snippet_publish", "data": {"likes_count": 1}})", 1))));
        const qsizetype marksBefore = m_server.requestsTo(QStringLiteral("reviewSnippet")).size();
        HomeFeedViewModal feed;
        SnippetReviewVM review;
        firstPage(feed);
        QSignalSpy changed(feed.homeFeedModel(), &QAbstractItemModel::dataChanged);
        QVERIFY(!feed.toggleHelpful(0, &review));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(*feed.homeFeedData().at(0).data->likesCount, qint64(1));
        QCOMPARE(m_server.requestsTo(QStringLiteral("reviewSnippet")).size(), marksBefore);
    }

    void theRootsFeedRefreshesThroughTheRefresher()
    {
        RecordingRefresher outside;
        FeedRefresher::setShared(&outside);
        {
            HomeFeedViewModal root;
            root.installAsFeedRefresher();
            bool completed = false;
            FeedRefresher::shared().refresh([&] { completed = true; });
            QVERIFY(root.isLoading());
            QTRY_VERIFY_WITH_TIMEOUT(completed, feedTimeoutMs);
            QCOMPARE(root.homeFeedData().size(), 10);
            {
                // The Home tab's own feed takes the place while it exists.
                HomeFeedViewModal tab;
                tab.installAsFeedRefresher();
                QCOMPARE(&FeedRefresher::shared(), static_cast<FeedRefresher *>(&tab));
            }
            QCOMPARE(&FeedRefresher::shared(), static_cast<FeedRefresher *>(&root));
        }
        FeedRefresher::shared().refresh([] {});
        QCOMPARE(outside.calls, 1);
        FeedRefresher::setShared(nullptr);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestHomeFeedViewModal)
#include "tst_HomeFeedViewModal.moc"
