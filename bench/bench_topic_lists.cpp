// The topic lists' replies and appends. Decoding: a 16-row page of each of the five kinds and a page of
// about 1 MB of course rows go through the coding layer, each timed beside QJsonDocument's parse of the
// same bytes, interleaved round by round, medians compared. Appending: 200 pages of 16 events go
// through one list's pager (de-duplicating by id, as the topic lists do), and page 200's append is set
// beside page 2's; it should stay within twice it. Prints the medians and the ratios.
//
//   bench_topic_lists [--rounds N]     N rounds after one warm-up round (default 25, at most 200)

#include "BenchFigures.h"
#include "kit/JSONCoding.h"
#include "topic/TopicRecords.h"
#include "ui/Pager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

QJsonObject courseRow(int id)
{
    return QJsonObject{{"id", id},
                       {"name", QStringLiteral("Design course %1").arg(id)},
                       {"course_type", "self_paced"},
                       {"access_right", "open"},
                       {"is_published", true},
                       {"description", "A course on design."},
                       {"image_url", "https://media.example/c.png"},
                       {"image_url_small", "https://media.example/c-s.png"},
                       {"course_level", "Beginner"},
                       {"course_level_id", 1},
                       {"course_category", "Design"},
                       {"course_category_id", 3},
                       {"is_enrolled", false},
                       {"progress", 0},
                       {"credit_score", "2.50"}};
}

QJsonObject eventRow(int id)
{
    return QJsonObject{{"id", id},
                       {"name", QStringLiteral("Design session %1").arg(id)},
                       {"type", "online"},
                       {"is_mandatory", false},
                       {"date", "2026-04-02"},
                       {"start_time", "09:30"},
                       {"end_time", "10:30"},
                       {"tags", QJsonArray{"design"}},
                       {"can", QJsonObject{{"assign_as_todo", true}, {"view", true}, {"register", true}}}};
}

QJsonObject snippetRow(int id)
{
    return QJsonObject{
        {"id", id},
        {"description", "Sketch before you build"},
        {"created_by", 12},
        {"created_at", "2026-03-01 23:30:00"},
        {"likes_count", 2},
        {"material_details", QJsonObject{{"file_name", "v.mp4"},
                                         {"source", "vimeo"},
                                         {"duration", QJsonObject{{"minutes", 2}, {"seconds", 5}}}}},
        {"materials",
         QJsonArray{QJsonObject{{"order", 1}, {"material_url", "https://media.example/p.png"}}}}};
}

QJsonObject pathRow(int id)
{
    return QJsonObject{{"id", id},
                       {"name", "Designer's path"},
                       {"learning_path_level", QJsonObject{{"id", 1}, {"name", "Beginner"}}},
                       {"category_id", 3},
                       {"items_count", QJsonObject{{"course", 3}, {"activity", 2}}}};
}

QJsonObject bookRow(int id)
{
    return QJsonObject{{"id", id},
                       {"name", "Typography"},
                       {"description", "Type that reads."},
                       {"status", "published"},
                       {"is_available", true},
                       {"image_url", "https://media.example/b.png"},
                       {"book_category_id", 3},
                       {"book_level", QJsonObject{{"id", 1}, {"name", "Beginner"}}},
                       {"book_subcategory", "Print"}};
}

QByteArray page(const std::function<QJsonObject(int)> &row, int rows)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(row(i + 1));
    return QJsonDocument(
               QJsonObject{{"current_page", 1}, {"per_page", rows}, {"total", rows}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

template <class Page> double decodeOnce(const QByteArray &bytes)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    QElapsedTimer clock;
    clock.start();
    const auto decoded = decoder.decode<Page>(bytes);
    const double elapsed = double(clock.nsecsElapsed());
    if (!decoded.isSuccess())
        std::fprintf(stderr, "a bench page did not decode\n");
    return elapsed;
}

double parseOnce(const QByteArray &bytes)
{
    QElapsedTimer clock;
    clock.start();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const double elapsed = double(clock.nsecsElapsed());
    if (document.isNull())
        std::fprintf(stderr, "a bench page did not parse\n");
    return elapsed;
}

template <class Page> void printDecodeRatio(const char *what, const QByteArray &bytes, int rounds)
{
    std::vector<double> decode;
    std::vector<double> parse;
    for (int round = 0; round <= rounds; ++round) {
        const double d = decodeOnce<Page>(bytes);
        const double p = parseOnce(bytes);
        if (round == 0)
            continue; // warm-up
        decode.push_back(d);
        parse.push_back(p);
    }
    const double decodeMedian = bench::median(decode) / 1000;
    const double parseMedian = bench::median(parse) / 1000;
    std::printf("%-22s %8lld bytes: decode %9.1f us, QJsonDocument::fromJson %9.1f us, ratio %.2f\n", what,
                static_cast<long long>(bytes.size()), decodeMedian, parseMedian,
                parseMedian > 0 ? decodeMedian / parseMedian : 0.0);
}

constexpr int appendPageSize = 16;
constexpr int appendPages = 200;

std::vector<double> appendTimes(const std::vector<QList<topic::Event>> &replies)
{
    Pager<topic::Event, qint64> pager(
        {{"rowId", [](const topic::Event &row) { return QVariant(row.id.value_or(0)); }}}, true, nullptr,
        [](const topic::Event &row) { return row.id.value_or(0); });
    PageRequest sent;
    const int state = pager.addState([&sent](const PageRequest &request) { sent = request; });
    std::vector<double> times;
    times.reserve(replies.size());
    QElapsedTimer clock;
    for (const QList<topic::Event> &reply : replies) {
        if (times.empty())
            pager.load(state);
        else
            pager.loadMore(state);
        clock.start();
        pager.accept(sent, reply, qint64(appendPageSize) * appendPages);
        times.push_back(double(clock.nsecsElapsed()));
    }
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = bench::roundsOption(argc, argv, 25);

    printDecodeRatio<CourseLandingData>("courses, 16 rows", page(courseRow, 16), rounds);
    printDecodeRatio<EventLandingData>("events, 16 rows", page(eventRow, 16), rounds);
    printDecodeRatio<SnippetLandingData>("snippets, 16 rows", page(snippetRow, 16), rounds);
    printDecodeRatio<LearningPathLandingData>("learning paths, 16 rows", page(pathRow, 16), rounds);
    printDecodeRatio<TopicLandingBook>("books, 16 rows", page(bookRow, 16), rounds);
    printDecodeRatio<CourseLandingData>("courses, about 1 MB", page(courseRow, 2800), rounds);

    std::vector<QList<topic::Event>> replies;
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    for (int n = 0; n < appendPages; ++n) {
        QList<topic::Event> rows;
        for (int i = 0; i < appendPageSize; ++i) {
            topic::Event event =
                decoder.decode<topic::Event>(QJsonDocument(eventRow(n * appendPageSize + i)).toJson())
                    .value();
            rows.append(event);
        }
        replies.push_back(rows);
    }
    std::vector<double> second;
    std::vector<double> last;
    for (int round = 0; round <= rounds; ++round) {
        const std::vector<double> times = appendTimes(replies);
        if (round == 0)
            continue;
        second.push_back(times.at(1));
        last.push_back(times.at(appendPages - 1));
    }
    const double secondMedian = bench::median(second) / 1000;
    const double lastMedian = bench::median(last) / 1000;
    const double ratio = secondMedian > 0 ? lastMedian / secondMedian : 0.0;
    std::printf("append of page 2:   %8.2f us (median of %d)\n", secondMedian, rounds);
    std::printf("append of page 200: %8.2f us (median of %d)\n", lastMedian, rounds);
    return bench::verdict("Append of page 200 over page 2", ratio, 2.0) ? 0 : 1;
}
