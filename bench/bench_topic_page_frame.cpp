// From the arrival of a topic's summary reply to the topic page's first frame, in one process,
// offscreen: the reply's bytes are decoded into the summary, the page is made over it and drawn with
// its header showing the topic. A summary of 100 rows of every kind runs side by side with one of 5
// (the floor). Prints the medians, the per-round ratios and the verdict of the ratio of the medians
// against its bound, 3 (exits 1 past it).
//
//   bench_topic_page_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "BenchFigures.h"
#include "ScreenBench.h"
#include "kit/JSONCoding.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// The summary reply of a topic that `rows` rows of every kind carry, as the server writes it.
QByteArray summaryReply(int rows)
{
    QJsonArray courses;
    QJsonArray events;
    QJsonArray snippets;
    QJsonArray paths;
    QJsonArray books;
    for (int i = 0; i < rows; ++i) {
        const QString name = QStringLiteral("Cold chain item %1").arg(i + 1);
        courses.append(QJsonObject{{"id", 9000 + i},
                                   {"name", name},
                                   {"course_type", "self_paced"},
                                   {"credit_score", "2.50"},
                                   {"progress", 0}});
        events.append(QJsonObject{{"id", 600 + i},
                                  {"name", name},
                                  {"type", "online"},
                                  {"date", "2026-03-05"},
                                  {"start_time", "09:00"},
                                  {"end_time", "10:00"},
                                  {"tags", QJsonArray{"cold chain"}}});
        snippets.append(QJsonObject{{"id", 100 + i},
                                    {"description", name},
                                    {"likes_count", i},
                                    {"created_at", "2026-01-12 09:00:00"},
                                    {"tags", QJsonArray{"cold chain"}}});
        paths.append(QJsonObject{{"id", 300 + i}, {"name", name}, {"progress", 0}});
        books.append(QJsonObject{{"id", 500 + i}, {"name", name}});
    }
    const QJsonObject result{{"id", 31},
                             {"tag", "cold chain"},
                             {"is_subscribed", false},
                             {"related_tags", QJsonArray{QJsonObject{{"id", 4}, {"tag", "logistics"}}}},
                             {"course_count", rows},
                             {"courses", courses},
                             {"event_count", rows},
                             {"events", events},
                             {"snippet_count", rows},
                             {"snippets", snippets},
                             {"learning_path_count", rows},
                             {"learning_paths", paths},
                             {"books", books}};
    return QJsonDocument(result).toJson(QJsonDocument::Compact);
}

// Milliseconds from the reply's bytes to the first frame showing the page's header with the topic;
// negative on failure.
double replyToFrame(bench::PhoneWindow &phone, const QByteArray &reply)
{
    QElapsedTimer clock;
    clock.start();
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<TopicLandingData, AnyError> summary = decoder.decode<TopicLandingData>(reply);
    if (summary.isFailure())
        return -1;
    TopicLandingMainContentModel page;
    page.setTagTitle(QStringLiteral("cold chain"));
    page.topicLandingMainViewModel()->handleResult(summary.value());
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("TopicLandingMainContentView.qml"),
                    {{QStringLiteral("page"), QVariant::fromValue(&page)},
                     {QStringLiteral("tagTitle"), page.tagTitle()}});
    if (!item)
        return -1;
    return bench::frameWhen(phone.window, clock, [&] {
        return bench::onScreen(bench::findItem(item.get(), QStringLiteral("subscribeButton")), phone.window);
    });
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    setvbuf(stdout, nullptr, _IONBF, 0);
    const bench::OffscreenRun run(argc, argv);
    // The tabs are other screens: a stand-in each, so that the page asks nothing itself.
    for (TopicLandingSelector tab : allCases(TopicLandingSelector::all))
        ScreenRegistry::shared().registerKind(TopicRoutes::tabKind(tab),
                                              QUrl(QStringLiteral("qrc:/Velmora/TopicTabTourDouble.qml")),
                                              TopicPages::tabArguments(tab));
    bench::PhoneWindow phone;

    const QByteArray large = summaryReply(100);
    const QByteArray small = summaryReply(5);
    const std::optional<bench::SmallAndLarge> medians = bench::interleavedPair(
        rounds, [&] { return replyToFrame(phone, small); }, [&] { return replyToFrame(phone, large); });
    if (!medians)
        return 2;
    std::printf("100 rows of each kind, reply to first frame: %8.2f ms (median of %d)\n", medians->large,
                rounds);
    std::printf("5 rows of each kind, reply to first frame:   %8.2f ms (median of %d)\n", medians->small,
                rounds);
    medians->printRoundRatios("100 rows over 5");
    return bench::verdict("100 rows of each kind over 5, reply to first frame", medians->ratio(), 3.0) ? 0
                                                                                                       : 1;
}
