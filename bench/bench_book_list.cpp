// The book catalogue's page arrival: a reply's bytes decoded through the coding layer and handed to
// BrowseBookViewModel (its pager, de-duplication by id and state) until its rows are in the model. The
// arrival of filtered page 60 of 16 books must stay within 2 times that of page 1; page 1's arrival is
// set against parsing its bytes with QJsonDocument alone. The rounds run interleaved; no test is timed.
//
//   bench_book_list [--benchmark_repetitions=N]

#include "BenchFigures.h"
#include "api/ReplyEnvelopes.h"
#include "book/BrowseBookRecords.h"
#include "book/BrowseBookViewModel.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <vector>

namespace {

constexpr int pageSize = 16;
constexpr int pageCount = 60;

QJsonObject bookRecord(qint64 id)
{
    static const char *const levels[] = {"Beginner", "Intermediate", "Advanced"};
    return QJsonObject{{"id", id},
                       {"name", QStringLiteral("Book %1: calm calls at the front desk").arg(id)},
                       {"description", QStringLiteral("<p>Short chapters on what callers need.</p>")},
                       {"image", QStringLiteral("https://cdn.example.com/books/%1.png").arg(id)},
                       {"category_name", "Customer care"},
                       {"created_at", "2024-03-01T09:00:00.000000Z"},
                       {"updated_at", "2024-03-05T23:30:00.000000Z"},
                       {"is_published", true},
                       {"is_archived", false},
                       {"published_on", "2024-03-01"},
                       {"access_right", id % 5 ? "open" : "restricted"},
                       {"is_available", true},
                       {"new_status", id % 3 == 0},
                       {"book_level", QJsonObject{{"id", id % 3 + 1}, {"name", levels[id % 3]}}},
                       {"image_url", QStringLiteral("https://cdn.example.com/books/%1.png").arg(id)},
                       {"image_url_small", QStringLiteral("https://cdn.example.com/books/%1-s.png").arg(id)}};
}

// Page `page` of the filtered list as the server sends it, the whole envelope.
QByteArray replyBytes(int page)
{
    QJsonArray data;
    const qint64 first = qint64(page - 1) * pageSize + 1;
    for (int i = 0; i < pageSize; ++i)
        data.append(bookRecord(first + i));
    const QJsonObject result{{"current_page", page},
                             {"data", data},
                             {"from", first},
                             {"next_page_url", QJsonValue::Null},
                             {"path", "https://mobile.example.com/api/mobile/browse-books"},
                             {"per_page", pageSize},
                             {"prev_page_url", QJsonValue::Null},
                             {"to", first + pageSize - 1},
                             {"total", pageCount * pageSize}};
    return QJsonDocument(QJsonObject{{"success", true}, {"message", ""}, {"result", result}})
        .toJson(QJsonDocument::Compact);
}

const std::vector<QByteArray> &replies()
{
    static const std::vector<QByteArray> all = [] {
        std::vector<QByteArray> made;
        for (int page = 1; page <= pageCount; ++page)
            made.push_back(replyBytes(page));
        return made;
    }();
    return all;
}

std::optional<BoookResult> decoded(const QByteArray &bytes)
{
    Result<SuccessResponse<BoookResult>, AnyError> reply =
        bench::serverDecoder().decode<SuccessResponse<BoookResult>>(bytes);
    if (!reply.isSuccess() || !reply.value().result)
        return std::nullopt;
    return *reply.value().result;
}

// Each iteration restarts the filtered list and takes it through pages 1 to `target` - 1 (their
// replies decoded beforehand); then only the arrival of page `target` is timed: its bytes decoded and
// its reply handed to the list, until its rows are in the model.
void arrive(benchmark::State &state, int target)
{
    const auto &bytes = replies();
    static const std::vector<BoookResult> ready = [&] {
        std::vector<BoookResult> made;
        for (const QByteArray &page : replies())
            made.push_back(decoded(page).value_or(BoookResult()));
        return made;
    }();
    BrowseBookViewModel model;
    model.setIsfilter(true);
    std::optional<BrowseBookViewModel::PageReply> held;
    int asked = 0;
    model.setPageSource([&](bool, int page, BrowseBookViewModel::PageReply reply) {
        asked = page;
        if (page == target)
            held = std::move(reply);
        else
            reply(Result<BoookResult, ServiceError>::success(ready[std::size_t(page - 1)]), 200);
    });
    for (auto _ : state) {
        held.reset();
        model.fetchBooks();
        while (asked < target)
            model.fetchMoreData();
        if (!held) {
            state.SkipWithError("the page was not asked for");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const std::optional<BoookResult> page = decoded(bytes[std::size_t(target - 1)]);
        (*held)(page ? Result<BoookResult, ServiceError>::success(*page)
                     : Result<BoookResult, ServiceError>::failure(
                           ServiceError::noInternetConnection(AnyError(), QString())),
                200);
        const auto end = std::chrono::steady_clock::now();
        if (model.rowsModel()->rowCount() != target * pageSize) {
            state.SkipWithError("the page's rows are not in the model");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_ArrivePage1(benchmark::State &state)
{
    arrive(state, 1);
}
void BM_ArrivePage60(benchmark::State &state)
{
    arrive(state, pageCount);
}
void BM_ParsePage1(benchmark::State &state)
{
    const QByteArray &bytes = replies().front();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

BENCHMARK(BM_ArrivePage1)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrivePage60)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParsePage1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Console::setSink([](const QString &) {});
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double page1 = reporter.median("BM_ArrivePage1");
    const double page60 = reporter.median("BM_ArrivePage60");
    bench::printMedianRatio(reporter, "Filtered page 60 of 16 books arriving against page 1",
                            "BM_ArrivePage60", "BM_ArrivePage1", "us");
    bench::verdict("Page 60's arrival against page 1's", page1 > 0 ? page60 / page1 : 0, 2.0);
    bench::printMedianRatio(reporter, "Page 1 arriving (decoded and applied) against parsing its bytes alone",
                            "BM_ArrivePage1", "BM_ParsePage1", "us");
    benchmark::Shutdown();
    return 0;
}
