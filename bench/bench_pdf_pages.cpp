// Drawing pages of a PDF as the protected document view does (pictures, no text layer): the first
// and the fiftieth page of a 100-page document, beside the floor of the first page of a one-page
// document of the same paper. Both ratios near 1 show that a page costs the same wherever it stands
// and however long the document is (a view that drew or parsed the pages before it would show a
// ratio growing with the page's number). Offscreen, at the phone's width of 390 pixels.

#include "BenchFigures.h"
#include "viewers/UltimateSecurePDFViewModel.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int pageWidth = 390;

QString writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawText(QRectF(40, 40, 500, 30), QStringLiteral("Page %1").arg(page + 1));
        for (int line = 0; line < 40; ++line)
            painter.drawText(QRectF(40, 90 + line * 17, 500, 16),
                             QStringLiteral("Line %1 of page %2: the same words on every page.")
                                 .arg(line + 1)
                                 .arg(page + 1));
    }
    return path;
}

struct Documents {
    QTemporaryDir folder;
    UltimateSecurePDFViewModel single;
    UltimateSecurePDFViewModel hundred;

    Documents()
    {
        single.setUrl(QUrl::fromLocalFile(writePdf(folder.filePath(QStringLiteral("one.pdf")), 1)));
        hundred.setUrl(QUrl::fromLocalFile(writePdf(folder.filePath(QStringLiteral("hundred.pdf")), 100)));
    }
};

Documents &documents()
{
    static Documents made;
    return made;
}

void drawPage(benchmark::State &state, UltimateSecurePDFViewModel &view, int page)
{
    for (auto _ : state) {
        const QImage image = view.renderPage(page, pageWidth);
        if (image.isNull()) {
            state.SkipWithError("the page was not drawn");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FloorOnePageDocument(benchmark::State &state)
{
    drawPage(state, documents().single, 0);
}

void BM_FirstPageOfHundred(benchmark::State &state)
{
    drawPage(state, documents().hundred, 0);
}

void BM_FiftiethPageOfHundred(benchmark::State &state)
{
    drawPage(state, documents().hundred, 49);
}

BENCHMARK(BM_FloorOnePageDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPageOfHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiftiethPageOfHundred)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    if (documents().hundred.pageCount() != 100 || documents().single.pageCount() != 1) {
        std::fprintf(stderr, "the documents did not load\n");
        return 1;
    }
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floorTime = reporter.median("BM_FloorOnePageDocument");
    const double firstTime = reporter.median("BM_FirstPageOfHundred");
    const double fiftiethTime = reporter.median("BM_FiftiethPageOfHundred");
    if (floorTime > 0 && firstTime > 0 && fiftiethTime > 0)
        std::printf(
            "PDF page drawn %d px wide, medians of %zu repetitions: page 1 of 100 %.2f ms, page 50 of "
            "100 %.2f ms, page 1 of 1 (floor) %.2f ms; ratios %.2f and %.2f (bound 2.00)\n",
            pageWidth, reporter.repetitions("BM_FiftiethPageOfHundred"), firstTime, fiftiethTime, floorTime,
            firstTime / floorTime, fiftiethTime / floorTime);
    benchmark::Shutdown();
    return 0;
}
