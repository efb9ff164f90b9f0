// The events list against the demo server: pages to its end with one row per event, a search and a
// filter each show only their rows, a reload drops the page it superseded, and every failure ends in
// one state on both roads, with only a surviving 401 signing the learner out.

#include "DemoAppFixture.h"
#include "EventTestTypes.h"
#include "EventWait.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/SettingsStore.h"
#include "browse/BrowseCourseCategory.h"
#include "event/EventViewmodel.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "shell/BrowseLists.h"

#include <QSet>
#include <QtTest>

namespace {

const QString listRoute = QStringLiteral("events");

// The seed's listing (server/seed/event.json): 40 rows, 39 events, 516 last on page 1 and first on 2.
constexpr int listedRows = 40;
constexpr int distinctEvents = 39;
constexpr qint64 repeatedEvent = 516;

QList<qint64> idsOf(const QList<EventData> &rows)
{
    QList<qint64> ids;
    for (const EventData &row : rows)
        ids.append(row.id);
    return ids;
}

} // namespace

class tst_EventListEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    static bool settled(const EventViewmodel &model)
    {
        return waitUntil(
            [&] {
                return !model.isLoading() && model.viewStateCase() != ViewStateCase::loading &&
                       model.viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

    // Asks for pages until the list says there are no more; the number of further pages that came.
    static int pageToTheEnd(EventViewmodel &model)
    {
        int pages = 0;
        while (model.eventDataModel()->hasMore(model.eventDataModel()->activeState()) && pages < 20) {
            model.isfilter() ? model.fetchMoreFilterEvents() : model.fetchMoreEvents();
            if (!model.isLoading() || !settled(model))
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

    static void filterBy(EventViewmodel &model, const QStringList &tags, const QStringList &kinds)
    {
        QList<BrowseFilterTagsData> chosen;
        for (const QString &tag : tags)
            chosen.append(BrowseFilterTagsData{std::nullopt, tag, std::nullopt, true});
        model.setSelectedTags(chosen);
        model.setSelectedEventType(kinds);
        model.setIsfilter(true);
        model.setFromMainView(false);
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

    void cleanup() { m_app.endTest(); }

    void thePlainListPagesToItsEndWithOneRowPerEvent()
    {
        EventViewmodel model;
        QCOMPARE(model.page(), 1);
        QCOMPARE(model.filterPage(), 1);
        model.fetchEvents();
        QVERIFY(model.isLoading());
        QVERIFY(settled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.eventData().size(), 16);
        QCOMPARE(model.total(), listedRows);
        QCOMPARE(pageToTheEnd(model), 2);

        const QList<qint64> ids = idsOf(model.eventData());
        QCOMPARE(ids.size(), distinctEvents);
        QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), distinctEvents);
        // The repeated event keeps the place where it first came: last of the first page.
        QCOMPARE(ids.indexOf(repeatedEvent), 15);
        QCOMPARE(model.eventDataModel()->rowCount(), distinctEvents);

        // The end sends nothing more.
        model.fetchMoreEvents();
        QVERIFY(!model.isLoading());
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        const QStringList queries = queriesOf(listRoute);
        QCOMPARE(queries.size(), 3);
        for (int page = 1; page <= 3; ++page) {
            const QUrlQuery query(queries.at(page - 1));
            QCOMPARE(query.queryItemValue(QStringLiteral("page")), QString::number(page));
            QCOMPARE(query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("16"));
            // The search goes out even when empty.
            QVERIFY(query.hasQueryItem(QStringLiteral("search")));
        }
    }

    void aSearchAndAFilterShowOnlyTheirRows_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QList<qint64>>("some");
        QTest::addColumn<QList<qint64>>("none");
        QTest::newRow("search") << QStringLiteral("safety") << false << QStringList() << QStringList()
                                << QList<qint64>{502, 513} << QList<qint64>{501, 504};
        QTest::newRow("a tag") << QString() << true << QStringList{QStringLiteral("safety")}
                               << QStringList{QString()} << QList<qint64>{502, 513}
                               << QList<qint64>{501, 504};
        QTest::newRow("a tag that needs escaping")
            << QString() << true << QStringList{QStringLiteral("team + partners")} << QStringList{QString()}
            << QList<qint64>{504, 505} << QList<qint64>{501, 502};
        QTest::newRow("a kind in Spanish")
            << QString() << true << QStringList() << QStringList{QStringLiteral("Presencial")}
            << QList<qint64>{502, 503} << QList<qint64>{501, 504};
        QTest::newRow("a search in a filtered list")
            << QStringLiteral("walk") << true << QStringList() << QStringList{QStringLiteral("Offline")}
            << QList<qint64>{502} << QList<qint64>{501, 513};
    }
    void aSearchAndAFilterShowOnlyTheirRows()
    {
        QFETCH(QString, search);
        QFETCH(bool, filtered);
        QFETCH(QStringList, tags);
        QFETCH(QStringList, kinds);
        QFETCH(QList<qint64>, some);
        QFETCH(QList<qint64>, none);
        EventViewmodel model;
        if (filtered)
            filterBy(model, tags, kinds);
        model.setSearchText(search);
        model.searchEvents();
        QVERIFY(settled(model));
        QVERIFY(pageToTheEnd(model) >= 0);
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        const QList<qint64> ids = idsOf(model.eventData());
        for (qint64 id : some)
            QVERIFY2(ids.contains(id), qPrintable(QString::number(id)));
        for (qint64 id : none)
            QVERIFY2(!ids.contains(id), qPrintable(QString::number(id)));
        for (const EventData &row : model.eventData()) {
            if (!search.isEmpty())
                QVERIFY2(row.name->contains(search, Qt::CaseInsensitive), qPrintable(*row.name));
            for (const QString &tag : tags)
                QVERIFY2(row.tags->contains(tag), qPrintable(*row.name));
            if (!kinds.isEmpty() && !kinds.at(0).isEmpty())
                QCOMPARE(*row.type, QStringLiteral("offline"));
        }
        // The total counts the listing's rows, where the repeated event stands twice.
        QCOMPARE(filtered ? model.filterTotalPage() : model.total(),
                 int(ids.size()) + (ids.contains(repeatedEvent) ? 1 : 0));
        // Cancelling the search shows the whole list again.
        if (!filtered) {
            model.cancelEventSearch();
            QVERIFY(settled(model));
            QCOMPARE(model.searchText(), QString());
            QCOMPARE(model.total(), listedRows);
        }
    }

    // The Browse tab reaches the list through the Browse lists, under its category.
    void theListJoinsTheBrowseLists()
    {
        EventViewmodel model;
        model.joinBrowseList();
        const QString events = rawName(BrowseCourseCategory::events);
        BrowseLists::shared().setSearchText(events, QStringLiteral("safety"));
        BrowseLists::shared().setFilterCount(events, 2);
        QCOMPARE(model.noOfEventFilters(), 2);
        BrowseLists::shared().submit(events);
        QVERIFY(settled(model));
        QCOMPARE(model.total(), 2);
        BrowseLists::shared().cancelSearch(events);
        QVERIFY(settled(model));
        QCOMPARE(model.total(), listedRows);
    }

    // A reload while page 3 is on its way: the old reply comes after the new first page and is dropped.
    void aReloadDropsThePageItSuperseded_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("plain") << false;
        QTest::newRow("filtered") << true;
    }
    void aReloadDropsThePageItSuperseded()
    {
        QFETCH(bool, filtered);
        EventViewmodel model;
        if (filtered)
            filterBy(model, {}, {QString()});
        model.fetchEvents();
        QVERIFY(settled(model));
        filtered ? model.fetchMoreFilterEvents() : model.fetchMoreEvents();
        QVERIFY(settled(model));
        QCOMPARE(model.eventData().size(), 31);

        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(listRoute, 2)));
        filtered ? model.fetchMoreFilterEvents() : model.fetchMoreEvents();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.heldReplies(), 1, replyTimeoutMs);
        // A second ask for more while page 3 is out sends nothing.
        filtered ? model.fetchMoreFilterEvents() : model.fetchMoreEvents();
        model.fetchEvents();
        QVERIFY(settled(model));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.eventData().size(), 16);
        QCOMPARE(filtered ? model.filterPage() : model.page(), 2);
        QVERIFY(!model.isLoading());
        QCOMPARE(queriesOf(listRoute).size(), 4);
    }

    void everyFailureEndsInOneState_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("signsOut");
        for (const bool filtered : {false, true}) {
            const char *road = filtered ? "filtered" : "plain";
            DemoFault noPayload = DemoFault::brokenBody(listRoute, QStringLiteral("custom"));
            noPayload.customBody = R"({"success": true, "message": "nothing"})";
            noPayload.contentType = "application/json";
            QTest::addRow("%s: no payload", road) << filtered << noPayload << ViewStateCase::noData << false;
            QTest::addRow("%s: a real 402", road)
                << filtered << DemoFault::forcedStatus(listRoute, 402) << ViewStateCase::failure << false;
            QTest::addRow("%s: 500", road)
                << filtered << DemoFault::forcedStatus(listRoute, 500) << ViewStateCase::failure << false;
            QTest::addRow("%s: no JSON", road)
                << filtered << DemoFault::brokenBody(listRoute, QStringLiteral("malformed"))
                << ViewStateCase::failure << false;
            QTest::addRow("%s: a dropped connection", road)
                << filtered << DemoFault::droppedConnection(listRoute) << ViewStateCase::failure << false;
            QTest::addRow("%s: a 401 that survives the refresh", road)
                << filtered << DemoFault::forcedStatus(listRoute, 401) << ViewStateCase::loading << true;
        }
    }
    void everyFailureEndsInOneState()
    {
        QFETCH(bool, filtered);
        QFETCH(DemoFault, fault);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, signsOut);
        QVERIFY(m_server.addFault(fault));
        EventViewmodel model;
        if (filtered)
            filterBy(model, {}, {QString()});
        model.fetchEvents();
        QVERIFY(waitUntil([&] { return !model.isLoading(); }, replyTimeoutMs));
        QCOMPARE(model.viewStateCase(), state);
        QCOMPARE(signedOut(), signsOut);
        QCOMPARE(!Auth::user(), signsOut);
        if (signsOut) {
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
            return;
        }
        // The failure page's retry loads.
        QVERIFY(m_server.clearFaults());
        model.retry();
        QVERIFY(settled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.eventData().size(), 16);
    }

    // A later page that fails keeps the rows, and asking again fetches the same page.
    void aFailedLaterPageKeepsTheRows()
    {
        EventViewmodel model;
        model.fetchEvents();
        QVERIFY(settled(model));
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(listRoute)));
        model.fetchMoreEvents();
        QVERIFY(waitUntil([&] { return !model.isLoading(); }, replyTimeoutMs));
        QCOMPARE(model.viewStateCase(), ViewStateCase::failure);
        QCOMPARE(model.eventData().size(), 16);
        QCOMPARE(model.page(), 2);
        QVERIFY(m_server.clearFaults());
        model.fetchMoreEvents();
        QVERIFY(settled(model));
        QCOMPARE(model.eventData().size(), 31);
        QCOMPARE(model.page(), 3);
    }

    // A reply delivered twice is applied once: the second finds its page answered.
    void aDoubleDeliveryIsAppliedOnce()
    {
        EventViewmodel model;
        EventResult page;
        for (qint64 id = 1; id <= 16; ++id)
            page.data.append(EventData{id});
        page.total = 40;
        int asked = 0;
        model.setPageSource([&](bool, int, const EventViewmodel::PageReply &reply) {
            ++asked;
            reply(Result<EventResult, ServiceError>::success(page), 200);
            reply(Result<EventResult, ServiceError>::success(page), 200);
        });
        int completions = 0;
        model.refreshEvent([&completions] { ++completions; });
        QCOMPARE(asked, 1);
        QCOMPARE(model.eventData().size(), 16);
        QCOMPARE(model.page(), 2);
        QCOMPARE(completions, 1);
        QVERIFY(!model.isLoading());
        QCOMPARE(m_server.requests().size(), 0);
    }

    void aRefreshCompletesAfterEveryPage()
    {
        EventViewmodel model;
        int completions = 0;
        model.refreshEvent([&completions] { ++completions; });
        QVERIFY(settled(model));
        QCOMPARE(completions, 1);
        model.fetchMoreEvents();
        QVERIFY(settled(model));
        QCOMPARE(completions, 2);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_EventListEndToEnd)
#include "tst_EventListEndToEnd.moc"
