// The leaderboard's rank list: one scroll step through the list's rules (the rows in view, their
// appear and disappear handlers, the pin rule, the pinned row's edge) with 2,000 loaded rows must stay
// within 2 times the same step with 40 rows; a page of 20 rows arriving as page 100 (handed to the
// view model and taken into the rank list) within 2 times page 1. The rounds run interleaved; no test
// is timed.
//
//   bench_leaderboard [--benchmark_repetitions=N]

#include "BenchFigures.h"
#include "achievements/LeaderBoardRankList.h"
#include "achievements/LeaderBoardViewModel.h"
#include "kit/Console.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <vector>

namespace {

constexpr int pageSize = 20;

LeaderBoardData row(int at)
{
    LeaderBoardData made;
    made.rank = at + 1;
    made.userId = 220001 + at;
    made.name = QStringLiteral("Colleague %1").arg(at);
    made.creditScore = QString::number(5000 - at);
    return made;
}

LeaderBoardModel pageOf(int page, int total)
{
    LeaderBoardModel made;
    QList<LeaderBoardData> rows;
    for (int at = (page - 1) * pageSize; at < page * pageSize && at < total; ++at)
        rows.append(row(at));
    made.data = rows;
    made.total = total;
    return made;
}

// A board of `total` rows, all loaded, the learner in the middle of it.
struct LoadedBoard {
    LeaderBoardViewModel model;
    LeaderBoardRankList list;
    explicit LoadedBoard(int total)
    {
        model.setPageSource([total](bool, int page, LeaderBoardViewModel::PageReply reply) {
            reply(Result<LeaderBoardModel, ServiceError>::success(pageOf(page, total)), 200);
        });
        list.setViewModel(&model);
        LeaderBoardData own = row(total / 2);
        list.setCurrentUser(own);
        model.fetchDatas();
        while (model.leaderBoardRows().size() < total)
            model.fetchMoreData();
    }
};

// One step of 7 points through a band of 1,400 points in the middle of the list, back and forth.
void scroll(benchmark::State &state, int total)
{
    LoadedBoard board(total);
    const double height = board.list.itemTop(board.list.count() - 1) + 70;
    const double from = std::max(0.0, height / 2 - 700);
    double at = from;
    double step = 7;
    board.list.setViewport(at, 600, height);
    for (auto _ : state) {
        at += step;
        if (at > from + 1400 || at < from)
            step = -step;
        const auto start = std::chrono::steady_clock::now();
        board.list.setViewport(at, 600, height);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

// The arrival of page `target` after pages 1 to `target` - 1: the reply handed over until its rows
// are in the rank list.
void arrive(benchmark::State &state, int target)
{
    const int total = 100 * pageSize;
    static std::vector<LeaderBoardModel> pages = [] {
        std::vector<LeaderBoardModel> made;
        for (int page = 1; page <= 100; ++page)
            made.push_back(pageOf(page, 100 * pageSize));
        return made;
    }();
    LeaderBoardViewModel model;
    LeaderBoardRankList list;
    list.setViewModel(&model);
    list.setCurrentUser(row(total + 5));
    std::optional<LeaderBoardViewModel::PageReply> held;
    int asked = 0;
    model.setPageSource([&](bool, int page, LeaderBoardViewModel::PageReply reply) {
        asked = page;
        if (page == target)
            held = std::move(reply);
        else
            reply(Result<LeaderBoardModel, ServiceError>::success(pages[std::size_t(page - 1)]), 200);
    });
    for (auto _ : state) {
        held.reset();
        asked = 0;
        model.fetchDatas();
        while (asked < target)
            model.fetchMoreData();
        if (!held) {
            state.SkipWithError("the page was not asked for");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        (*held)(Result<LeaderBoardModel, ServiceError>::success(pages[std::size_t(target - 1)]), 200);
        const auto end = std::chrono::steady_clock::now();
        if (list.count() != target * pageSize + 1) {
            state.SkipWithError("the page's rows are not in the rank list");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_Scroll40(benchmark::State &state)
{
    scroll(state, 40);
}
void BM_Scroll2000(benchmark::State &state)
{
    scroll(state, 2000);
}
void BM_ArrivePage1(benchmark::State &state)
{
    arrive(state, 1);
}
void BM_ArrivePage100(benchmark::State &state)
{
    arrive(state, 100);
}

BENCHMARK(BM_Scroll40)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Scroll2000)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrivePage1)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrivePage100)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Console::setSink([](const QString &) {});
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double scroll40 = reporter.median("BM_Scroll40");
    const double scroll2000 = reporter.median("BM_Scroll2000");
    bench::printMedianRatio(reporter, "One scroll step with 2,000 rows against 40", "BM_Scroll2000",
                            "BM_Scroll40", "us");
    bench::verdict("A scroll step with 2,000 rows against 40", scroll40 > 0 ? scroll2000 / scroll40 : 0, 2.0);
    const double page1 = reporter.median("BM_ArrivePage1");
    const double page100 = reporter.median("BM_ArrivePage100");
    bench::printMedianRatio(reporter, "Page 100 arriving against page 1", "BM_ArrivePage100",
                            "BM_ArrivePage1", "us");
    bench::verdict("Page 100's arrival against page 1's", page1 > 0 ? page100 / page1 : 0, 2.0);
    benchmark::Shutdown();
    return 0;
}
