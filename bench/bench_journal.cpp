// The journal's costs: decoding a page of 1,000 entries through the JSON coding layer against parsing
// the same bytes with QJsonDocument alone; and merging a page of 20 entries (one in ten repeated from
// the page before) through JournalViewmodel (its pager, de-duplication and state), where the merge of
// page 50 must stay within 2 times that of page 2. The rounds run interleaved.
//
//   bench_journal [--benchmark_repetitions=N]

#include "BenchFigures.h"
#include "JournalSamples.h"
#include "api/ReplyEnvelopes.h"
#include "journal/JournalRecords.h"
#include "journal/JournalViewmodel.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using bench::pageObject;

constexpr int pageSize = 20;
constexpr int pageCount = 50;

const QByteArray &largeReply()
{
    static const QByteArray bytes = [] {
        QList<qint64> ids;
        for (int i = 0; i < 1000; ++i)
            ids.append(i + 1);
        return QJsonDocument(QJsonObject{{"success", true}, {"result", pageObject(ids, 1000)}})
            .toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

void BM_DecodeThousandEntries(benchmark::State &state)
{
    const QByteArray &bytes = largeReply();
    for (auto _ : state) {
        Result<SuccessResponse<JournalResult>, AnyError> page =
            bench::serverDecoder().decode<SuccessResponse<JournalResult>>(bytes);
        if (!page.isSuccess() || !page.value().result) {
            state.SkipWithError("the page did not decode");
            break;
        }
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ParseThousandEntries(benchmark::State &state)
{
    const QByteArray &bytes = largeReply();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Page p holds 20 entries; its first two repeat the last two of the page before (one in ten). The total
// counts every row the pages send, so the list pages on to the last.
const std::vector<JournalResult> &pages()
{
    static const std::vector<JournalResult> all = [] {
        std::vector<JournalResult> made;
        qint64 next = 1;
        for (int page = 0; page < pageCount; ++page) {
            QList<qint64> ids;
            if (page > 0)
                ids = {next - 2, next - 1};
            while (ids.size() < pageSize)
                ids.append(next++);
            const QByteArray bytes =
                QJsonDocument(pageObject(ids, qint64(pageCount) * pageSize)).toJson(QJsonDocument::Compact);
            made.push_back(bench::serverDecoder().decode<JournalResult>(bytes).value());
        }
        return made;
    }();
    return all;
}

// Each iteration starts the list again, takes it through pages 1 to `target` and times only the ask
// for `target` and its merge. One view model serves every iteration, as the tab's one does.
void mergePage(benchmark::State &state, int target)
{
    const auto &all = pages();
    JournalViewmodel model;
    model.setPageSource([&all](bool, int page, const JournalViewmodel::PageReply &answer) {
        answer(Result<JournalResult, ServiceError>::success(all[std::size_t(page - 1)]), 200);
    });
    const qsizetype expected = qsizetype(target) * pageSize - qsizetype(target - 1) * 2;
    for (auto _ : state) {
        model.refreshStraight();
        for (int page = 2; page < target; ++page)
            model.fetchMoreJounals();
        const auto start = std::chrono::steady_clock::now();
        model.fetchMoreJounals();
        const auto end = std::chrono::steady_clock::now();
        if (model.journalEntries().size() != expected) {
            state.SkipWithError("the page was not merged");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_MergePage2(benchmark::State &state)
{
    mergePage(state, 2);
}
void BM_MergePage50(benchmark::State &state)
{
    mergePage(state, pageCount);
}

BENCHMARK(BM_DecodeThousandEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseThousandEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergePage2)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergePage50)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Console::setSink([](const QString &) {});
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::printMedianRatio(
        reporter,
        "A page of 1,000 journal entries decoded through the coding layer against QJsonDocument::fromJson",
        "BM_DecodeThousandEntries", "BM_ParseThousandEntries", "ms");
    bench::printMedianRatio(reporter, "The journal's merge of page 50 against page 2 (bound 2.00)",
                            "BM_MergePage50", "BM_MergePage2", "us");
    benchmark::Shutdown();
    return 0;
}
