// Decoding a paged course-list reply of about 1 MB through the JSON coding layer, against parsing the
// same bytes with QJsonDocument alone. The ratio lines compare medians of interleaved repetitions.
// The typed calls' reply step is measured on the same reply both ways: the body read as JSON first and
// decoded from that, and the body decoded straight from its bytes.

#include "api/ReplyEnvelopes.h"
#include "api/ServiceCalls.h"
#include "kit/JSONCoding.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

enum class BenchStatus { active, archived, draft };
constexpr auto jsonRawValues(BenchStatus)
{
    return std::array{JSONRawValue{BenchStatus::active, "active"},
                      JSONRawValue{BenchStatus::archived, "archived"},
                      JSONRawValue{BenchStatus::draft, "draft"}};
}

struct BenchCategory {
    qint64 id = 0;
    QString name;
    std::optional<QString> slug;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BenchCategory::id), JSONField("name", &BenchCategory::name),
                          JSONField("slug", &BenchCategory::slug)};
    }
};

struct BenchTag {
    qint64 id = 0;
    QString name;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BenchTag::id), JSONField("name", &BenchTag::name)};
    }
};

struct BenchCourse {
    qint64 id = 0;
    QString title;
    QString description;
    std::optional<QString> shortDescription;
    QUrl imageUrl;
    std::optional<QUrl> imageUrlSmall;
    bool isEnrolled = false;
    bool isFeatured = false;
    std::optional<double> rating;
    int durationMinutes = 0;
    int lessonCount = 0;
    BenchStatus status = BenchStatus::draft;
    BenchCategory category;
    QList<BenchTag> tags;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    qint64 structureId = 0;
    std::optional<int> progress;
    QString createdAt;
    QString updatedAt;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BenchCourse::id),
                          JSONField("title", &BenchCourse::title),
                          JSONField("description", &BenchCourse::description),
                          JSONField("shortDescription", &BenchCourse::shortDescription),
                          JSONField("imageUrl", &BenchCourse::imageUrl),
                          JSONField("imageUrlSmall", &BenchCourse::imageUrlSmall),
                          JSONField("isEnrolled", &BenchCourse::isEnrolled),
                          JSONField("isFeatured", &BenchCourse::isFeatured, false),
                          JSONField("rating", &BenchCourse::rating),
                          JSONField("durationMinutes", &BenchCourse::durationMinutes),
                          JSONField("lessonCount", &BenchCourse::lessonCount),
                          JSONField("status", &BenchCourse::status),
                          JSONField("category", &BenchCourse::category),
                          JSONField("tags", &BenchCourse::tags),
                          JSONField("startDate", &BenchCourse::startDate),
                          JSONField("endDate", &BenchCourse::endDate),
                          JSONField("structureId", &BenchCourse::structureId),
                          JSONField("progress", &BenchCourse::progress),
                          JSONField("createdAt", &BenchCourse::createdAt),
                          JSONField("updatedAt", &BenchCourse::updatedAt)};
    }
};

struct CoursePage {
    int currentPage = 0;
    QList<BenchCourse> data;
    std::optional<int> from;
    int lastPage = 0;
    std::optional<QString> nextPageUrl;
    QString path;
    int perPage = 0;
    std::optional<QString> prevPageUrl;
    std::optional<int> to;
    int total = 0;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("currentPage", &CoursePage::currentPage),
                          JSONField("data", &CoursePage::data),
                          JSONField("from", &CoursePage::from),
                          JSONField("lastPage", &CoursePage::lastPage),
                          JSONField("nextPageUrl", &CoursePage::nextPageUrl),
                          JSONField("path", &CoursePage::path),
                          JSONField("perPage", &CoursePage::perPage),
                          JSONField("prevPageUrl", &CoursePage::prevPageUrl),
                          JSONField("to", &CoursePage::to),
                          JSONField("total", &CoursePage::total)};
    }
};

QJsonObject courseItem(int i)
{
    static const char *const words[] = {"learning", "design",  "safety",  "leadership", "data",
                                        "customer", "quality", "finance", "onboarding", "compliance"};
    const auto word = [](int n) { return QString::fromLatin1(words[n % 10]); };
    QJsonArray tags;
    for (int t = 0; t < 3 + i % 3; ++t)
        tags.append(
            QJsonObject{{"id", 500 + (i + t) % 40}, {"name", word(i + t) + QStringLiteral(" skills")}});
    QJsonObject item{
        {"id", qint64(9007199254740000) + i},
        {"title", QStringLiteral("Course %1: %2 and %3 essentials").arg(i).arg(word(i), word(i + 3))},
        {"description",
         QStringLiteral("A practical course about %1 for every team. Learners work through short "
                        "lessons, quizzes and a final assessment, and earn a certificate "
                        "(café, naïve, 学习) on completion.")
             .arg(word(i + 1))},
        {"image_url", QStringLiteral("https://cdn.example.com/courses/%1/cover-large.png").arg(i)},
        {"image_url_small", QStringLiteral("https://cdn.example.com/courses/%1/cover-small.png").arg(i)},
        {"is_enrolled", i % 3 == 0},
        {"duration_minutes", 30 + i % 240},
        {"lesson_count", 4 + i % 20},
        {"status", i % 7 == 0 ? "archived" : "active"},
        {"category", QJsonObject{{"id", i % 12},
                                 {"name", word(i) + QStringLiteral(" and more")},
                                 {"slug", word(i) + QStringLiteral("-and-more")}}},
        {"tags", tags},
        {"structure_id", 70000 + i},
        {"created_at",
         QStringLiteral("2023-04-%1T10:15:30.000000Z").arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
        {"updated_at",
         QStringLiteral("2024-02-%1T08:00:00.000000Z").arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
        // Keys the record does not name, as real replies carry them.
        {"meta_keywords", QStringLiteral("%1, %2, training").arg(word(i), word(i + 5))},
        {"sort_order", i},
    };
    if (i % 2 == 0)
        item.insert(QStringLiteral("short_description"), QStringLiteral("Short: %1").arg(word(i)));
    if (i % 4 != 1)
        item.insert(QStringLiteral("is_featured"), i % 5 == 0);
    item.insert(QStringLiteral("rating"), i % 3 == 1 ? QJsonValue() : QJsonValue(3.5 + (i % 15) / 10.0));
    item.insert(QStringLiteral("start_date"),
                i % 2 ? QJsonValue() : QJsonValue(QStringLiteral("2024-05-01")));
    if (i % 3 == 0)
        item.insert(QStringLiteral("progress"), i % 101);
    return item;
}

const QByteArray &courseListReply()
{
    static const QByteArray reply = [] {
        QJsonArray items;
        QByteArray bytes;
        int count = 0;
        // Grow the page until the reply is about 1 MB.
        for (int batch = 64;; batch = 64) {
            for (int i = 0; i < batch; ++i)
                items.append(courseItem(count++));
            const QJsonObject page{{"current_page", 1},
                                   {"data", items},
                                   {"from", 1},
                                   {"last_page", 12},
                                   {"next_page_url", "https://mobile.example.com/api/mobile/courses?page=2"},
                                   {"path", "https://mobile.example.com/api/mobile/courses"},
                                   {"per_page", count},
                                   {"prev_page_url", QJsonValue()},
                                   {"to", count},
                                   {"total", count * 12}};
            bytes =
                QJsonDocument(QJsonObject{{"success", true}, {"data", page}}).toJson(QJsonDocument::Compact);
            if (bytes.size() >= 1000 * 1000)
                return bytes;
        }
    }();
    return reply;
}

JSONDecoder replyDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

void BM_DecodeThroughLayer(benchmark::State &state)
{
    const QByteArray &reply = courseListReply();
    const JSONDecoder decoder = replyDecoder();
    for (auto _ : state) {
        auto result = decoder.decode<SuccessResponse<CoursePage>>(reply);
        if (result.isFailure() || !result.value().data || result.value().data->data.isEmpty()) {
            state.SkipWithError(qPrintable(result.isFailure() ? result.error().description()
                                                              : QStringLiteral("no courses decoded")));
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void BM_ParseWithQJsonDocument(benchmark::State &state)
{
    const QByteArray &reply = courseListReply();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(reply);
        if (document.isNull()) {
            state.SkipWithError("reply is not JSON");
            break;
        }
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

// The typed walk alone, over a reply parsed once.
void BM_DecodeParsedValue(benchmark::State &state)
{
    const JSONValue parsed = JSONSerialization::jsonObject(courseListReply()).value();
    const JSONDecoder decoder = replyDecoder();
    for (auto _ : state) {
        auto result = decoder.decode<SuccessResponse<CoursePage>>(parsed);
        benchmark::DoNotOptimize(result);
    }
}

// A typed call's reply step, from the delivered reply to the typed answer.
void replyStep(benchmark::State &state, bool readFirst)
{
    HTTPURLResponse response;
    response.statusCode = 200;
    const Delivery unread{courseListReply(), response, AnyError(), std::nullopt, true};
    for (auto _ : state) {
        bool answered = false;
        const Delivery delivery = readFirst ? unread.withJSONRead() : unread;
        ReplyStep::answer<CoursePage>(
            delivery, false, ReplyStep::typedCallRules(ReplyKind::payload),
            [&answered](Result<CoursePage, ServiceError> result, std::optional<int>) {
                answered = result.isSuccess() && !result.value().data.isEmpty();
                benchmark::DoNotOptimize(result);
            });
        if (!answered) {
            state.SkipWithError("the reply step gave no courses");
            break;
        }
    }
}

void BM_ReplyStepReadingJSONFirst(benchmark::State &state)
{
    replyStep(state, true);
}

void BM_ReplyStepFromBytes(benchmark::State &state)
{
    replyStep(state, false);
}

BENCHMARK(BM_DecodeThroughLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyStepReadingJSONFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyStepFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseWithQJsonDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeParsedValue)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps every repetition's times for the ratio lines: the median of the
// interleaved repetitions, so that the noise of a shared machine falls on both sides alike.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> realTimes;
    std::map<std::string, std::vector<double>> cpuTimes;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            realTimes[name].push_back(run.GetAdjustedRealTime());
            cpuTimes[name].push_back(run.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    static double median(std::vector<double> times)
    {
        if (times.empty())
            return 0;
        std::sort(times.begin(), times.end());
        const std::size_t middle = times.size() / 2;
        return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }
};

void printRatio(const char *what, const std::map<std::string, std::vector<double>> &times,
                const char *benchmark = "BM_DecodeThroughLayer",
                const char *label = "decode through the layer")
{
    const auto decode = times.find(benchmark);
    const auto parse = times.find("BM_ParseWithQJsonDocument");
    if (decode == times.end() || parse == times.end())
        return;
    const double decodeTime = RatioReporter::median(decode->second);
    const double parseTime = RatioReporter::median(parse->second);
    if (parseTime > 0)
        std::printf("%s, median of %zu repetitions: %s %.3f ms, "
                    "QJsonDocument::fromJson alone %.3f ms, ratio %.2f\n",
                    what, decode->second.size(), label, decodeTime, parseTime, decodeTime / parseTime);
}

} // namespace

int main(int argc, char **argv)
{
    // Interleaved repetitions unless the command line says otherwise; bounded to a few seconds.
    std::vector<char *> args(argv, argv + argc);
    const auto given = [&](const char *flag) {
        return std::any_of(args.begin() + 1, args.end(),
                           [&](const char *arg) { return std::strncmp(arg, flag, std::strlen(flag)) == 0; });
    };
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=15";
    static char minTime[] = "--benchmark_min_time=0.1";
    if (!given("--benchmark_enable_random_interleaving"))
        args.push_back(interleaving);
    if (!given("--benchmark_repetitions"))
        args.push_back(repetitions);
    if (!given("--benchmark_min_time"))
        args.push_back(minTime);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    std::printf(
        "Reply size: %lld bytes, %lld courses\n", static_cast<long long>(courseListReply().size()),
        static_cast<long long>(
            replyDecoder().decode<SuccessResponse<CoursePage>>(courseListReply()).value().data->data.size()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio("Wall time", reporter.realTimes);
    printRatio("CPU time", reporter.cpuTimes);
    printRatio("Wall time", reporter.realTimes, "BM_ReplyStepReadingJSONFirst",
               "typed reply step, JSON read first");
    printRatio("Wall time", reporter.realTimes, "BM_ReplyStepFromBytes", "typed reply step, from the bytes");
    printRatio("CPU time", reporter.cpuTimes, "BM_ReplyStepReadingJSONFirst",
               "typed reply step, JSON read first");
    printRatio("CPU time", reporter.cpuTimes, "BM_ReplyStepFromBytes", "typed reply step, from the bytes");
    benchmark::Shutdown();
    return 0;
}
