// The filter sheets' options: decoding a reply of 2,000 tags and a masters listing of 500 categories
// (two sub-categories each) through the JSON coding layer, each against parsing the same bytes with
// QJsonDocument alone; and the first layout of 500 chips shown whole (view more on) against 10 chips,
// through the screens, offscreen (of the 500, those of a phone window's height are laid out). The ratio
// lines compare medians of interleaved repetitions.

#include "BenchFigures.h"

#include "api/ReplyEnvelopes.h"
#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"
#include "kit/JSONCoding.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QByteArray tagsReply()
{
    static const QByteArray bytes = [] {
        QJsonArray tags;
        for (int i = 0; i < 2000; ++i)
            tags.append(QJsonObject{{QStringLiteral("id"), i + 1},
                                    {QStringLiteral("tag"), QStringLiteral("topic & skill #%1").arg(i)},
                                    {QStringLiteral("is_subscribed"), i % 3 == 0}});
        return QJsonDocument(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("result"), tags}})
            .toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

QByteArray listingReply()
{
    static const QByteArray bytes = [] {
        QJsonArray categories;
        for (int i = 0; i < 500; ++i) {
            QJsonArray subs;
            for (int j = 0; j < 2; ++j)
                subs.append(QJsonObject{
                    {QStringLiteral("id"), i * 10 + j},
                    {QStringLiteral("category_id"), i + 1},
                    {QStringLiteral("name"), QStringLiteral("Sub %1.%2").arg(i).arg(j)},
                    {QStringLiteral("created_by"), 1},
                    {QStringLiteral("updated_by"), 2},
                    {QStringLiteral("status"), QStringLiteral("active")},
                    {QStringLiteral("created_at"), QStringLiteral("2026-01-05T09:00:00.000000Z")},
                    {QStringLiteral("updated_at"), QStringLiteral("2026-02-01T09:00:00.000000Z")}});
            categories.append(QJsonObject{{QStringLiteral("id"), i + 1},
                                          {QStringLiteral("name"), QStringLiteral("Category %1").arg(i)},
                                          {QStringLiteral("subcategory"), subs}});
        }
        QJsonArray levels;
        for (int i = 0; i < 3; ++i)
            levels.append(QJsonObject{{QStringLiteral("id"), i + 1},
                                      {QStringLiteral("name"), QStringLiteral("L%1").arg(i)}});
        const QJsonObject listing{{QStringLiteral("categories"), categories},
                                  {QStringLiteral("courselevels"), levels}};
        return QJsonDocument(
                   QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("result"), listing}})
            .toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

template <class T> void decode(benchmark::State &state, const QByteArray &bytes, int expected)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    for (auto _ : state) {
        auto result = decoder.decode<SuccessResponse<T>>(bytes);
        if (!result.isSuccess()) {
            state.SkipWithError("the reply did not decode");
            break;
        }
        int count = 0;
        if constexpr (std::is_same_v<T, CategoryAndLevelData>)
            count = int(result.value().result->categories->size());
        else
            count = int(result.value().result->size());
        if (count != expected) {
            state.SkipWithError("the reply decoded to the wrong count");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}

void parse(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
}

void BM_ParseTags(benchmark::State &state)
{
    parse(state, tagsReply());
}
void BM_DecodeTags(benchmark::State &state)
{
    decode<QList<BrowseFilterTagsData>>(state, tagsReply(), 2000);
}
void BM_ParseListing(benchmark::State &state)
{
    parse(state, listingReply());
}
void BM_DecodeListing(benchmark::State &state)
{
    decode<CategoryAndLevelData>(state, listingReply(), 500);
}

QQmlEngine *engine()
{
    static QQmlEngine *shared = [] {
        auto *made = new QQmlEngine;
        made->addImportPath(QStringLiteral("qrc:/"));
        return made;
    }();
    return shared;
}

QVariantList chipTags(int count)
{
    QVariantList tags;
    for (int i = 0; i < count; ++i)
        tags.append(QVariantMap{{QStringLiteral("id"), i + 1},
                                {QStringLiteral("tag"), QStringLiteral("Topic %1").arg(i)},
                                {QStringLiteral("isSelected"), i % 5 == 0}});
    return tags;
}

// The phone window's height: without a view to scroll in, the chips in sight are those of one
// window's height.
constexpr qreal windowHeight = 844;

// Building the chips and laying them out once: every chip when they fit in the window, else those
// in sight (the rest are laid out as the sheet scrolls to them).
void chipsLayout(benchmark::State &state, int count)
{
    QQmlComponent component(engine());
    component.setData("import QtQuick\nimport Velmora\nBrowserFilterTagsCollectionView { width: 390; "
                      "isViewMoreClicked: true }",
                      QUrl(QStringLiteral("qrc:/bench/Chips.qml")));
    const QVariantList tags = chipTags(count);
    for (auto _ : state) {
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{QStringLiteral("tags"), tags}}));
        auto *item = qobject_cast<QQuickItem *>(object.get());
        if (!item) {
            state.SkipWithError(qPrintable(component.errorString()));
            break;
        }
        const int made = item->property("madeChips").toInt();
        const bool inSight = made >= count || item->implicitHeight() >= windowHeight;
        if (item->implicitHeight() <= 0 || !inSight) {
            state.SkipWithError("the chips were not laid out");
            break;
        }
        benchmark::DoNotOptimize(item->implicitHeight());
        // The chips laid out, beside the time.
        state.counters["chips"] = double(made);
    }
}

void BM_TenChips(benchmark::State &state)
{
    chipsLayout(state, 10);
}
void BM_FiveHundredChips(benchmark::State &state)
{
    chipsLayout(state, 500);
}

BENCHMARK(BM_ParseTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenChips)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveHundredChips)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char *what, const char *measured, const char *floor) {
        const double base = reporter.median(floor);
        const double value = reporter.median(measured);
        if (base > 0)
            std::printf("%s, median: %.3f ms; against %.3f ms; ratio %.2f\n", what, value, base,
                        value / base);
    };
    ratio("Decode of 2,000 tags against parsing the bytes alone", "BM_DecodeTags", "BM_ParseTags");
    ratio("Decode of 500 categories against parsing the bytes alone", "BM_DecodeListing", "BM_ParseListing");
    ratio("First layout of 500 chips (view more on) against 10 chips", "BM_FiveHundredChips", "BM_TenChips");
    // Each function's repetitions, and the ratio of the n-th fastest 500-chip layout to the n-th fastest
    // 10-chip one (the repetitions interleave, so these pairs ran under the same load).
    std::printf("\nFirst layout of the chips, %zu interleaved repetitions\n%-58s %9s %9s %9s\n",
                reporter.repetitions("BM_TenChips"), "", "min", "median", "max");
    std::vector<double> ten = reporter.realTimes["BM_TenChips"];
    std::vector<double> many = reporter.realTimes["BM_FiveHundredChips"];
    bench::printSpread("10 chips", ten, "ms");
    bench::printSpread("500 chips (those in a phone window's height made)", many, "ms");
    std::sort(ten.begin(), ten.end());
    std::sort(many.begin(), many.end());
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(ten.size(), many.size()); ++i)
        if (ten[i] > 0)
            ratios.push_back(many[i] / ten[i]);
    bench::printSpread("500 over 10, ranked pairs", ratios, "");
    const double tenChips = reporter.median("BM_TenChips");
    const bool within = bench::verdict(
        "500 chips over 10", tenChips > 0 ? reporter.median("BM_FiveHundredChips") / tenChips : 0.0, 3.0);
    benchmark::Shutdown();
    return within ? 0 : 1;
}
