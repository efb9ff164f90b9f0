// The events list's costs: decoding a page of 16 events and a page of about 1 MB through the JSON
// coding layer, each against parsing the same bytes with QJsonDocument alone; and appending filtered
// pages of 16 through EventViewmodel (its pager, de-duplication and state), where the append of
// page 200 must stay within 2 times that of page 2. The rounds run interleaved.
//
//   bench_event_list [--benchmark_repetitions=N]

#include "BenchFigures.h"
#include "api/ReplyEnvelopes.h"
#include "event/EventRecords.h"
#include "event/EventViewmodel.h"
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

constexpr int pageSize = 16;
constexpr int pageCount = 200;

QJsonObject eventRecord(qint64 id)
{
    static const char *const registers[] = {"REGISTERED_USER", "ERR_REGISTRATION_CLOSED",
                                            "ERR_EVENT_UNAVAILABLE"};
    QJsonValue registerValue =
        id % 4 == 0 ? QJsonValue(true) : QJsonValue(QString::fromLatin1(registers[id % 3]));
    return QJsonObject{
        {"id", id},
        {"name", QStringLiteral("Event %1: service stories from the front desk").arg(id)},
        {"type", id % 2 ? "online" : "offline"},
        {"description", QStringLiteral("<p>What to expect, who it is for and how to take part.</p>")},
        {"image_thumb_url", QStringLiteral("https://cdn.example.com/events/%1/thumb.png").arg(id)},
        {"date", "2026-04-02"},
        {"start_time", "09:30"},
        {"end_time", "10:30"},
        {"created_user", "Priya Raman"},
        {"is_registered", id % 5 == 0},
        {"tags", QJsonArray{"webinar", "customer care"}},
        {"is_mandatory", id % 7 == 0},
        {"can", QJsonObject{{"assign_as_todo", true}, {"view", true}, {"register", registerValue}}}};
}

QJsonObject pageObject(qint64 firstId, int rows, qint64 total)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(eventRecord(firstId + i));
    return QJsonObject{{"current_page", 1},
                       {"data", data},
                       {"first_page_url", "https://mobile.example.com/api/mobile/browse-events?page=1"},
                       {"from", 1},
                       {"last_page", 1},
                       {"next_page_url", QJsonValue::Null},
                       {"path", "https://mobile.example.com/api/mobile/browse-events"},
                       {"per_page", rows},
                       {"prev_page_url", QJsonValue::Null},
                       {"to", rows},
                       {"total", total}};
}

QByteArray reply(int rows)
{
    return QJsonDocument(QJsonObject{{"success", true}, {"result", pageObject(1, rows, rows)}})
        .toJson(QJsonDocument::Compact);
}

const QByteArray &smallReply()
{
    static const QByteArray bytes = reply(pageSize);
    return bytes;
}

// About 1 MB: each event is some 650 bytes.
const QByteArray &largeReply()
{
    static const QByteArray bytes = reply(1600);
    return bytes;
}

void decode(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        Result<SuccessResponse<EventResult>, AnyError> page =
            bench::serverDecoder().decode<SuccessResponse<EventResult>>(bytes);
        if (!page.isSuccess() || !page.value().result) {
            state.SkipWithError("the page did not decode");
            break;
        }
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void parse(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeSmallPage(benchmark::State &state)
{
    decode(state, smallReply());
}
void BM_ParseSmallPage(benchmark::State &state)
{
    parse(state, smallReply());
}
void BM_DecodeLargePage(benchmark::State &state)
{
    decode(state, largeReply());
}
void BM_ParseLargePage(benchmark::State &state)
{
    parse(state, largeReply());
}

const std::vector<EventResult> &filteredPages()
{
    static const std::vector<EventResult> all = [] {
        std::vector<EventResult> made;
        for (int page = 0; page < pageCount; ++page) {
            const QByteArray bytes = QJsonDocument(pageObject(qint64(900000) + page * pageSize, pageSize,
                                                              qint64(pageCount) * pageSize))
                                         .toJson(QJsonDocument::Compact);
            made.push_back(bench::serverDecoder().decode<EventResult>(bytes).value());
        }
        return made;
    }();
    return all;
}

// Each iteration reloads the filtered list, takes it through pages 1 to `target` and times only the
// ask for `target` and its append. One view model serves every iteration, as the root's one does.
void appendPage(benchmark::State &state, int target)
{
    const auto &pages = filteredPages();
    EventViewmodel model;
    model.setIsfilter(true);
    model.setSelectedTags({BrowseFilterTagsData{1, QStringLiteral("webinar"), {}, {}}});
    model.setSelectedEventType({QStringLiteral("online")});
    model.setPageSource([&pages](bool, int page, const EventViewmodel::PageReply &answer) {
        answer(Result<EventResult, ServiceError>::success(pages[std::size_t(page - 1)]), 200);
    });
    for (auto _ : state) {
        model.fetchEvents();
        for (int page = 2; page < target; ++page)
            model.fetchMoreFilterEvents();
        const auto start = std::chrono::steady_clock::now();
        model.fetchMoreFilterEvents();
        const auto end = std::chrono::steady_clock::now();
        if (model.eventData().size() != qsizetype(target) * pageSize) {
            state.SkipWithError("the page was not appended");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_AppendFilteredPage2(benchmark::State &state)
{
    appendPage(state, 2);
}
void BM_AppendFilteredPage200(benchmark::State &state)
{
    appendPage(state, pageCount);
}

BENCHMARK(BM_DecodeSmallPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseSmallPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeLargePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLargePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendFilteredPage2)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendFilteredPage200)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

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
        reporter, "A page of 16 events decoded through the coding layer against QJsonDocument::fromJson",
        "BM_DecodeSmallPage", "BM_ParseSmallPage", "us");
    bench::printMedianRatio(
        reporter, "A page of about 1 MB decoded through the coding layer against QJsonDocument::fromJson",
        "BM_DecodeLargePage", "BM_ParseLargePage", "ms");
    bench::printMedianRatio(reporter, "The filtered list's append of page 200 against page 2 (bound 2.00)",
                            "BM_AppendFilteredPage200", "BM_AppendFilteredPage2", "us");
    benchmark::Shutdown();
    return 0;
}
