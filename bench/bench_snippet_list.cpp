// The snippet list's reply decoded through the JSON coding layer (snake-case keys, each snippet decoded
// on its own, shared records), against parsing the same bytes with QJsonDocument alone: a page of 16
// snippets with 10 media each, and a page of 1,000 snippets. And the YouTube id rule over 10,000
// addresses against 100: per address the two should cost alike (ratio near 100). Ratios compare
// medians of interleaved repetitions. Each decode road (a plain page, an escaped emoji in every
// snippet, a key named twice in every snippet and in the page) has a bounded row: 1.2 times the parse.

#include "BenchFigures.h"
#include "kit/JSONCoding.h"
#include "snippet/SnippetRecords.h"
#include "snippet/SnippetVideoId.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

QJsonObject snippet(int i, int media)
{
    QJsonArray materials;
    for (int m = 0; m < media; ++m)
        materials.append(QJsonObject{
            {"order", m + 1},
            {"material_type", m % 3 == 0 ? "video" : "image"},
            {"material_url", QStringLiteral("https://cdn.example.com/snippets/%1/%2.png").arg(i).arg(m)},
            {"material_url_thumb",
             QStringLiteral("https://cdn.example.com/snippets/%1/%2-t.png").arg(i).arg(m)},
            {"material_details",
             QJsonObject{{"source", "youtube"},
                         {"thumbnail", "https://i.ytimg.com/vi/dQw4w9WgXcQ/hq.jpg"},
                         {"duration", QJsonObject{{"hours", 0}, {"minutes", 3}, {"seconds", 5}}},
                         {"is_public", true}}}});
    return QJsonObject{
        {"id", 100000 + i},
        {"description", QStringLiteral("<p>Tip %1: ask what happened, what they need today and how they want "
                                       "to hear back (café, naïve, 学习).</p>")
                            .arg(i)},
        {"created_at", "2024-05-31T20:00:00.000Z"},
        {"likes_count", i % 17},
        {"tags", QJsonArray{"Customer care", "Safety", "C++ & R&D"}},
        {"created_user", "Ravi Menon"},
        {"created_user_image_url", "https://cdn.example.com/users/2.png"},
        {"is_current_user_liked_the_post", i % 2 == 0},
        {"created_by_logged_in_user", false},
        {"material_type", "video"},
        {"material_url", "https://www.youtube.com/watch?v=dQw4w9WgXcQ"},
        {"material_details", QJsonObject{{"source", "youtube"}, {"is_public", true}}},
        {"materials", materials},
        {"can", QJsonObject{{"assign_as_todo", true}, {"view", true}}}};
}

QByteArray page(int count, int media)
{
    QJsonArray data;
    for (int i = 0; i < count; ++i)
        data.append(snippet(i, media));
    return QJsonDocument(QJsonObject{{"current_page", 1}, {"data", data}, {"per_page", 16}, {"total", count}})
        .toJson(QJsonDocument::Compact);
}

const QByteArray &smallPage()
{
    static const QByteArray bytes = page(16, 10);
    return bytes;
}

const QByteArray &largePage()
{
    static const QByteArray bytes = page(1000, 1);
    return bytes;
}

// The 1,000 snippets with an emoji, written as its escaped surrogate pair, in every description.
const QByteArray &emojiPage()
{
    static const QByteArray bytes =
        QByteArray(largePage()).replace("to hear back", "to hear back \\ud83d\\ude00");
    return bytes;
}

// The 1,000 snippets with a key named twice in every snippet (the last one holds) and in the page.
const QByteArray &keyTwicePage()
{
    static const QByteArray bytes = [] {
        QByteArray made = QByteArray(largePage()).replace("{\"can\":", "{\"likes_count\":-1,\"can\":");
        made.insert(1, "\"total\":0,");
        return made;
    }();
    return bytes;
}

void decode(benchmark::State &state, const QByteArray &bytes, qsizetype expected)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    for (auto _ : state) {
        const Result<SnippetResult, AnyError> decoded = decoder.decode<SnippetResult>(bytes);
        if (!decoded.isSuccess() || !decoded.value().data || decoded.value().data->size() != expected) {
            state.SkipWithError("the page did not decode");
            break;
        }
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void parse(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeSnippetPage16(benchmark::State &state)
{
    decode(state, smallPage(), 16);
}
void BM_ParseSnippetPage16(benchmark::State &state)
{
    parse(state, smallPage());
}
void BM_DecodeSnippetPage1000(benchmark::State &state)
{
    decode(state, largePage(), 1000);
}
void BM_ParseSnippetPage1000(benchmark::State &state)
{
    parse(state, largePage());
}

void BM_DecodeSnippetEmoji(benchmark::State &state)
{
    decode(state, emojiPage(), 1000);
}
void BM_ParseSnippetEmoji(benchmark::State &state)
{
    parse(state, emojiPage());
}
void BM_DecodeSnippetKeyTwice(benchmark::State &state)
{
    decode(state, keyTwicePage(), 1000);
}
void BM_ParseSnippetKeyTwice(benchmark::State &state)
{
    parse(state, keyTwicePage());
}

QList<QString> addresses(int count)
{
    static const char *const forms[] = {"https://www.youtube.com/watch?v=%1&t=42", "https://youtu.be/%1",
                                        "youtube.com/shorts/%1", "http://www.youtube.com/embed/%1?rel=0",
                                        "https://vimeo.com/%1"};
    QList<QString> made;
    for (int i = 0; i < count; ++i)
        made.append(
            QString::fromLatin1(forms[i % 5]).arg(QStringLiteral("abc%1").arg(i, 8, 10, QLatin1Char('0'))));
    return made;
}

void videoIds(benchmark::State &state, int count)
{
    const QList<QString> all = addresses(count);
    for (auto _ : state) {
        int found = 0;
        for (const QString &address : all)
            found += snippetVideoId(address).has_value() ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}

void BM_VideoId100(benchmark::State &state)
{
    videoIds(state, 100);
}
void BM_VideoId10000(benchmark::State &state)
{
    videoIds(state, 10000);
}

BENCHMARK(BM_DecodeSnippetPage16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseSnippetPage16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeSnippetPage1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSnippetPage1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSnippetEmoji)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSnippetEmoji)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSnippetKeyTwice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSnippetKeyTwice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VideoId100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VideoId10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char *what, const char *slow, const char *floor) {
        const double a = reporter.median(slow);
        const double b = reporter.median(floor);
        if (a > 0 && b > 0)
            std::printf("%s: %s %.3f, %s %.3f, ratio %.2f\n", what, slow, a, floor, b, a / b);
    };
    ratio("16 snippets of 10 media, decode against parse", "BM_DecodeSnippetPage16", "BM_ParseSnippetPage16");
    ratio("1,000 snippets, decode against parse", "BM_DecodeSnippetPage1000", "BM_ParseSnippetPage1000");
    ratio("snippetVideoId, 10,000 addresses against 100 (100 is linear)", "BM_VideoId10000", "BM_VideoId100");
    // Each decode road against the parse of its own bytes: minimum, median and maximum of the
    // repetitions, and the verdict from the ratio of the medians.
    // A road that was not measured (its decode check failed) says so and fails the bench.
    bool within = true;
    const auto bounded = [&](const char *what, const char *row, const char *floor) {
        const auto rowTimes = reporter.realTimes.find(row);
        const auto floorTimes = reporter.realTimes.find(floor);
        if (rowTimes == reporter.realTimes.end() || floorTimes == reporter.realTimes.end() ||
            rowTimes->second.empty() || floorTimes->second.empty()) {
            within &= bench::verdict(what, 0, 1.2);
            return;
        }
        const auto [rowMin, rowMax] = std::minmax_element(rowTimes->second.begin(), rowTimes->second.end());
        const auto [floorMin, floorMax] =
            std::minmax_element(floorTimes->second.begin(), floorTimes->second.end());
        const double medians = bench::median(rowTimes->second) / bench::median(floorTimes->second);
        std::printf(
            "%s, %zu repetitions (min / median / max): decode %.3f / %.3f / %.3f, parse %.3f / %.3f / "
            "%.3f; ratio of the minima / medians / maxima %.2f / %.2f / %.2f (bound 1.20 on the "
            "medians, %s)\n",
            what, rowTimes->second.size(), *rowMin, bench::median(rowTimes->second), *rowMax, *floorMin,
            bench::median(floorTimes->second), *floorMax, *rowMin / *floorMin, medians, *rowMax / *floorMax,
            medians <= 1.2 ? "within" : "above");
        within &= medians <= 1.2;
    };
    bounded("16 snippets of 10 media", "BM_DecodeSnippetPage16", "BM_ParseSnippetPage16");
    bounded("1,000 snippets", "BM_DecodeSnippetPage1000", "BM_ParseSnippetPage1000");
    bounded("1,000 snippets, an escaped emoji in every description", "BM_DecodeSnippetEmoji",
            "BM_ParseSnippetEmoji");
    bounded("1,000 snippets, a key named twice in every snippet and in the page", "BM_DecodeSnippetKeyTwice",
            "BM_ParseSnippetKeyTwice");
    benchmark::Shutdown();
    return within ? 0 : 1;
}
