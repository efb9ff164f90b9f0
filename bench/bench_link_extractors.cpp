// The link landing's three extractors over 10,000 links: the kind of each link's path, the id in its
// query and the copy-link host of its base. The floor is what every landing does before them, taking
// the link apart into base, path and query. Prints the median time per link of both and their ratio,
// which shows what the extractors add to that one parse of the link.

#include "BenchFigures.h"
#include "app/UniversalLinkNavigation.h"
#include "shell/LinkLanding.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdio>
#include <vector>

namespace {

constexpr int linkCount = 10000;

struct Link {
    QUrl url;
    QString path;
    QString query;
    QString base;
};

// Links of every kind, with ids of growing length, some wrapped, some naming nothing.
const std::vector<Link> &links()
{
    static const std::vector<Link> made = [] {
        const QStringList shapes{
            QStringLiteral("https://learn.fjordline.example/home/events/browse?event=%1"),
            QStringLiteral("https://learn.fjordline.example/home/learning-snippets/browse?snippet=%1"),
            QStringLiteral("https://learn.fjordline.example/home/courses/course-preview?preview=true&id=%1"),
            QStringLiteral(
                "https://learn.fjordline.example:8443/home/courses/ilt-course-preview?preview=true&id=%1"),
            QStringLiteral(
                "https://learn.fjordline.example/home/feedback-assessment?courseType=self_paced&id=%1"),
            QStringLiteral("https://learn.fjordline.example/home/learning-path/browse/"
                           "learning-path-dashboard?preview=true&id=%1"),
            QStringLiteral(
                "https://learn.fjordline.example/home/books/browse/books-preview?preview=true&id=%1"),
            QStringLiteral("https://learn.fjordline.example/session-attendance?id=%1"),
            QStringLiteral("https://learn.fjordline.example/learning-home?announcement=%1"),
            QStringLiteral("https://mail.example.net/c?rd-url=https%3A%2F%2Flearn.fjordline.example%2Fhome%2F"
                           "events%2Fbrowse%3Fevent%3D%1"),
            QStringLiteral("https://learn.fjordline.example/home/profile/settings?eventid=%1"),
        };
        std::vector<Link> list;
        list.reserve(linkCount);
        for (int i = 0; i < linkCount; ++i) {
            const QUrl url(shapes.at(i % shapes.size()).arg(qint64(i) * 7919));
            Link link{url, {}, {}, {}};
            if (const auto split = UniversalLinkNavigation::split(url)) {
                link.path = split->path;
                link.query = split->query;
                link.base = UniversalLinkNavigation::baseOf(split->target);
            }
            list.push_back(link);
        }
        return list;
    }();
    return made;
}

void BM_SplitLinks(benchmark::State &state)
{
    const std::vector<Link> &all = links();
    for (auto _ : state) {
        qint64 sum = 0;
        for (const Link &link : all) {
            const auto split = UniversalLinkNavigation::split(link.url);
            const QString base = split ? UniversalLinkNavigation::baseOf(split->target) : QString();
            sum += split ? split->path.size() + split->query.size() + base.size() : 0;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Extractors(benchmark::State &state)
{
    const std::vector<Link> &all = links();
    const QStringList keys = LinkLanding::standardKeys();
    for (auto _ : state) {
        qint64 sum = 0;
        for (const Link &link : all) {
            sum += LinkLanding::extractNavigationType(link.path, link.query).size();
            sum += LinkLanding::extractNavigationID(link.query, keys);
            sum += LinkLanding::extractCopyLinkHost(link.base).size();
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_SplitLinks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extractors)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    (void)links();
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floorMs = reporter.median("BM_SplitLinks");
    const double extractorsMs = reporter.median("BM_Extractors");
    if (floorMs > 0 && extractorsMs > 0)
        std::printf("%d links, median of %zu repetitions: extractors %.3f us per link; taking the link apart "
                    "%.3f us per link; ratio %.2f\n",
                    linkCount, reporter.repetitions("BM_Extractors"), extractorsMs * 1000.0 / linkCount,
                    floorMs * 1000.0 / linkCount, extractorsMs / floorMs);
    benchmark::Shutdown();
    return 0;
}
