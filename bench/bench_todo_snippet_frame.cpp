// A snippet to-do's page, offscreen, in one process: from the arrival of the snippet's reply to the
// first frame of TodoSnippetDetailsView (its title on screen, and for the large case its first player
// made). A snippet of 12 pictures and 3 videos runs interleaved with a text-only one; the players play
// nothing (a fake media player) and the pictures go to a port that refuses at once. In the same rounds
// runs the floor every screen's first frame is held against: first_frame_floor, an empty Qt Quick window
// started as a program of its own, from its start to its first frame. Two bounds: the large snippet
// within 3 times the text-only one, and the text-only one within 1 times the empty program (a page of
// text costs no more than a window that shows nothing). Prints the minimum, median and maximum of each,
// each verdict from the ratio of the medians, and exits 1 past a bound.
//
//   bench_todo_snippet_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"
#include "kit/JSONCoding.h"
#include "media/FakeMediaPlayer.h"
#include "snippet/UniversalSnippetViewModel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoSnippetDetailModel.h"
#include "viewers/VideoPlayerCustomViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr double mediaBound = 3.0;
constexpr double floorBound = 1.0;

// The snippet's details reply with `pictures` pictures and `videos` uploaded videos.
QByteArray snippetReply(int pictures, int videos)
{
    QJsonArray materials;
    int order = 1;
    for (int i = 0; i < pictures; ++i)
        materials.append(
            QJsonObject{{QStringLiteral("order"), order++},
                        {QStringLiteral("material_type"), QStringLiteral("image")},
                        {QStringLiteral("material_url"),
                         QStringLiteral("https://127.0.0.1:9/media/pictures/strip-%1.png").arg(i)}});
    for (int i = 0; i < videos; ++i)
        materials.append(
            QJsonObject{{QStringLiteral("order"), order++},
                        {QStringLiteral("material_type"), QStringLiteral("video")},
                        {QStringLiteral("material_url"),
                         QStringLiteral("https://127.0.0.1:9/storage/clip-%1.mp4").arg(i)},
                        {QStringLiteral("material_details"),
                         QJsonObject{{QStringLiteral("source"), QStringLiteral("upload")},
                                     {QStringLiteral("file_name"), QStringLiteral("clip-%1.mp4").arg(i)}}}});
    QJsonObject snippet{
        {QStringLiteral("id"), 163},
        {QStringLiteral("description"), QStringLiteral("<p>Two short clips of a good hand-over.</p>")},
        {QStringLiteral("created_at"), QStringLiteral("2026-03-04T09:30:00.000Z")},
        {QStringLiteral("created_by"), QStringLiteral("Priya Raman")},
        {QStringLiteral("likes_count"), 4},
        {QStringLiteral("is_current_user_liked_the_post"), false},
        {QStringLiteral("tags"), QJsonArray{QStringLiteral("Customer care")}}};
    if (!materials.isEmpty())
        snippet.insert(QStringLiteral("materials"), materials);
    return QJsonDocument(snippet).toJson(QJsonDocument::Compact);
}

// Milliseconds from the reply's bytes to the page's first frame; negative when it takes more than 10 s
// or fails.
double replyToFrame(bench::PhoneWindow &phone, const QByteArray &bytes, bool withPlayers)
{
    QElapsedTimer clock;
    clock.start();
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<UniversalSnippetData, AnyError> decoded = decoder.decode<UniversalSnippetData>(bytes);
    if (decoded.isFailure())
        return -1;
    TodoSnippetDetailModel screen;
    screen.snippetLoader()->handleResult(std::make_shared<UniversalSnippetData>(decoded.value()));
    TodoDetailsData details;
    details.id = 1027;
    details.title = QStringLiteral("Watch: two hand-over clips");
    details.snippetId = 163;
    details.isCompleted = false;
    screen.todoDetailVm()->handleResult(details);
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("TodoSnippetDetailsView.qml"),
                    {{QStringLiteral("screen"), QVariant::fromValue(&screen)}});
    if (!item)
        return -1;
    return bench::frameWhen(phone.window, clock, [&] {
        return bench::onScreen(bench::findItem(item.get(), QStringLiteral("todoSnippetTitle")),
                               phone.window) &&
               (!withPlayers || bench::findItem(item.get(), QStringLiteral("snippetPlayer0")) != nullptr);
    });
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    // The description is a web view: the web engine starts before the application object.
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(12000); });
    VideoPlayerCustomViewModel::setSignInCheck([] { return true; });
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;
    bench::PhoneWindow phone;
    const QByteArray textOnly = snippetReply(0, 0);
    const QByteArray media = snippetReply(12, 3);
    std::vector<double> floorTimes;
    std::vector<double> textTimes;
    std::vector<double> mediaTimes;
    std::vector<double> mediaRatios;
    std::vector<double> floorRatios;
    for (int round = 0; round <= rounds; ++round) {
        const double floorMs = bench::floorFirstFrame(QStringLiteral(FIRST_FRAME_FLOOR_BINARY), folder);
        const double textMs = replyToFrame(phone, textOnly, false);
        const double mediaMs = replyToFrame(phone, media, true);
        if (floorMs <= 0 || textMs < 0 || mediaMs < 0) {
            std::fprintf(stderr, "bench_todo_snippet_frame: round %d: %s\n", round,
                         floorMs <= 0 ? "first_frame_floor failed" : "no frame showed the page");
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        floorTimes.push_back(floorMs);
        textTimes.push_back(textMs);
        mediaTimes.push_back(mediaMs);
        mediaRatios.push_back(textMs > 0 ? mediaMs / textMs : 0.0);
        floorRatios.push_back(textMs / floorMs);
    }
    const auto line = [](const char *what, const std::vector<double> &values, const char *unit) {
        bench::printSpread(what, values, unit);
    };
    bench::printSpreadHeading("A snippet to-do's page offscreen", rounds);
    line("first_frame_floor: start to its first frame", floorTimes, "ms");
    line("text-only snippet: reply to first frame", textTimes, "ms");
    line("12 pictures and 3 videos: reply to first frame", mediaTimes, "ms");
    line("per round: 12 pictures and 3 videos over the text alone", mediaRatios, "");
    line("per round: the text alone over first_frame_floor", floorRatios, "");
    const double textMedian = bench::median(textTimes);
    const bool mediaWithin =
        bench::verdict("Frame of 12 pictures and 3 videos over the text alone",
                       textMedian > 0 ? bench::median(mediaTimes) / textMedian : 0.0, mediaBound);
    const bool floorWithin = bench::verdict("Frame of the text alone over first_frame_floor",
                                            textMedian / bench::median(floorTimes), floorBound);
    return mediaWithin && floorWithin ? 0 : 1;
}
