#include "EventWait.h"
#include "TestMain.h"
#include "ui/Pager.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

struct TestRow {
    qint64 id = 0;
    QString title;
};

using TestPager = Pager<TestRow, qint64>;

// A list's side of the pager: one state whose sender only records what it was asked for, so a test
// answers each request itself, in any order, or holds it.
struct PagedList {
    explicit PagedList(bool deduplicate)
        : pager({{"rowId", [](const TestRow &row) { return QVariant(row.id); }},
                 {"title", [](const TestRow &row) { return QVariant(row.title); }}},
                deduplicate)
    {
        plain = pager.addState([this](const PageRequest &request) { sent.append(request); });
    }

    // Rows named after their id and the page that brought them, so a kept first occurrence shows.
    static QList<TestRow> rows(const QList<qint64> &ids, int page)
    {
        QList<TestRow> made;
        for (qint64 id : ids)
            made.append({id, QStringLiteral("%1 of page %2").arg(id).arg(page)});
        return made;
    }

    PageAnswer answer(const PageRequest &request, const QList<qint64> &ids, std::optional<qint64> total)
    {
        return pager.accept(request, rows(ids, request.page), total);
    }

    QList<qint64> ids() const
    {
        QList<qint64> shown;
        for (int row = 0; row < pager.rowCount(); ++row)
            shown.append(pager.data(pager.index(row), Qt::UserRole + 1).toLongLong());
        return shown;
    }

    TestPager pager;
    QList<PageRequest> sent;
    int plain = 0;
};

struct CourseLikePage {
    QList<TestRow> data;
    qint64 total = 0;
    std::optional<qint64> from;
    std::optional<qint64> to;
};

struct PageWithOptionalTotal {
    QList<TestRow> data;
    std::optional<int> total;
};

} // namespace

using IdPages = QList<QList<qint64>>;
using Totals = QList<std::optional<qint64>>;
Q_DECLARE_METATYPE(Totals)

class tst_Pager : public QObject {
    Q_OBJECT

private slots:
    // Pages are answered one after the other, each next one asked for through loadMore() while the
    // pager says there is more; the table says which rows the list ends with and at which page
    // paging ends (0: it has not ended).
    void pagingAndItsEnd_data()
    {
        QTest::addColumn<bool>("deduplicate");
        QTest::addColumn<IdPages>("pages");
        QTest::addColumn<Totals>("totals");
        QTest::addColumn<QList<qint64>>("shown");
        QTest::addColumn<int>("lastPage");

        QTest::newRow("overlapping pages, de-duplication off")
            << false << IdPages{{1, 2, 3}, {3, 4, 5}} << Totals{10, 10} << QList<qint64>{1, 2, 3, 3, 4, 5}
            << 0;
        QTest::newRow("overlapping pages, de-duplication on: first occurrence, order kept")
            << true << IdPages{{1, 2, 3}, {5, 3, 4, 5}} << Totals{10, 10} << QList<qint64>{1, 2, 3, 5, 4}
            << 0;
        QTest::newRow("a page repeating the one before ends paging, de-duplication on")
            << true << IdPages{{1, 2}, {1, 2}} << Totals{10, 10} << QList<qint64>{1, 2} << 2;
        QTest::newRow("a page repeating the one before ends paging, de-duplication off")
            << false << IdPages{{1, 2}, {1, 2}} << Totals{10, 10} << QList<qint64>{1, 2, 1, 2} << 2;
        QTest::newRow("one new row keeps paging")
            << true << IdPages{{1, 2}, {2, 3}, {4}} << Totals{10, 10, 10} << QList<qint64>{1, 2, 3, 4} << 0;
        QTest::newRow("total reached is the last page")
            << true << IdPages{{1, 2}, {3, 4}} << Totals{4, 4} << QList<qint64>{1, 2, 3, 4} << 2;
        QTest::newRow("total counts rows before de-duplication")
            << true << IdPages{{1, 2}, {2, 3}} << Totals{4, 4} << QList<qint64>{1, 2, 3} << 2;
        QTest::newRow("the latest total counts")
            << true << IdPages{{1, 2}, {3, 4}} << Totals{3, 10} << QList<qint64>{1, 2, 3, 4} << 0;
        QTest::newRow("an empty reply is the last page")
            << true << IdPages{{1, 2}, {}} << Totals{10, 10} << QList<qint64>{1, 2} << 2;
        QTest::newRow("an empty first page") << true << IdPages{{}} << Totals{0} << QList<qint64>{} << 1;
        QTest::newRow("absent total counts as 0")
            << true << IdPages{{1, 2}} << Totals{std::nullopt} << QList<qint64>{1, 2} << 1;
    }

    void pagingAndItsEnd()
    {
        QFETCH(bool, deduplicate);
        QFETCH(IdPages, pages);
        QFETCH(Totals, totals);
        QFETCH(QList<qint64>, shown);
        QFETCH(int, lastPage);

        PagedList list(deduplicate);
        QVERIFY(list.pager.load(list.plain));
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(list.sent.size(), qsizetype(i + 1));
            QCOMPARE(list.sent.last().page, i + 1);
            const PageAnswer answer = list.answer(list.sent.last(), pages.at(i), totals.at(i));
            QVERIFY(answer.applied);
            QCOMPARE(answer.last, i + 1 == lastPage);
            if (answer.last)
                break;
            if (i + 1 < pages.size())
                QCOMPARE(list.pager.loadMore(list.plain), PagedListModel::More::sent);
        }
        QCOMPARE(list.ids(), shown);
        QCOMPARE(list.pager.hasMore(list.plain), lastPage == 0);
        if (lastPage != 0) {
            const qsizetype before = list.sent.size();
            QCOMPARE(list.pager.loadMore(list.plain), PagedListModel::More::none);
            QCOMPARE(list.sent.size(), before);
        }
    }

    void appendsWithRowsInserted()
    {
        PagedList list(true);
        QSignalSpy inserted(&list.pager, &QAbstractItemModel::rowsInserted);
        QSignalSpy counted(&list.pager, &PagedListModel::countChanged);
        QSignalSpy reset(&list.pager, &QAbstractItemModel::modelReset);

        list.pager.load(list.plain);
        list.answer(list.sent.last(), {1, 2, 3}, 9);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);

        list.pager.loadMore(list.plain);
        list.answer(list.sent.last(), {3, 4, 5}, 9);
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(inserted.at(1).at(1).toInt(), 3);
        QCOMPARE(inserted.at(1).at(2).toInt(), 4);
        QCOMPARE(counted.size(), 2);
        QCOMPARE(list.pager.property("count").toInt(), 5);
        QCOMPARE(reset.size(), 0);

        // Screens read rows through the roles.
        const QHash<int, QByteArray> roles = list.pager.roleNames();
        QCOMPARE(roles.value(Qt::UserRole + 1), QByteArray("rowId"));
        QCOMPARE(roles.value(Qt::UserRole + 2), QByteArray("title"));
        QCOMPARE(list.pager.data(list.pager.index(3), Qt::UserRole + 2).toString(),
                 QStringLiteral("4 of page 2"));
        QVERIFY(!list.pager.data(list.pager.index(3), Qt::UserRole + 3).isValid());
        QCOMPARE(list.pager.rows().at(2).title, QStringLiteral("3 of page 1"));

        // A page with nothing new inserts nothing.
        list.pager.loadMore(list.plain);
        list.answer(list.sent.last(), {1, 5}, 9);
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(counted.size(), 2);

        list.pager.restart();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(list.pager.rowCount(), 0);
        QCOMPARE(counted.size(), 3);
        // After a restart an id seen before is new again.
        list.pager.load(list.plain);
        list.answer(list.sent.last(), {1}, 9);
        QCOMPARE(list.ids(), QList<qint64>{1});
        QVERIFY(list.pager.hasMore(list.plain));
    }

    // A list that says how long it is holds room for all of it from its first page, so that later
    // pages append without moving what is held; a total past any real list gets a bounded room.
    void roomForTheWholeList_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qsizetype>("roomAtLeast");
        QTest::addColumn<qsizetype>("roomAtMost");
        QTest::newRow("forty") << qint64(40) << qsizetype(40) << qsizetype(1000);
        QTest::newRow("claimed a billion") << qint64(1000000000) << qsizetype(1000) << qsizetype(10000);
    }

    void roomForTheWholeList()
    {
        QFETCH(qint64, total);
        QFETCH(qsizetype, roomAtLeast);
        QFETCH(qsizetype, roomAtMost);
        PagedList list(true);
        list.pager.load(list.plain);
        list.answer(list.sent.last(), {1, 2, 3}, total);
        const qsizetype room = list.pager.rows().capacity();
        QVERIFY2(room >= roomAtLeast && room <= roomAtMost, qPrintable(QString::number(room)));
        const TestRow *held = list.pager.rows().constData();
        list.pager.loadMore(list.plain);
        list.answer(list.sent.last(), {4, 5, 6}, total);
        QCOMPARE(list.pager.rows().constData(), held);
        QCOMPARE(list.ids(), (QList<qint64>{1, 2, 3, 4, 5, 6}));
    }

    // A restart makes every request in flight stale: its reply and its failure change nothing, and the
    // request of the new generation is the one applied.
    void supersededRepliesAreDropped()
    {
        PagedList list(true);
        const int filtered =
            list.pager.addState([&](const PageRequest &request) { list.sent.append(request); });
        list.pager.load(list.plain);
        list.answer(list.sent.last(), {1, 2}, 10);
        list.pager.loadMore(list.plain);
        const PageRequest oldPlain = list.sent.last();
        list.pager.load(filtered);
        const PageRequest oldFiltered = list.sent.last();
        QCOMPARE(oldPlain.page, 2);

        list.pager.restart();
        QVERIFY(!list.pager.isCurrent(oldPlain));
        QVERIFY(list.pager.load(list.plain));
        const PageRequest fresh = list.sent.last();
        QCOMPARE(fresh.page, 1);
        QVERIFY(fresh.generation != oldPlain.generation);
        // The filtered list starts over too, with the same page number its old request had.
        QVERIFY(list.pager.load(filtered));
        const PageRequest freshFiltered = list.sent.last();
        QCOMPARE(freshFiltered.page, oldFiltered.page);

        QSignalSpy inserted(&list.pager, &QAbstractItemModel::rowsInserted);
        const PageAnswer stale = list.answer(oldPlain, {7, 8}, 10);
        QVERIFY(!stale.applied);
        QCOMPARE(stale.added, qsizetype(0));
        QVERIFY(!list.answer(oldFiltered, {9}, 10).applied);
        QVERIFY(!list.pager.fail(oldFiltered));
        QVERIFY(!list.pager.fail(oldPlain));
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(list.pager.rowCount(), 0);
        QVERIFY(list.pager.isInFlight(list.plain));
        QVERIFY(list.pager.isInFlight(filtered));
        QCOMPARE(list.pager.page(list.plain), 1);
        QCOMPARE(list.pager.page(filtered), 1);

        QVERIFY(list.answer(fresh, {3, 4}, 10).applied);
        QCOMPARE(list.ids(), (QList<qint64>{3, 4}));
        QCOMPARE(list.pager.page(list.plain), 2);
        // The same reply handed over twice counts once.
        QVERIFY(!list.answer(fresh, {3, 4}, 10).applied);
        QCOMPARE(list.ids(), (QList<qint64>{3, 4}));
    }

    void onePageInFlightPerState()
    {
        PagedList list(true);
        const int filtered =
            list.pager.addState([&](const PageRequest &request) { list.sent.append(request); });
        list.pager.load(list.plain);
        list.answer(list.sent.last(), {1, 2}, 10);

        QCOMPARE(list.pager.loadMore(list.plain), PagedListModel::More::sent);
        QCOMPARE(list.sent.size(), qsizetype(2));
        QCOMPARE(list.pager.loadMore(list.plain), PagedListModel::More::inFlight);
        QVERIFY(!list.pager.load(list.plain));
        QCOMPARE(list.sent.size(), qsizetype(2));

        // The other state has its own guard.
        QVERIFY(list.pager.load(filtered));
        QCOMPARE(list.sent.size(), qsizetype(3));
        QCOMPARE(list.sent.last().state, filtered);

        // A failed page may be asked for again, as the same page.
        const PageRequest failed = list.sent.at(1);
        QVERIFY(list.pager.fail(failed));
        QVERIFY(!list.pager.isInFlight(list.plain));
        QCOMPARE(list.pager.loadMore(list.plain), PagedListModel::More::sent);
        QCOMPARE(list.sent.last().page, failed.page);
    }

    // `loading` is true while any state has a page out, and a superseded page no longer counts.
    void loadingWhilePagesAreOut()
    {
        PagedList list(true);
        const int filtered =
            list.pager.addState([&](const PageRequest &request) { list.sent.append(request); });
        QSignalSpy loading(&list.pager, &PagedListModel::loadingChanged);
        QVERIFY(!list.pager.isLoading());

        list.pager.load(list.plain);
        list.pager.load(filtered);
        QVERIFY(list.pager.property("loading").toBool());
        QCOMPARE(loading.size(), 1);
        list.answer(list.sent.at(0), {1}, 5);
        QVERIFY(list.pager.isLoading());
        QVERIFY(list.pager.fail(list.sent.at(1)));
        QVERIFY(!list.pager.isLoading());
        QCOMPARE(loading.size(), 2);

        list.pager.loadMore(list.plain);
        QVERIFY(list.pager.isLoading());
        list.pager.restart();
        QVERIFY(!list.pager.isLoading());
        QCOMPARE(loading.size(), 4);
        list.answer(list.sent.last(), {2}, 5);
        QVERIFY(!list.pager.isLoading());
        QCOMPARE(loading.size(), 4);
    }

    // Qt's item views never ask for a page by themselves (a view's delegate model would ask as soon as it
    // is made, ahead of the list's own rule): before a first page, with pages to come in either state,
    // and after the last. The list's rule asks with loadMore().
    void anItemViewNeverAsksByItself()
    {
        PagedList list(true);
        const int filtered =
            list.pager.addState([&](const PageRequest &request) { list.sent.append(request); });
        const auto viewAsks = [&] {
            QVERIFY(!list.pager.canFetchMore(QModelIndex()));
            list.pager.fetchMore(QModelIndex());
        };
        viewAsks();
        QVERIFY(list.sent.isEmpty());

        list.pager.load(list.plain);
        list.answer(list.sent.last(), {1, 2}, 4);
        list.pager.setActiveState(filtered);
        list.pager.load(filtered);
        list.answer(list.sent.last(), {10, 11}, 4);
        QVERIFY(list.pager.hasMore(list.plain) && list.pager.hasMore(filtered));
        viewAsks();
        list.pager.setActiveState(list.plain);
        viewAsks();
        QCOMPARE(list.sent.size(), qsizetype(2));

        QCOMPARE(list.pager.loadMore(list.plain), PagedListModel::More::sent);
        QCOMPARE(list.sent.last().state, list.plain);
        QCOMPARE(list.sent.last().page, 2);
        list.answer(list.sent.last(), {3, 4}, 4);
        QCOMPARE(list.ids(), (QList<qint64>{1, 2, 10, 11, 3, 4}));
        viewAsks();
        QCOMPARE(list.sent.size(), qsizetype(3));
    }

    // A list that asks for more whenever its rows change (as a list's rule may, its last row in view),
    // with a server that answers later: it pages to the end and asks for nothing past it, even while the
    // last page's rows go in.
    void aViewPagesToTheEndAndNoFurther()
    {
        PagedList list(true);
        const QList<QList<qint64>> server{{1, 2}, {3, 4}, {5, 6}};
        TestPager &pager = list.pager;
        const int state = pager.addState([&](const PageRequest &request) {
            list.sent.append(request);
            QTimer::singleShot(0, &pager, [&, request] {
                const QList<qint64> ids =
                    request.page <= server.size() ? server.at(request.page - 1) : QList<qint64>{};
                list.answer(request, ids, 6);
            });
        });
        pager.setActiveState(state);
        QAbstractItemModelTester tester(&pager, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto askForMore = [&] {
            if (pager.hasMore(state))
                pager.loadMore(state);
        };
        connect(&pager, &QAbstractItemModel::rowsAboutToBeInserted, this, askForMore);
        connect(&pager, &QAbstractItemModel::rowsInserted, this, askForMore);

        pager.load(state);
        QTRY_COMPARE(list.ids(), (QList<qint64>{1, 2, 3, 4, 5, 6}));
        QVERIFY(waitUntil([&] { return !pager.isLoading(); }, 5000));
        QCOMPARE(list.sent.size(), qsizetype(3));
        QCOMPARE(list.sent.last().page, 3);
        QVERIFY(!pager.hasMore(state));
    }

    // A sender that cannot build its request hands it back at once; the state can send again.
    void aRequestThatCannotBeBuilt()
    {
        TestPager pager({{"rowId", [](const TestRow &row) { return QVariant(row.id); }}});
        int attempts = 0;
        const int state = pager.addState([&](const PageRequest &request) {
            ++attempts;
            QVERIFY(pager.fail(request));
        });
        QVERIFY(pager.load(state));
        QVERIFY(!pager.isInFlight(state));
        QVERIFY(pager.load(state));
        QCOMPARE(attempts, 2);
        QCOMPARE(pager.page(state), 1);
    }

    void repliesInThePagedForm()
    {
        PagedList list(true);
        list.pager.load(list.plain);
        CourseLikePage first{PagedList::rows({1, 2}, 1), 3, 1, 2};
        QVERIFY(!list.pager.acceptReply(list.sent.last(), first).last);
        list.pager.loadMore(list.plain);
        CourseLikePage second{PagedList::rows({3}, 2), 3, std::nullopt, std::nullopt};
        QVERIFY(list.pager.acceptReply(list.sent.last(), second).last);

        list.pager.restart();
        list.pager.load(list.plain);
        QVERIFY(!list.pager.acceptReply(list.sent.last(), PageWithOptionalTotal{PagedList::rows({1}, 1), 5})
                     .last);
        list.pager.loadMore(list.plain);
        QVERIFY(list.pager.acceptReply(list.sent.last(), PageWithOptionalTotal{PagedList::rows({2}, 2), {}})
                    .last);
        QCOMPARE(list.ids(), (QList<qint64>{1, 2}));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_Pager)
#include "tst_Pager.moc"
