// The post composer's costs. The post's body for eight 4032 x 3024 photos against JPEG-encoding the
// same photos alone (what the body adds to the encoding, ratio), and the screens' thread's longest
// stall while the body is made off it against an idle turn of its event loop. One link-highlighting
// pass over a 700-character note with 20 links against laying out the same plain text (ratio). The
// post's HTML of 700 characters with 30 links against escaping the same text alone (ratio). Picking the
// eight photos (as JPEG files) until every one is in the strip with its thumbnail, against decoding the
// files with QImageReader alone (ratio), and the screens' thread's longest stall meanwhile against an
// idle turn.

#include "BenchFigures.h"
#include "LinkHighlighter.h"
#include "api/ServiceCalls.h"
#include "snippet/AddSnippetQuery.h"
#include "snippet/ComposerForm.h"
#include "snippet/ComposerLinks.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int photoCount = 8;

// Photo-sized pictures with some structure, so that the encoder has work like a photo's.
const QList<QImage> &photos()
{
    static const QList<QImage> made = [] {
        QList<QImage> list;
        for (int i = 0; i < photoCount; ++i) {
            QImage photo(4032, 3024, QImage::Format_RGB32);
            QPainter painter(&photo);
            QLinearGradient sky(0, 0, 4032, 3024);
            sky.setColorAt(0, QColor::fromHsv((i * 40) % 360, 120, 230));
            sky.setColorAt(1, QColor::fromHsv((i * 40 + 180) % 360, 200, 90));
            painter.fillRect(photo.rect(), sky);
            for (int k = 0; k < 200; ++k)
                painter.fillRect((k * 397 + i * 61) % 3900, (k * 211) % 2900, 120, 90,
                                 QColor::fromHsv((k * 13) % 360, 180, 200));
            list.append(photo);
        }
        return list;
    }();
    return made;
}

AddSnippetQuery query()
{
    return AddSnippetQuery{QStringLiteral("<p>Lashing the containers, step by step</p>"),
                           {QStringLiteral("Safety"), QStringLiteral("Logistics")},
                           {8, 9},
                           QString()};
}

void BM_JpegAlone(benchmark::State &state)
{
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QImage &photo : photos()) {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            photo.save(&buffer, "JPEG", 80);
            bytes += jpeg.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_PostBody(benchmark::State &state)
{
    const AddSnippetQuery form = query();
    for (auto _ : state) {
        const std::optional<URLRequest> request = Service::makeFormURLRequest(
            QStringLiteral("/learning-snippets"), form, HTTPMethod::post(), photos());
        benchmark::DoNotOptimize(request ? request->httpBody->size() : 0);
    }
}

// 700 characters of a note, 20 of its words links.
QString noteWithLinks()
{
    QString text;
    for (int i = 0; text.size() < 700; ++i)
        text += i % 3 == 0 && i / 3 < 20 ? QStringLiteral("https://l%1.example ").arg(i)
                                         : QStringLiteral("lashing ");
    return text.left(700);
}

void BM_LayOutPlainText(benchmark::State &state)
{
    const QString text = noteWithLinks();
    QTextDocument document;
    document.setTextWidth(358);
    for (auto _ : state) {
        document.setPlainText(text);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}

void BM_HighlightPass(benchmark::State &state)
{
    const QString text = noteWithLinks();
    QTextDocument document;
    document.setTextWidth(358);
    document.setPlainText(text);
    (void)document.documentLayout()->documentSize();
    LinkSyntaxHighlighter highlighter(&document);
    for (auto _ : state) {
        highlighter.rehighlight();
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}

// 700 characters of a post, 30 of its words links, with a line break and markup now and then.
QString postWithLinks()
{
    QString text;
    for (int i = 0; text.size() < 700; ++i)
        text += i % 2 == 0 && i / 2 < 30 ? QStringLiteral("l%1.example/x ").arg(i)
                : i % 7 == 1             ? QStringLiteral("<b>&\n")
                                         : QStringLiteral("rope ");
    return text.left(700);
}

void BM_EscapeAlone(benchmark::State &state)
{
    const QString text = postWithLinks();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposerLinks::escaped(text));
}

void BM_ExtractLinks(benchmark::State &state)
{
    const QString text = postWithLinks();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposerLinks::extractLinks(text));
}

// The photos as files a learner picks.
const QStringList &photoFiles()
{
    static QTemporaryDir folder;
    static const QStringList made = [] {
        QStringList files;
        for (int i = 0; i < photoCount; ++i) {
            const QString path = folder.filePath(QStringLiteral("photo%1.jpg").arg(i));
            photos().at(i).save(path, "JPEG", 85);
            files.append(path);
        }
        return files;
    }();
    return made;
}

void BM_DecodeAlone(benchmark::State &state)
{
    for (auto _ : state) {
        qint64 pixels = 0;
        for (const QString &file : photoFiles()) {
            QImageReader reader(file);
            pixels += reader.read().width();
        }
        benchmark::DoNotOptimize(pixels);
    }
}

void BM_PickToStrip(benchmark::State &state)
{
    for (auto _ : state) {
        ComposerForm form;
        form.imagesPicked(photoFiles());
        while (form.images()->count() < photoCount)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        benchmark::DoNotOptimize(form.images()->entries().constLast().thumbnail.width());
    }
}

BENCHMARK(BM_EscapeAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtractLinks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PickToStrip)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_JpegAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PostBody)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LayOutPlainText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HighlightPass)->Unit(benchmark::kMicrosecond);

// The longest gap between turns of the event loop, in milliseconds, while `work` runs until `done`.
template <class Start, class Done> double longestStall(Start start, Done done)
{
    QElapsedTimer clock;
    double longest = 0;
    qint64 last = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, double(now - last) / 1e6);
        last = now;
    });
    clock.start();
    tick.start();
    start();
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    tick.stop();
    return longest;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=5"}))
        return 1;
    (void)photos();
    (void)photoFiles();
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double jpegMs = reporter.median("BM_JpegAlone");
    const double bodyMs = reporter.median("BM_PostBody");
    const double layoutUs = reporter.median("BM_LayOutPlainText");
    const double highlightUs = reporter.median("BM_HighlightPass");
    const double escapeUs = reporter.median("BM_EscapeAlone");
    const double extractUs = reporter.median("BM_ExtractLinks");
    const double decodeMs = reporter.median("BM_DecodeAlone");
    const double pickMs = reporter.median("BM_PickToStrip");
    if (escapeUs > 0 && extractUs > 0)
        std::printf("700 characters, 30 links: the post's HTML %.1f us, escaping alone %.1f us; ratio %.2f\n",
                    extractUs, escapeUs, extractUs / escapeUs);
    if (decodeMs > 0 && pickMs > 0)
        std::printf(
            "%d picked photos to the strip with thumbnails %.1f ms, decoding alone %.1f ms; ratio %.2f\n",
            photoCount, pickMs, decodeMs, pickMs / decodeMs);
    if (jpegMs > 0 && bodyMs > 0)
        std::printf("%d photos of 4032 x 3024: post body %.1f ms, JPEG alone %.1f ms; ratio %.2f\n",
                    photoCount, bodyMs, jpegMs, bodyMs / jpegMs);
    if (layoutUs > 0 && highlightUs > 0)
        std::printf(
            "700 characters, 20 links: one highlighting pass %.1f us, laying out the plain text %.1f us; "
            "ratio %.2f\n",
            highlightUs, layoutUs, highlightUs / layoutUs);

    // The stall: an idle turn of the loop first, then the body made off the thread.
    std::vector<double> idle;
    std::vector<double> building;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer wait;
        idle.push_back(longestStall([&] { wait.start(); }, [&] { return wait.elapsed() > 300; }));
        bool built = false;
        QObject context;
        building.push_back(longestStall(
            [&] {
                Service::makeFormURLRequestOffThread(QStringLiteral("/learning-snippets"), query(), photos(),
                                                     &context,
                                                     [&](std::optional<URLRequest>) { built = true; });
            },
            [&] { return built; }));
    }
    std::printf("screens' thread while the body is made: longest stall %.2f ms; idle loop turn %.2f ms "
                "(medians of %zu rounds)\n",
                bench::median(building), bench::median(idle), building.size());
    std::vector<double> picking;
    for (int round = 0; round < 5; ++round) {
        ComposerForm form;
        picking.push_back(longestStall([&] { form.imagesPicked(photoFiles()); },
                                       [&] { return form.images()->count() == photoCount; }));
    }
    std::printf("screens' thread while %d photos are picked: longest stall %.2f ms; idle loop turn %.2f ms; "
                "ratio %.2f (medians of %zu rounds)\n",
                photoCount, bench::median(picking), bench::median(idle),
                bench::median(idle) > 0 ? bench::median(picking) / bench::median(idle) : 0.0, picking.size());
    benchmark::Shutdown();
    return 0;
}
