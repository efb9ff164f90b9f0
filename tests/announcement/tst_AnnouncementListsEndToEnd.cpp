// The announcement lists and the preview against the demo server: the All list pages to its end,
// de-duplicating a row a page repeats; the Unread list pages with "type" "unread"; the last All reply
// gives the unseen count, which opening an announcement lowers; a restart drops the page it superseded;
// every failure ends in one state, only a surviving 401 signing the learner out; the preview's
// statuses; and the refresh completions.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "announcement/AnnouncementPreviewViewModel.h"
#include "announcement/AnnouncementViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/UnseenAnnouncementCount.h"
#include "kit/Console.h"

#include <QSet>
#include <QUrlQuery>
#include <QtTest>

namespace {

const QString listRoute = QStringLiteral("getAnnouncement");
const QString previewRoute = QStringLiteral("announcementPreview");

// The seed (server/seed/announcement.json): 40 announcements, ten a page; Ana has opened 1 … 28.
constexpr int allRows = 40;
constexpr int unreadRows = 12;

QList<qint64> idsOf(const QList<AnnouncementData> &rows)
{
    QList<qint64> ids;
    for (const AnnouncementData &row : rows)
        ids.append(row.id.value_or(-1));
    return ids;
}

} // namespace

class tst_AnnouncementListsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    static bool settled(PagedListBase &list)
    {
        return waitUntil(
            [&] {
                return !list.isLoading() && list.viewStateCase() != ViewStateCase::loading &&
                       list.viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

    static int pageToTheEnd(AnnouncementViewModel &model, bool unread)
    {
        AnnouncementList &list = unread ? model.unreadRows() : model.all();
        int pages = 0;
        while (list.rowsModel()->hasMore(list.rowsModel()->activeState()) && pages < 20) {
            unread ? model.fetchmoreUnread() : model.fetchmore();
            if (!list.isLoading() || !settled(list))
                return -1;
            ++pages;
        }
        return pages;
    }

    QStringList queriesOf(const QString &route)
    {
        QStringList queries;
        for (const LoggedRequest &request : m_server.requests())
            if (request.route == route)
                queries.append(request.query);
        return queries;
    }

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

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
        m_server.clearRepeatRows();
        m_app.endTest();
    }

    void theAllListPagesToItsEndAndGivesTheCount()
    {
        AnnouncementViewModel model;
        // Nothing before the first reply: no placeholder row, no count.
        QVERIFY(model.announcementData().isEmpty());
        QVERIFY(!model.unseenCount());
        QSignalSpy counted(&model, &UnseenAnnouncementCount::unseenCountChanged);
        model.fetchData();
        QVERIFY(model.isLoading());
        QVERIFY(settled(*model.allList()));
        QCOMPARE(model.all().viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.announcementData().size(), 10);
        QCOMPARE(model.unseenCount(), qint64(unreadRows));
        QCOMPARE(model.unreadCount(), unreadRows);
        QCOMPARE(counted.size(), 1);
        QCOMPARE(pageToTheEnd(model, false), 3);
        QCOMPARE(model.announcementData().size(), allRows);
        // The newest first, the unread look where Ana has not looked.
        QCOMPARE(model.announcementData().first().id, qint64(40));
        QCOMPARE(model.announcementData().first().viewed, false);
        QCOMPARE(model.announcementData().last().viewed, true);
        // The end sends nothing more.
        model.fetchmore();
        QVERIFY(!model.isLoading());
        const QStringList queries = queriesOf(listRoute);
        QCOMPARE(queries.size(), 4);
        for (int page = 1; page <= 4; ++page) {
            // "page" goes twice, both the page asked for; no "type".
            const QUrlQuery query(queries.at(page - 1));
            QCOMPARE(query.allQueryItemValues(QStringLiteral("page")),
                     (QStringList{QString::number(page), QString::number(page)}));
            QVERIFY(!query.hasQueryItem(QStringLiteral("type")));
        }
    }

    void aRepeatedRowIsKeptOnce()
    {
        QVERIFY(m_server.repeatRows(listRoute, 2));
        AnnouncementViewModel model;
        model.fetchData();
        QVERIFY(settled(*model.allList()));
        QVERIFY(pageToTheEnd(model, false) >= 0);
        const QList<qint64> ids = idsOf(model.announcementData());
        QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), ids.size());
        // The repeated rows keep their first places: the last two of page 1.
        QCOMPARE(ids.indexOf(31), 9);
        QCOMPARE(ids.indexOf(32), 8);
    }

    void theUnreadListPagesWithItsType()
    {
        AnnouncementViewModel model;
        model.fetchUnreadData();
        QVERIFY(model.unReadisLoading());
        QVERIFY(!model.isLoading());
        QVERIFY(settled(*model.unreadList()));
        QCOMPARE(model.unreadAnnouncementData().size(), 10);
        // The Unread reply's count is not the bell's: only the All list's counts.
        QVERIFY(!model.unseenCount());
        QCOMPARE(pageToTheEnd(model, true), 1);
        QCOMPARE(model.unreadAnnouncementData().size(), unreadRows);
        for (const AnnouncementData &row : model.unreadAnnouncementData())
            QCOMPARE(row.viewed, false);
        for (const QString &query : queriesOf(listRoute))
            QCOMPARE(QUrlQuery(query).queryItemValue(QStringLiteral("type")), QStringLiteral("unread"));
        // Paging the Unread list leaves the All list's state alone.
        QCOMPARE(model.all().viewStateCase(), ViewStateCase::loading);
    }

    void openingAnAnnouncementLowersTheCount()
    {
        AnnouncementViewModel model;
        model.fetchData();
        QVERIFY(settled(*model.allList()));
        QCOMPARE(model.unseenCount(), qint64(unreadRows));
        AnnouncementPreviewViewModel details;
        details.getPreview(40);
        QVERIFY(details.isLoading());
        QVERIFY(waitUntil([&] { return !details.isLoading(); }, replyTimeoutMs));
        QCOMPARE(details.content(), AnnouncementPreviewViewModel::Content::details);
        QCOMPARE(details.detailsData()->id, qint64(40));
        QCOMPARE(details.detailsData()->materialType, AnnouncementMaterialType::image);
        // The count and the row follow only with the next list reply.
        QCOMPARE(model.unseenCount(), qint64(unreadRows));
        model.reload();
        QVERIFY(settled(*model.allList()));
        QCOMPARE(model.unseenCount(), qint64(unreadRows - 1));
        QCOMPARE(model.announcementData().first().viewed, true);
        model.fetchUnreadData();
        QVERIFY(settled(*model.unreadList()));
        QVERIFY(!idsOf(model.unreadAnnouncementData()).contains(40));
    }

    // A restart while page 3 is out: its reply comes after the new first page and is dropped.
    void aRestartDropsThePageItSuperseded()
    {
        AnnouncementViewModel model;
        model.fetchData();
        QVERIFY(settled(*model.allList()));
        model.fetchmore();
        QVERIFY(settled(*model.allList()));
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(listRoute, 2)));
        model.fetchmore();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.heldReplies(), 1, replyTimeoutMs);
        // A second ask while page 3 is out sends nothing.
        model.fetchmore();
        model.fetchData();
        QVERIFY(settled(*model.allList()));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(model.announcementData().size(), 10);
        QCOMPARE(model.all().page(), 2);
        QVERIFY(!model.isLoading());
        QCOMPARE(queriesOf(listRoute).size(), 4);
    }

    void everyListFailureEndsInOneState_data()
    {
        QTest::addColumn<bool>("unread");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("signsOut");
        for (const bool unread : {false, true}) {
            const char *list = unread ? "unread" : "all";
            DemoFault noPayload = DemoFault::brokenBody(listRoute, QStringLiteral("custom"));
            noPayload.customBody = R"({"success": true, "message": "nothing"})";
            noPayload.contentType = "application/json";
            QTest::addRow("%s: no payload", list) << unread << noPayload << ViewStateCase::noData << false;
            DemoFault undecodable = DemoFault::brokenBody(listRoute, QStringLiteral("custom"));
            undecodable.customBody = R"({"success": true, "result": {"unseen_count": "many"}})";
            undecodable.contentType = "application/json";
            QTest::addRow("%s: a reply that does not decode", list)
                << unread << undecodable << ViewStateCase::failure << false;
            QTest::addRow("%s: a real 402", list)
                << unread << DemoFault::forcedStatus(listRoute, 402) << ViewStateCase::failure << false;
            QTest::addRow("%s: 404", list)
                << unread << DemoFault::forcedStatus(listRoute, 404) << ViewStateCase::failure << false;
            QTest::addRow("%s: 500", list)
                << unread << DemoFault::forcedStatus(listRoute, 500) << ViewStateCase::failure << false;
            QTest::addRow("%s: a dropped connection", list)
                << unread << DemoFault::droppedConnection(listRoute) << ViewStateCase::failure << false;
            QTest::addRow("%s: a 401 that survives the refresh", list)
                << unread << DemoFault::forcedStatus(listRoute, 401) << ViewStateCase::loading << true;
        }
    }
    void everyListFailureEndsInOneState()
    {
        QFETCH(bool, unread);
        QFETCH(DemoFault, fault);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, signsOut);
        QVERIFY(m_server.addFault(fault));
        AnnouncementViewModel model;
        PagedListBase &list = unread ? *model.unreadList() : *model.allList();
        unread ? model.fetchUnreadData() : model.fetchData();
        QVERIFY(waitUntil([&] { return !list.isLoading(); }, replyTimeoutMs));
        QCOMPARE(list.viewStateCase(), state);
        QCOMPARE(signedOut(), signsOut);
        if (signsOut) {
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
            return;
        }
        if (state == ViewStateCase::noData)
            QCOMPARE(list.viewStateMessage(), QStringLiteral("No Announcement added yet!!"));
        // The failure page's retry loads.
        QVERIFY(m_server.clearFaults());
        list.reload();
        QVERIFY(settled(list));
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        QCOMPARE(list.rowsModel()->rowCount(), 10);
    }

    void theRefreshCompletionRunsAfterEachReplyOfEitherList()
    {
        AnnouncementViewModel model;
        int completions = 0;
        model.refreshUnreadData([&completions] { ++completions; });
        QVERIFY(settled(*model.unreadList()));
        QVERIFY(settled(*model.allList()));
        // The Unread reply and the All page asked for with it.
        QCOMPARE(completions, 2);
        QCOMPARE(model.unseenCount(), qint64(unreadRows));
        model.fetchmore();
        QVERIFY(settled(*model.allList()));
        QCOMPARE(completions, 3);
        // A pull on screen ends when its reply is applied.
        model.refreshAll();
        QVERIFY(model.refreshing());
        QVERIFY(waitUntil([&] { return !model.refreshing(); }, replyTimeoutMs));
        QCOMPARE(model.announcementData().size(), 10);
    }

    void thePreviewsStatuses_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("content");
        QTest::addColumn<int>("status");
        using C = AnnouncementPreviewViewModel::Content;
        QTest::newRow("an announcement") << qint64(35) << int(C::details) << 0;
        QTest::newRow("deleted") << qint64(9404) << int(C::deleted) << 404;
        QTest::newRow("archived") << qint64(9400) << int(C::deleted) << 400;
        QTest::newRow("restricted") << qint64(9422) << int(C::deleted) << 422;
        QTest::newRow("never there") << qint64(777) << int(C::deleted) << 404;
    }
    void thePreviewsStatuses()
    {
        QFETCH(qint64, id);
        QFETCH(int, content);
        QFETCH(int, status);
        AnnouncementPreviewViewModel details;
        details.getPreview(id);
        QVERIFY(waitUntil([&] { return !details.isLoading(); }, replyTimeoutMs));
        QCOMPARE(int(details.content()), content);
        QCOMPARE(details.statusCode(), status);
        QVERIFY(!signedOut());
    }

    void aPreviewFailureIsOneStateWithARetry_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<int>("content");
        QTest::addColumn<bool>("signsOut");
        using C = AnnouncementPreviewViewModel::Content;
        DemoFault noPayload = DemoFault::brokenBody(previewRoute, QStringLiteral("custom"));
        noPayload.customBody = R"({"success": true, "message": "nothing"})";
        noPayload.contentType = "application/json";
        QTest::newRow("no payload") << noPayload << int(C::empty) << false;
        DemoFault unknownSource = DemoFault::brokenBody(previewRoute, QStringLiteral("custom"));
        unknownSource.customBody =
            R"({"success": true, "result": {"id": 35, "material_type": "video", "material_details": {"source": "Vimeo"}}})";
        unknownSource.contentType = "application/json";
        QTest::newRow("an unknown source") << unknownSource << int(C::failure) << false;
        QTest::newRow("a real 402") << DemoFault::forcedStatus(previewRoute, 402) << int(C::failure) << false;
        QTest::newRow("500") << DemoFault::forcedStatus(previewRoute, 500) << int(C::failure) << false;
        QTest::newRow("a dropped connection")
            << DemoFault::droppedConnection(previewRoute) << int(C::failure) << false;
        QTest::newRow("a 401 that survives")
            << DemoFault::forcedStatus(previewRoute, 401) << int(C::loading) << true;
    }
    void aPreviewFailureIsOneStateWithARetry()
    {
        QFETCH(DemoFault, fault);
        QFETCH(int, content);
        QFETCH(bool, signsOut);
        QVERIFY(m_server.addFault(fault));
        AnnouncementPreviewViewModel details;
        QSignalSpy states(&details, &AnnouncementPreviewViewModel::viewStateChanged);
        details.getPreview(35);
        QVERIFY(waitUntil([&] { return !details.isLoading(); }, replyTimeoutMs));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(int(details.content()), content);
        // One answer: one state at most.
        QVERIFY(states.size() <= 1);
        QCOMPARE(signedOut(), signsOut);
        if (signsOut)
            return;
        QVERIFY(m_server.clearFaults());
        details.retry(35);
        QCOMPARE(details.content(), AnnouncementPreviewViewModel::Content::loading);
        QVERIFY(waitUntil([&] { return !details.isLoading(); }, replyTimeoutMs));
        QCOMPARE(details.content(), AnnouncementPreviewViewModel::Content::details);
    }

    // No request goes out without an id: the deleted page at once.
    void anIdThatNamesNoneSendsNothing()
    {
        AnnouncementPreviewViewModel details;
        details.getPreview(0);
        QCOMPARE(details.content(), AnnouncementPreviewViewModel::Content::deleted);
        QVERIFY(!details.isLoading());
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(queriesOf(previewRoute).isEmpty());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_AnnouncementListsEndToEnd)
#include "tst_AnnouncementListsEndToEnd.moc"
