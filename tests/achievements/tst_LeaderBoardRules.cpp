// The leaderboard's rules without a server: the hexagon's corners for a few rectangles; the rank
// list over loaded boards (the learner absent, first, in the middle, last, only own rows after, a
// learner without a place) with its arrangement, the own row always in sight, the visibility records,
// the pin rule's four steps, the scroll direction's 50-point threshold and the next page asked for on
// the second-to-last row only; the row texts; and the period picker's taps and keys.

#include "TestMain.h"

#include "achievements/LeaderBoardControls.h"
#include "achievements/LeaderBoardRankList.h"
#include "achievements/LeaderBoardViewModel.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace LeaderBoardPinRules;

namespace {

LeaderBoardData learner(std::optional<qint64> userId, std::optional<qint64> rank, const QString &credit = "5")
{
    LeaderBoardData row;
    row.userId = userId;
    row.rank = rank;
    row.name = userId ? QStringLiteral("Learner %1").arg(*userId) : QStringLiteral("Nobody");
    row.creditScore = credit;
    return row;
}

// A board of `count` learners, ids 100 + rank, ranks 1 to count.
QList<LeaderBoardData> board(int count)
{
    QList<LeaderBoardData> rows;
    for (int at = 1; at <= count; ++at)
        rows.append(learner(100 + at, at));
    return rows;
}

// A view model whose pages come from `rows`, 20 at a time, at once.
struct FedBoard {
    LeaderBoardViewModel model;
    QList<LeaderBoardData> rows;
    int asked = 0;

    explicit FedBoard(QList<LeaderBoardData> all) : rows(std::move(all))
    {
        model.setPageSource([this](bool, int page, LeaderBoardViewModel::PageReply reply) {
            ++asked;
            LeaderBoardModel answer;
            answer.data = rows.mid((page - 1) * 20, 20);
            answer.total = rows.size();
            reply(Result<LeaderBoardModel, ServiceError>::success(answer), 200);
        });
    }
};

QList<QPointF> pointsOf(const QVariantList &values)
{
    QList<QPointF> points;
    for (qsizetype at = 0; at + 1 < values.size(); at += 2)
        points.append(QPointF(values.at(at).toDouble(), values.at(at + 1).toDouble()));
    return points;
}

} // namespace

class tst_LeaderBoardRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void hexagonCorners_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QVariantList>("expected");
        const double c = 0.8660254037844387;
        const double k = 0.866;
        // r 17.5, centre (17.5, 17.5).
        QTest::newRow("35 by 35") << QSizeF(35, 35) << QVariantList{17.5 + c * 17.5,
                                                                    17.5 - 0.5 * k * 17.5,
                                                                    17.5 + c * 17.5,
                                                                    17.5 + 0.5 * k * 17.5,
                                                                    17.5,
                                                                    17.5 + k * 17.5,
                                                                    17.5 - c * 17.5,
                                                                    17.5 + 0.5 * k * 17.5,
                                                                    17.5 - c * 17.5,
                                                                    17.5 - 0.5 * k * 17.5,
                                                                    17.5,
                                                                    17.5 - k * 17.5};
        // Wider than high: r is half the height, the hexagon centred across.
        QTest::newRow("100 by 40") << QSizeF(100, 40)
                                   << QVariantList{
                                          50 + c * 20, 20 - 0.5 * k * 20, 50 + c * 20, 20 + 0.5 * k * 20,
                                          50,          20 + k * 20,       50 - c * 20, 20 + 0.5 * k * 20,
                                          50 - c * 20, 20 - 0.5 * k * 20, 50,          20 - k * 20};
        QTest::newRow("10 by 30") << QSizeF(10, 30)
                                  << QVariantList{5 + c * 5, 15 - 0.5 * k * 5, 5 + c * 5, 15 + 0.5 * k * 5,
                                                  5,         15 + k * 5,       5 - c * 5, 15 + 0.5 * k * 5,
                                                  5 - c * 5, 15 - 0.5 * k * 5, 5,         15 - k * 5};
        QTest::newRow("empty") << QSizeF(0, 0) << QVariantList{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void hexagonCorners()
    {
        QFETCH(QSizeF, size);
        QFETCH(QVariantList, expected);
        const QList<QPointF> points = Hexagon::points(size);
        const QList<QPointF> wanted = pointsOf(expected);
        QCOMPARE(points.size(), 6);
        for (qsizetype at = 0; at < 6; ++at) {
            QVERIFY2(qAbs(points.at(at).x() - wanted.at(at).x()) < 1e-9, qPrintable(QString::number(at)));
            QVERIFY2(qAbs(points.at(at).y() - wanted.at(at).y()) < 1e-9, qPrintable(QString::number(at)));
        }
        QVERIFY(Hexagon::svgPath(size).startsWith(QLatin1Char('M')));
        QVERIFY(Hexagon::svgPath(size).endsWith(QLatin1Char('Z')));
    }
    void hexagonRadiusIsNeverNegative()
    {
        QCOMPARE(Hexagon::cornerRadius(-5), 0.0);
        QCOMPARE(Hexagon::cornerRadius(3), 3.0);
        // About 30.3 points either way in the 35-point badge.
        const QList<QPointF> points = Hexagon::points(QSizeF(35, 35));
        QVERIFY(qAbs((points.at(0).x() - points.at(3).x()) - 30.31) < 0.01);
        QVERIFY(qAbs((points.at(2).y() - points.at(5).y()) - 30.31) < 0.01);
    }

    // The learner's place, the rows after it and the arrangement they make.
    void arrangements_data()
    {
        QTest::addColumn<QList<LeaderBoardData>>("rows");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("arrangement");
        QList<LeaderBoardData> middle = board(10);
        QTest::newRow("absent") << board(10) << false << -1 << 0 << "footerOnly";
        QTest::newRow("absent, flag set") << board(10) << true << -1 << 0 << "footerOnly";
        QList<LeaderBoardData> first = board(10);
        first[0] = learner(7, 1);
        QTest::newRow("first, flag false") << first << false << 0 << 9 << "footer";
        QTest::newRow("first, flag true") << first << true << 0 << 9 << "header";
        QList<LeaderBoardData> mid = board(10);
        mid[4] = learner(7, 5);
        QTest::newRow("middle") << mid << false << 4 << 5 << "footer";
        QList<LeaderBoardData> last = board(10);
        last[9] = learner(7, 10);
        QTest::newRow("last") << last << true << 9 << 0 << "footerOnly";
        QList<LeaderBoardData> ownAfter = board(6);
        ownAfter[3] = learner(7, 4);
        ownAfter[4] = learner(7, 4);
        ownAfter[5] = learner(7, 4);
        QTest::newRow("only own rows after") << ownAfter << true << 3 << 0 << "footerOnly";
    }
    void arrangements()
    {
        QFETCH(QList<LeaderBoardData>, rows);
        QFETCH(bool, flag);
        QFETCH(int, position);
        QFETCH(int, after);
        QFETCH(QString, arrangement);
        const std::optional<qsizetype> at = positionOf(rows, 7);
        QCOMPARE(at ? int(*at) : -1, position);
        const QList<qsizetype> rest = fromPinned(rows, at, 7);
        QCOMPARE(int(rest.size()), after);
        for (qsizetype index : rest)
            QVERIFY(rows.at(index).userId != std::optional<qint64>(7));
        const Arrangement made = LeaderBoardPinRules::arrangement(rest.isEmpty(), flag);
        const QString name = made == Arrangement::header   ? "header"
                             : made == Arrangement::footer ? "footer"
                                                           : "footerOnly";
        QCOMPARE(name, arrangement);
    }
    void neighboursStopAtTheEnds()
    {
        QList<LeaderBoardData> rows = board(3);
        rows[2] = learner(7, 3);
        Neighbours last = neighboursOf(rows, 2);
        QCOMPARE(last.above, std::optional<qint64>(102));
        QVERIFY(!last.next);
        Neighbours first = neighboursOf(rows, 0);
        QVERIFY(!first.above);
        QVERIFY(!first.next);
        QVERIFY(!neighboursOf(rows, std::nullopt).above);
    }

    void recordAndForget()
    {
        Visibility seen;
        record(seen, learner(101, 1));
        record(seen, learner(102, 2));
        record(seen, learner(std::nullopt, std::nullopt));
        record(seen, learner(std::nullopt, 4));
        QCOMPARE(seen.itemIds, (QList<qint64>{1, 2, 0, 4}));
        // Rows without a user id count as one entry.
        QCOMPARE(seen.userIds, (QList<qint64>{101, 102, 0}));
        forget(seen, learner(102, 2));
        QCOMPARE(seen.itemIds, (QList<qint64>{2, 0, 4}));
        QCOMPARE(seen.userIds, (QList<qint64>{101, 0}));
        forget(seen, learner(101, 1));
        forget(seen, learner(101, 1));
        forget(seen, learner(101, 1));
        // Never emptied once it holds an entry.
        QCOMPARE(seen.itemIds, (QList<qint64>{4}));
        record(seen, learner(103, 3), true);
        QCOMPARE(seen.itemIds, (QList<qint64>{4}));
        QCOMPARE(seen.userIds, (QList<qint64>{0, 103}));
    }

    void pinRuleSteps_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QVariant>("ownRank");
        QTest::addColumn<QList<qint64>>("itemIds");
        QTest::addColumn<QList<qint64>>("userIds");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QVariant>("above");
        QTest::addColumn<QVariant>("next");
        QTest::addColumn<bool>("expected");
        const QVariant none;
        // Step 1: the last row seen ranks after the learner, or has no rank.
        QTest::newRow("1: later rank seen") << false << QVariant(5) << QList<qint64>{6} << QList<qint64>{106}
                                            << "Idle" << none << none << true;
        QTest::newRow("1: unranked row seen") << false << QVariant(5) << QList<qint64>{3, 0}
                                              << QList<qint64>{} << "Idle" << none << none << true;
        QTest::newRow("1: absent own rank")
            << false << none << QList<qint64>{0} << QList<qint64>{} << "Idle" << none << none << true;
        QTest::newRow("1: own rank 0 never")
            << false << QVariant(0) << QList<qint64>{0} << QList<qint64>{} << "Idle" << none << none << false;
        QTest::newRow("1: earlier rank seen") << true << QVariant(5) << QList<qint64>{4} << QList<qint64>{104}
                                              << "Idle" << none << none << true;
        QTest::newRow("1: nothing seen keeps")
            << false << QVariant(5) << QList<qint64>{} << QList<qint64>{} << "Idle" << none << none << false;
        // Step 2: scrolling up, the row above the learner is the first on screen.
        QTest::newRow("2: up, above first")
            << false << QVariant(5) << QList<qint64>{4} << QList<qint64>{104, 103} << "Up" << QVariant(104)
            << QVariant(106) << true;
        QTest::newRow("2: up, another first") << false << QVariant(5) << QList<qint64>{4}
                                              << QList<qint64>{103} << "Up" << QVariant(104) << none << false;
        // Step 3: scrolling down, the row after the learner among the last two.
        QTest::newRow("3: down, next in last two")
            << true << QVariant(5) << QList<qint64>{4} << QList<qint64>{101, 106, 104} << "Down"
            << QVariant(104) << QVariant(106) << false;
        QTest::newRow("3: down, next not in last two")
            << true << QVariant(5) << QList<qint64>{4} << QList<qint64>{106, 101, 104} << "Down"
            << QVariant(104) << QVariant(106) << true;
        QTest::newRow("3: absent next is 0")
            << true << QVariant(5) << QList<qint64>{4} << QList<qint64>{0} << "Down" << none << none << false;
        // Step 4: nothing applies.
        QTest::newRow("4: idle keeps true") << true << QVariant(5) << QList<qint64>{4} << QList<qint64>{104}
                                            << "Idle" << QVariant(104) << QVariant(106) << true;
        QTest::newRow("4: idle keeps false") << false << QVariant(5) << QList<qint64>{4} << QList<qint64>{104}
                                             << "Idle" << QVariant(104) << QVariant(106) << false;
    }
    void pinRuleSteps()
    {
        QFETCH(bool, flag);
        QFETCH(QVariant, ownRank);
        QFETCH(QList<qint64>, itemIds);
        QFETCH(QList<qint64>, userIds);
        QFETCH(QString, direction);
        QFETCH(QVariant, above);
        QFETCH(QVariant, next);
        QFETCH(bool, expected);
        const auto optional = [](const QVariant &value) {
            return value.isValid() ? std::optional<qint64>(value.toLongLong()) : std::nullopt;
        };
        const Visibility seen{itemIds, userIds};
        const Neighbours neighbours{optional(above), optional(next)};
        QCOMPARE(pinRule(flag, optional(ownRank), seen, direction, neighbours), expected);
    }

    void scrollThreshold_data()
    {
        QTest::addColumn<QList<double>>("markers");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<double>("lastOffset");
        QTest::newRow("exactly 50 changes nothing") << QList<double>{50} << "Idle" << 0.0;
        QTest::newRow("exactly -50 changes nothing") << QList<double>{-50} << "Idle" << 0.0;
        QTest::newRow("51 is down") << QList<double>{51} << "Down" << 51.0;
        QTest::newRow("-51 is up") << QList<double>{-51} << "Up" << -51.0;
        QTest::newRow("small steps add up from the last change")
            << QList<double>{-30, -60, -100} << "Up" << -60.0;
        QTest::newRow("then past 50 from there") << QList<double>{-30, -60, -100, -112} << "Up" << -112.0;
        QTest::newRow("down then up") << QList<double>{80, 20} << "Up" << 20.0;
    }
    void scrollThreshold()
    {
        QFETCH(QList<double>, markers);
        QFETCH(QString, direction);
        QFETCH(double, lastOffset);
        Scroll scroll;
        for (double marker : markers)
            scrollStep(scroll, marker);
        QCOMPARE(scroll.direction, direction);
        QCOMPARE(scroll.lastOffset, lastOffset);
    }

    void pinnedEdges_data()
    {
        QTest::addColumn<double>("slotTop");
        QTest::addColumn<double>("viewTop");
        QTest::addColumn<QString>("edge");
        QTest::newRow("in view") << 140.0 << 0.0 << "none";
        QTest::newRow("above the view") << 140.0 << 300.0 << "top";
        QTest::newRow("partly above") << 140.0 << 150.0 << "top";
        QTest::newRow("below the view") << 1000.0 << 0.0 << "bottom";
        QTest::newRow("partly below") << 450.0 << 0.0 << "bottom";
    }
    void pinnedEdges()
    {
        QFETCH(double, slotTop);
        QFETCH(double, viewTop);
        QFETCH(QString, edge);
        const Edge made = pinnedEdge(slotTop, 72, viewTop, 500);
        QCOMPARE(made == Edge::top ? "top" : made == Edge::bottom ? "bottom" : "none", edge);
    }

    // The list over a loaded board: the own row's place, with the learner absent, first, in the middle
    // and last, and while the flag has not been tripped (the own row is never hidden).
    void theOwnRowIsAlwaysInSight_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<qint64>("ownRank");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("slot");
        QTest::newRow("absent") << -1 << qint64(12) << 31 << 30;
        QTest::newRow("first") << 0 << qint64(1) << 30 << 0;
        QTest::newRow("first with rank 0") << 0 << qint64(0) << 30 << 0;
        QTest::newRow("middle") << 14 << qint64(15) << 30 << 14;
        QTest::newRow("last") << 29 << qint64(30) << 30 << 29;
    }
    void theOwnRowIsAlwaysInSight()
    {
        QFETCH(int, place);
        QFETCH(qint64, ownRank);
        QFETCH(int, count);
        QFETCH(int, slot);
        QList<LeaderBoardData> rows = board(30);
        if (place >= 0)
            rows[place] = learner(7, ownRank);
        FedBoard fed(rows);
        LeaderBoardRankList list;
        list.setViewModel(&fed.model);
        list.setCurrentUser(learner(7, ownRank));
        fed.model.fetchDatas();
        fed.model.fetchMoreData();
        QCOMPARE(fed.model.leaderBoardRows().size(), 30);
        QCOMPARE(list.count(), count);
        QCOMPARE(list.slotIndex(), slot);
        QCOMPARE(list.sourceRowOf(slot), -1);
        const double viewHeight = 350;
        const double contentHeight = list.itemTop(list.count() - 1) + 70;
        // At the top, in the middle and at the end: the own row in view or pinned at the edge it left by.
        for (double top : {0.0, 700.0, contentHeight - viewHeight}) {
            list.setViewport(top, viewHeight, contentHeight);
            const double slotTop = list.itemTop(slot);
            const bool inView =
                slotTop >= top && slotTop + LeaderBoardRankList::slotHeight <= top + viewHeight;
            const QString expected = inView ? "none" : (slotTop < top ? "top" : "bottom");
            QCOMPARE(list.pinnedEdgeName(), expected);
        }
    }

    // Appending pages keeps the rows shown where they are; the own row takes its place once its page
    // has come.
    void pagesAppendAroundTheOwnRow()
    {
        QList<LeaderBoardData> rows = board(50);
        rows[44] = learner(7, 45);
        FedBoard fed(rows);
        LeaderBoardRankList list;
        list.setViewModel(&fed.model);
        list.setCurrentUser(learner(7, 45));
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        fed.model.fetchDatas();
        QCOMPARE(list.count(), 21);
        QCOMPARE(list.slotIndex(), 20);
        fed.model.fetchMoreData();
        QCOMPARE(list.slotIndex(), 40);
        fed.model.fetchMoreData();
        QCOMPARE(list.count(), 50);
        QCOMPARE(list.slotIndex(), 44);
        QCOMPARE(list.sourceRowOf(45), 45);
        QCOMPARE(list.sourceRowOf(43), 43);
        // The restart and the first page reset the list; later pages only insert.
        QCOMPARE(reset.count(), 2);
        QVERIFY(inserted.count() >= 3);
        QCOMPARE(list.data(list.index(44), Qt::UserRole + 6).toBool(), true);
    }

    // Rows enter and leave by geometry; the records follow them; the pin rule sets the flag.
    void rowsEnterAndLeaveByGeometry()
    {
        QList<LeaderBoardData> rows = board(30);
        rows[0] = learner(7, 1);
        FedBoard fed(rows);
        LeaderBoardRankList list;
        list.setViewModel(&fed.model);
        list.setCurrentUser(learner(7, 1));
        fed.model.fetchDatas();
        fed.model.fetchMoreData();
        QSignalSpy entered(&list, &LeaderBoardRankList::rowsEntered);
        QSignalSpy left(&list, &LeaderBoardRankList::rowsLeft);
        const double contentHeight = list.itemTop(list.count() - 1) + 70;
        // Items 0 (own row, 72 points) to 4 in a 350-point view.
        list.setViewport(0, 350, contentHeight);
        QCOMPARE(list.visibleRange(), std::make_pair(0, 4));
        QCOMPARE(entered.count(), 1);
        QCOMPARE(entered.at(0).at(0).value<QList<int>>(), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(left.count(), 0);
        // The first row seen ranks after the learner: step 1 sets the flag, the header arrangement.
        QVERIFY(fed.model.isNextTargetLearnerVisible());
        QCOMPARE(list.arrangementName(), QStringLiteral("header"));
        QCOMPARE(list.visibility().itemIds, (QList<qint64>{2, 3, 4, 5}));
        // Down by 142 points: the own row and the first board row leave, two enter.
        list.setViewport(142, 350, contentHeight);
        QCOMPARE(list.visibleRange(), std::make_pair(2, 6));
        QCOMPARE(left.at(0).at(0).value<QList<int>>(), (QList<int>{1}));
        QCOMPARE(entered.at(1).at(0).value<QList<int>>(), (QList<int>{5, 6}));
        QCOMPARE(list.scrollDirection(), QStringLiteral("Up"));
        QCOMPARE(list.pinnedEdgeName(), QStringLiteral("top"));
        QCOMPARE(list.visibility().userIds, (QList<qint64>{103, 104, 105, 106, 107}));
    }

    // The next page is asked for when the second-to-last loaded row comes into view, and only then.
    void theNextPageOnTheSecondToLastRow_data()
    {
        QTest::addColumn<int>("lastShown");
        QTest::addColumn<int>("asked");
        QTest::newRow("before it") << 17 << 1;
        QTest::newRow("second to last") << 18 << 2;
        QTest::newRow("last alone") << -1 << 1;
    }
    void theNextPageOnTheSecondToLastRow()
    {
        QFETCH(int, lastShown);
        QFETCH(int, asked);
        FedBoard fed(board(45));
        LeaderBoardRankList list;
        list.setViewModel(&fed.model);
        list.setCurrentUser(learner(7, 44));
        fed.model.fetchDatas();
        QCOMPARE(fed.asked, 1);
        const double contentHeight = list.itemTop(list.count() - 1) + 72;
        if (lastShown >= 0) {
            // The view ends inside row `lastShown`.
            list.setViewport((lastShown + 1) * 70 - 10 - 200, 200, contentHeight);
        } else {
            // Only the last row (and the own row after it).
            list.setViewport(19 * 70 + 1, 140, contentHeight);
        }
        QCOMPARE(fed.asked, asked);
    }
    void noPageWhileTheBoardLoads()
    {
        FedBoard fed(board(45));
        LeaderBoardRankList list;
        list.setViewModel(&fed.model);
        list.setCurrentUser(learner(7, 44));
        fed.model.fetchDatas();
        // A restart holds the list in loading: the rows appearing ask for nothing.
        fed.model.setPageSource([](bool, int, LeaderBoardViewModel::PageReply) {});
        fed.model.showForPreview(board(20), ListMachine<LeaderBoardListKind>::ListViewState::loading());
        list.setViewport(18 * 70 - 200, 200, 21 * 70);
        QCOMPARE(fed.model.viewStateCase(), ViewStateCase::loading);
    }
    // A learner second to last would hide the row that asks: the own row asks in its place.
    void aLearnerSecondToLastStillPagesOn()
    {
        QList<LeaderBoardData> rows = board(45);
        rows[18] = learner(7, 19);
        FedBoard fed(rows);
        LeaderBoardRankList list;
        list.setViewModel(&fed.model);
        list.setCurrentUser(learner(7, 19));
        fed.model.fetchDatas();
        list.setViewport(20 * 70 - 150, 150, 20 * 70 + 2);
        QCOMPARE(fed.asked, 2);
    }

    void rowTexts_data()
    {
        QTest::addColumn<QVariant>("rank");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("absent") << QVariant() << "0"
                                << "";
        QTest::newRow("0") << QVariant(0) << " -"
                           << "";
        QTest::newRow("1") << QVariant(1) << "1"
                           << "leaderFirstRank";
        QTest::newRow("2") << QVariant(2) << "2"
                           << "leaderSecondRank";
        QTest::newRow("3") << QVariant(3) << "3"
                           << "leaderThirdRank";
        QTest::newRow("4") << QVariant(4) << "4"
                           << "";
        QTest::newRow("12") << QVariant(12) << "12"
                            << "";
        QTest::newRow("-2") << QVariant(-2) << "-2"
                            << "";
    }
    void rowTexts()
    {
        QFETCH(QVariant, rank);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        const std::optional<qint64> value =
            rank.isValid() ? std::optional<qint64>(rank.toLongLong()) : std::nullopt;
        QCOMPARE(LeaderBoardRows::rankText(value), text);
        QCOMPARE(LeaderBoardRows::hexagonColour(value), colour);
    }
    void aRowWithoutNameOrCredit()
    {
        LeaderBoardData row;
        row.rank = 12;
        const QVariantMap plain = LeaderBoardRows::rowMap(row, false);
        QCOMPARE(plain.value("name").toString(), QStringLiteral("-"));
        QCOMPARE(plain.value("credit").toString(), QStringLiteral("-"));
        QCOMPARE(plain.value("accessibleName").toString(), QStringLiteral("Rank 12, -, - learning credits"));
        row.name = QStringLiteral("Vesna Thorsrud");
        row.creditScore = QStringLiteral("31.75");
        const QVariantMap own = LeaderBoardRows::rowMap(row, true);
        QCOMPARE(own.value("accessibleName").toString(),
                 QStringLiteral("Rank 12, Vesna Thorsrud, 31.75 learning credits (you)"));
    }

    void pickerTaps()
    {
        DropDownPickerModel picker;
        QCOMPARE(picker.selection(), int(LeaderboardFilter::lifetime));
        QCOMPARE(picker.state(), DropDownPickerState::bottom);
        QCOMPARE(picker.maxWidth(), 120.0);
        QCOMPARE(picker.zindex(), 1000.0);
        QVERIFY(!picker.showDropdown());
        QCOMPARE(picker.options().size(), 5);
        QCOMPARE(picker.options().at(0).toMap().value("apiKey").toString(), QStringLiteral("month"));
        QCOMPARE(picker.options().at(4).toMap().value("apiKey").toString(), QStringLiteral("lifetime"));
        QSignalSpy chosen(&picker, &DropDownPickerModel::chosen);
        picker.headerTapped();
        QCOMPARE(picker.zindex(), 1001.0);
        QVERIFY(picker.showDropdown());
        picker.optionTapped(1);
        QCOMPARE(picker.zindex(), 1001.0);
        QVERIFY(!picker.showDropdown());
        QCOMPARE(picker.selection(), int(LeaderboardFilter::lastMonth));
        QCOMPARE(chosen.count(), 1);
        picker.headerTapped();
        QCOMPARE(picker.zindex(), 1002.0);
        // The period already chosen closes the list and changes nothing else.
        picker.optionTapped(1);
        QVERIFY(!picker.showDropdown());
        QCOMPARE(picker.selection(), int(LeaderboardFilter::lastMonth));
    }
    void pickerKeys()
    {
        DropDownPickerModel picker;
        QSignalSpy chosen(&picker, &DropDownPickerModel::chosen);
        QVERIFY(!picker.moveKey(1));
        QVERIFY(!picker.escapeKey());
        QVERIFY(picker.activateKey());
        QVERIFY(picker.showDropdown());
        QCOMPARE(picker.highlighted(), 4);
        QVERIFY(picker.moveKey(1));
        QCOMPARE(picker.highlighted(), 4);
        picker.moveKey(-1);
        picker.moveKey(-1);
        QCOMPARE(picker.highlighted(), 2);
        // Escape closes unchanged.
        QVERIFY(picker.escapeKey());
        QVERIFY(!picker.showDropdown());
        QCOMPARE(picker.selection(), int(LeaderboardFilter::lifetime));
        QCOMPARE(chosen.count(), 0);
        picker.activateKey();
        picker.moveKey(-1);
        picker.activateKey();
        QCOMPARE(picker.selection(), int(LeaderboardFilter::thisYear));
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!picker.showDropdown());
        QCOMPARE(picker.accessibleName(), QStringLiteral("Period: This year"));
    }
};

VELMORA_TEST_MAIN(tst_LeaderBoardRules)
#include "tst_LeaderBoardRules.moc"
