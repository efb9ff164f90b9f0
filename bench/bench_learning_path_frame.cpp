// From the arrival of a learning path's preview reply to the first frame of the enrolled page's learn
// tab, in one process, offscreen: the reply's bytes are decoded into the path and the tab is built and
// drawn with its cards. A path of 500 items runs side by side with one of 5 items (the floor); the large
// path should stay within three times the small one, since the list makes only the cards in view.
// Prints the medians and their ratio.
//
//   bench_learning_path_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"
#include "kit/JSONCoding.h"
#include "learningpath/LearningPathData.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// The preview record of a path of `count` items, courses and activities in turn, some locked.
QByteArray pathReply(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{
            {"id", 5000 + i},
            {"type", i % 3 == 2 ? "learning_activity" : "course"},
            {"due_date", "2027-03-05"},
            {"is_locked", i > 2},
            {"is_completed", false},
            {"days_to_complete", 3},
            {"course_progress", (i * 7) % 101},
            {"type_details", QJsonObject{{"id", 100 + i},
                                         {"name", QStringLiteral("Item %1 of the starter path").arg(i)},
                                         {"type", "self_paced"}}}});
    return QJsonDocument(QJsonObject{{"id", 51},
                                     {"name", "New starter path"},
                                     {"is_enrolled", true},
                                     {"is_mandatory", true},
                                     {"is_available", true},
                                     {"items", items}})
        .toJson(QJsonDocument::Compact);
}

// Milliseconds from the reply's bytes to the first frame that shows the first card; negative when it
// takes more than 10 s or fails.
double replyToFrame(bench::PhoneWindow &phone, const QByteArray &reply)
{
    QElapsedTimer clock;
    clock.start();
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<LearningPathData, AnyError> path = decoder.decode<LearningPathData>(reply);
    if (path.isFailure())
        return -1;
    LearningPathPreviewDetailViewModel viewModel;
    viewModel.handleResult(path.value());
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("LearningPathLearnItemsView.qml"),
                    {{QStringLiteral("learningPathPreviewDetailVm"), QVariant::fromValue(&viewModel)},
                     {QStringLiteral("learningPathPreviewData"), QVariant::fromValue(path.value())}});
    if (!item)
        return -1;
    return bench::frameWhen(phone.window, clock, [&] {
        QQuickItem *card = bench::findItem(item.get(), QStringLiteral("learnCard0"));
        return card && card->isVisible();
    });
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    // The learn tab loads its path when it appears: nothing leaves the machine.
    const bench::OffscreenRun run(argc, argv);
    bench::PhoneWindow phone;

    const QByteArray large = pathReply(500);
    const QByteArray small = pathReply(5);
    const std::optional<bench::SmallAndLarge> figures = bench::interleavedPair(
        rounds, [&] { return replyToFrame(phone, small); }, [&] { return replyToFrame(phone, large); });
    if (!figures)
        return 2;
    std::printf("500 items, reply to the learn tab's first frame: %8.2f ms (median of %d)\n", figures->large,
                rounds);
    std::printf("5 items, reply to the learn tab's first frame:   %8.2f ms (median of %d)\n", figures->small,
                rounds);
    return bench::verdict("500 items over 5 items", figures->ratio(), 3.0) ? 0 : 1;
}
