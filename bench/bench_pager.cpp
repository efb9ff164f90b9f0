// Appending pages through the shared pager: a list of 200 pages of 16 course-like rows, with
// de-duplication on as the course list has it and a listener on rowsInserted as a view would be. The
// time to append page 200 is compared with the time to append page 2 of the same list: a pager whose
// append grew with the rows already held (a copy of the list, a scan of earlier ids) shows here as a
// ratio far above 1. The same with one row in ten repeating a row of the page before, as the snippet
// list's server may send it: the repeat is dropped by id, and the late append stays as cheap. And 200
// pages of 16 snippet hits through the global search's snippet tab (its list machine, no
// de-duplication, each hit one shared object), the page asked for and answered at once. And the
// learning-path catalogue's filtered list through its own view model: 100 pages of 16, one row in five
// repeating a row of the page before, page 100's append against page 2's.

#include "BenchFigures.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "search/GlobalSearchKindViewModels.h"
#include "ui/Pager.h"

#include <benchmark/benchmark.h>

#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct BenchRow {
    qint64 id = 0;
    QString title;
    QString description;
    QUrl imageUrl;
    QString categoryName;
    std::optional<QString> startDate;
    bool isEnrolled = false;
};

using BenchPager = Pager<BenchRow, qint64>;

constexpr int pageSize = 16;
constexpr int pageCount = 200;

const std::vector<QList<BenchRow>> &pages()
{
    static const std::vector<QList<BenchRow>> all = [] {
        std::vector<QList<BenchRow>> made;
        for (int page = 0; page < pageCount; ++page) {
            QList<BenchRow> rows;
            for (int i = 0; i < pageSize; ++i) {
                const qint64 id = qint64(9007199254740000) + page * pageSize + i;
                rows.append({id, QStringLiteral("Course %1: leadership essentials").arg(id),
                             QStringLiteral("A practical course for every team, with short lessons."),
                             QUrl(QStringLiteral("https://cdn.example.com/courses/%1/cover.png").arg(id)),
                             QStringLiteral("Leadership"), QStringLiteral("2024-05-01"), i % 3 == 0});
            }
            made.push_back(rows);
        }
        return made;
    }();
    return all;
}

QList<BenchPager::Role> roles()
{
    return {{"courseId", [](const BenchRow &row) { return QVariant(row.id); }},
            {"title", [](const BenchRow &row) { return QVariant(row.title); }},
            {"imageUrl", [](const BenchRow &row) { return QVariant(row.imageUrl); }}};
}

// Each iteration restarts the list, takes it through pages 1 to `target` and times only the append of
// `target`. One list serves every iteration, as one view model's list serves every restart: a list built
// afresh each round would put a newly mapped block under its rows each time, and the first writes to
// those pages (the operating system's work, not the pager's) would dominate the late pages' times.
void appendPage(benchmark::State &state, int target)
{
    const auto &all = pages();
    qint64 insertedRows = 0;
    BenchPager pager(roles(), true);
    PageRequest pending;
    const int plain = pager.addState([&](const PageRequest &request) { pending = request; });
    QObject::connect(&pager, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex &, int first, int last) { insertedRows += last - first + 1; });
    for (auto _ : state) {
        pager.restart();
        pager.load(plain);
        for (int page = 1; page < target; ++page) {
            pager.accept(pending, all[page - 1], qint64(pageCount) * pageSize);
            pager.loadMore(plain);
        }
        const auto start = std::chrono::steady_clock::now();
        const PageAnswer answer = pager.accept(pending, all[target - 1], qint64(pageCount) * pageSize);
        const auto end = std::chrono::steady_clock::now();
        if (answer.added != pageSize) {
            state.SkipWithError("the page was not appended");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    benchmark::DoNotOptimize(insertedRows);
}

// Page `page` (from 1) with one row in ten replaced by a row of the page before.
const std::vector<QList<BenchRow>> &pagesWithRepeats()
{
    static const std::vector<QList<BenchRow>> all = [] {
        std::vector<QList<BenchRow>> made = pages();
        for (int page = 1; page < pageCount; ++page)
            for (int i = 0; i < pageSize; i += 10)
                made[page][i] = pages()[page - 1][pageSize - 1 - i];
        return made;
    }();
    return all;
}

void appendPageWithRepeats(benchmark::State &state, int target)
{
    const auto &all = pagesWithRepeats();
    BenchPager pager(roles(), true);
    PageRequest pending;
    const int plain = pager.addState([&](const PageRequest &request) { pending = request; });
    for (auto _ : state) {
        pager.restart();
        pager.load(plain);
        for (int page = 1; page < target; ++page) {
            pager.accept(pending, all[page - 1], qint64(pageCount) * pageSize);
            pager.loadMore(plain);
        }
        const auto start = std::chrono::steady_clock::now();
        const PageAnswer answer = pager.accept(pending, all[target - 1], qint64(pageCount) * pageSize);
        const auto end = std::chrono::steady_clock::now();
        if (!answer.applied || answer.added != pageSize - 2) {
            state.SkipWithError("the page was not appended without its repeats");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_AppendRepeatingPage2(benchmark::State &state)
{
    appendPageWithRepeats(state, 2);
}

void BM_AppendRepeatingPage200(benchmark::State &state)
{
    appendPageWithRepeats(state, pageCount);
}

void BM_AppendPage2(benchmark::State &state)
{
    appendPage(state, 2);
}

void BM_AppendPage200(benchmark::State &state)
{
    appendPage(state, pageCount);
}

// The search tab's pages, answered at once by its page source: each iteration starts the list again,
// takes it to page `target - 1`, and times the load-more that sends and applies page `target`.
const std::vector<GlobalSearchSnippetResult> &snippetPages()
{
    static const std::vector<GlobalSearchSnippetResult> all = [] {
        std::vector<GlobalSearchSnippetResult> made;
        for (int page = 0; page < pageCount; ++page) {
            GlobalSearchSnippetResult result;
            QList<SharedSnippetDatas> rows;
            for (int i = 0; i < pageSize; ++i) {
                auto hit = std::make_shared<SnippetDatas>();
                hit->id = page * pageSize + i + 1;
                hit->description = QStringLiteral("Snippet %1: ask before you solve.").arg(*hit->id);
                hit->createdUser = QStringLiteral("Priya Raman");
                hit->updatedAt = QStringLiteral("2026-03-05T23:30:00.000Z");
                hit->likesCount = i;
                hit->isCurrentUserLikedThePost = i % 2 == 0;
                hit->materialType = QStringLiteral("image");
                hit->materialUrl = QStringLiteral("https://cdn.example.net/m.png");
                rows.append(hit);
            }
            result.data = rows;
            result.total = qint64(pageCount) * pageSize;
            result.perPage = pageSize;
            result.lastPage = pageCount;
            made.push_back(result);
        }
        return made;
    }();
    return all;
}

void appendSnippetPage(benchmark::State &state, int target)
{
    const auto &all = snippetPages();
    GlobalSearchSnippetsViewModel snippets;
    snippets.setPageSource([&](bool, int page, GlobalSearchSnippetsViewModel::PageReply reply) {
        reply(Result<GlobalSearchSnippetResult, ServiceError>::success(all[page - 1]), 200);
    });
    for (auto _ : state) {
        snippets.fetchDatas();
        for (int page = 2; page < target; ++page)
            snippets.fetchMoreSnippets();
        const auto start = std::chrono::steady_clock::now();
        snippets.fetchMoreSnippets();
        const auto end = std::chrono::steady_clock::now();
        if (snippets.globalSearchSnippetData().size() != qsizetype(target) * pageSize) {
            state.SkipWithError("the page was not appended");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_SearchSnippetsPage2(benchmark::State &state)
{
    appendSnippetPage(state, 2);
}

void BM_SearchSnippetsPage200(benchmark::State &state)
{
    appendSnippetPage(state, pageCount);
}

// The learning-path list's filtered pages: 100 of 16, one row in five a row of the page before.
constexpr int pathPageCount = 100;

const std::vector<QList<BrowseLearningData>> &pathPages()
{
    static const std::vector<QList<BrowseLearningData>> all = [] {
        std::vector<QList<BrowseLearningData>> made;
        for (int page = 0; page < pathPageCount; ++page) {
            QList<BrowseLearningData> rows;
            for (int i = 0; i < pageSize; ++i) {
                BrowseLearningData row;
                row.id = qint64(1000000) + page * pageSize + i;
                row.name = QStringLiteral("Learning path %1 & more").arg(*row.id);
                row.imageUrl = QStringLiteral("https://cdn.example.com/paths/%1.png").arg(*row.id);
                row.progress = i % 4;
                row.itemsCount = ItemsCount{i % 5, i % 3};
                rows.append(row);
            }
            made.push_back(rows);
        }
        for (int page = 1; page < pathPageCount; ++page)
            for (int i = 0; i < pageSize; i += 5)
                made[page][i] = made[page - 1][pageSize - 1 - i];
        return made;
    }();
    return all;
}

// Each iteration reloads the filtered list, takes it through pages 1 to `target` and times only the
// load-more that appends `target`, answered at once as a reply would be.
void appendFilteredPathPage(benchmark::State &state, int target)
{
    const auto &all = pathPages();
    BrowseLearningPathViewModel list;
    list.setIsfilter(true);
    list.setPageSource([&](bool, int page, BrowseLearningPathViewModel::PageReply reply) {
        LearningResult result;
        result.data = all[page - 1];
        result.total = qint64(pathPageCount) * pageSize;
        reply(Result<LearningResult, ServiceError>::success(result), 200);
    });
    for (auto _ : state) {
        list.fetchData();
        for (int page = 2; page < target; ++page)
            list.fetchMoreFilterLearningPath();
        const qsizetype before = list.browseLearningPathData().size();
        const auto start = std::chrono::steady_clock::now();
        list.fetchMoreFilterLearningPath();
        const auto end = std::chrono::steady_clock::now();
        if (list.browseLearningPathData().size() - before != pageSize - 4) {
            state.SkipWithError("the page was not appended without its repeats");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_AppendFilteredPathPage2(benchmark::State &state)
{
    appendFilteredPathPage(state, 2);
}

void BM_AppendFilteredPathPage100(benchmark::State &state)
{
    appendFilteredPathPage(state, pathPageCount);
}

BENCHMARK(BM_AppendFilteredPathPage2)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendFilteredPathPage100)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendPage2)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendPage200)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendRepeatingPage2)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendRepeatingPage200)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchSnippetsPage2)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchSnippetsPage200)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=15"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each figure with the spread of its repetitions, so that a ratio near its bound can be told from
    // noise on a shared machine.
    const auto spread = [&](const char *function) {
        const std::vector<double> &times = reporter.realTimes[function];
        if (times.empty())
            return std::string();
        const auto [least, most] = std::minmax_element(times.begin(), times.end());
        char text[96];
        std::snprintf(text, sizeof text, "%.3f/%.3f/%.3f us", *least, bench::median(times), *most);
        return std::string(text);
    };
    const double earlyTime = reporter.median("BM_AppendPage2");
    const double lateTime = reporter.median("BM_AppendPage200");
    if (earlyTime > 0 && lateTime > 0)
        std::printf("Append of one page of %d rows, min/median/max of %zu repetitions: page 2 %s, "
                    "page %d %s, ratio of medians %.2f (bound 2.00)\n",
                    pageSize, reporter.repetitions("BM_AppendPage200"), spread("BM_AppendPage2").c_str(),
                    pageCount, spread("BM_AppendPage200").c_str(), lateTime / earlyTime);
    const double repeatingEarly = reporter.median("BM_AppendRepeatingPage2");
    const double repeatingLate = reporter.median("BM_AppendRepeatingPage200");
    if (repeatingEarly > 0 && repeatingLate > 0)
        std::printf("Append with one row in ten repeated, min/median/max of %zu repetitions: page 2 %s, "
                    "page %d %s, ratio of medians %.2f (bound 2.00)\n",
                    reporter.repetitions("BM_AppendRepeatingPage200"),
                    spread("BM_AppendRepeatingPage2").c_str(), pageCount,
                    spread("BM_AppendRepeatingPage200").c_str(), repeatingLate / repeatingEarly);
    const double pathEarly = reporter.median("BM_AppendFilteredPathPage2");
    const double pathLate = reporter.median("BM_AppendFilteredPathPage100");
    if (pathEarly > 0 && pathLate > 0)
        std::printf("Learning paths, filtered, one row in five repeated, min/median/max of %zu repetitions: "
                    "page 2 %s, page %d %s, ratio of medians %.2f (bound 2.00)\n",
                    reporter.repetitions("BM_AppendFilteredPathPage100"),
                    spread("BM_AppendFilteredPathPage2").c_str(), pathPageCount,
                    spread("BM_AppendFilteredPathPage100").c_str(), pathLate / pathEarly);
    const double searchEarly = reporter.median("BM_SearchSnippetsPage2");
    const double searchLate = reporter.median("BM_SearchSnippetsPage200");
    if (searchEarly > 0 && searchLate > 0)
        std::printf("Search snippet tab, one page of %d hits, min/median/max of %zu repetitions: page 2 %s, "
                    "page %d %s, ratio of medians %.2f (bound 2.00)\n",
                    pageSize, reporter.repetitions("BM_SearchSnippetsPage200"),
                    spread("BM_SearchSnippetsPage2").c_str(), pageCount,
                    spread("BM_SearchSnippetsPage200").c_str(), searchLate / searchEarly);
    benchmark::Shutdown();
    return 0;
}
