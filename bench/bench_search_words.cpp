// The global search's text rules at size: the searched words in bold over a 5,000-character
// description with eight search words, and the recent searches offered for a typed text over 1,000
// stored entries, each beside the same call at 100 characters (a 100-character description; ten
// entries of ten characters). The long calls stay within 50 times the short ones (bound 50 on the
// medians), so neither rule does more than walk its text once per word. The recent searches are
// folded by the locale's case rules once, when the history changes; a typed letter only compares, and
// that is what is measured. The folding of the 1,000 entries is printed beside it, without a bound.

#include "BenchFigures.h"
#include "search/GlobalSearchViewModel.h"
#include "search/TextUtility.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <cstdio>

namespace {

const QString searchWords = QStringLiteral("forklift safety dock yard shift crew training licence");

QString description(int length)
{
    const QString words =
        QStringLiteral("The crew checks the forklift before every shift at the dock and the "
                       "yard; safety training and a licence come first. ");
    QString text;
    while (text.size() < length)
        text += words;
    text.truncate(length);
    return text;
}

QStringList history(int entries, int length)
{
    QStringList list;
    for (int i = 0; i < entries; ++i)
        list.append(QStringLiteral("entry %1 ").arg(i).leftJustified(length, QLatin1Char('x'), true));
    return list;
}

void BM_BoldShort(benchmark::State &state)
{
    const QString text = description(100);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextUtility::makeBoldText(text, searchWords));
}
void BM_BoldLong(benchmark::State &state)
{
    const QString text = description(5000);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextUtility::makeBoldText(text, searchWords));
}
// A typed text that no entry holds: every entry is read.
void BM_RecentShort(benchmark::State &state)
{
    const RecentSearchFolding folded(history(10, 10));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            folded.matches(QStringLiteral("dock"), GlobalSearchViewModel::searchHistoryLimit));
}
void BM_RecentLong(benchmark::State &state)
{
    const RecentSearchFolding folded(history(1000, 10));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            folded.matches(QStringLiteral("dock"), GlobalSearchViewModel::searchHistoryLimit));
}
// Once per change of the history.
void BM_RecentFoldLong(benchmark::State &state)
{
    const QStringList entries = history(1000, 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecentSearchFolding(entries));
}

BENCHMARK(BM_BoldShort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoldLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecentShort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecentLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecentFoldLong)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::printMedianRatio(reporter, "Bold words, 5,000 characters over 100", "BM_BoldLong", "BM_BoldShort",
                            "us");
    bench::printMedianRatio(reporter, "Recent searches, 1,000 entries over 10 of ten characters",
                            "BM_RecentLong", "BM_RecentShort", "us");
    std::printf("Folding 1,000 recent searches (once per change of the history): median %.1f us\n",
                reporter.median("BM_RecentFoldLong"));
    const auto ratio = [&reporter](const char *measured, const char *floor) {
        const double floorTime = reporter.median(floor);
        return floorTime > 0 ? reporter.median(measured) / floorTime : 0.0;
    };
    bench::verdict("Bold words, long over short", ratio("BM_BoldLong", "BM_BoldShort"), 50);
    bench::verdict("Recent searches, long over short", ratio("BM_RecentLong", "BM_RecentShort"), 50);
    benchmark::Shutdown();
    return 0;
}
