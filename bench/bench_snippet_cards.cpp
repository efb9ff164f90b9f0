// The Browse snippets list's first frame after a page reply, offscreen through the real list and its
// cards: from the reply's bytes (decoded here, as the reply step decodes them) to the first frame that
// shows the first card, and for the media pages its pictures or its player made. A page of 16
// snippets with text alone, one with four pictures in each, and one with an uploaded video in each
// (the players play nothing: a fake media player; the pictures go to a port that refuses at once). In
// the same rounds runs the floor every screen's first frame is held against: first_frame_floor, an
// empty Qt Quick window started as a program of its own. And the memory a card takes: the heap in
// use from just before a one-snippet page's reply to its first frame, for a snippet with three videos
// against one with text alone.
//
// Bounds, set before measuring (the issue names none): pictures and a video each within 3 times the
// text alone; the text alone within 1 times the empty program; the three-video card within 4 times the
// text-only card's memory (three players, each about a card's worth). Prints the minimum, median and
// maximum of each, each verdict from the ratio of the medians, and exits 1 past a bound.
//
//   bench_snippet_cards [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"
#include "media/FakeMediaPlayer.h"
#include "snippet/SnippetRecords.h"
#include "snippet/SnippetViewModel.h"
#include "viewers/VideoPlayerCustomViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr int pageRows = 16;
constexpr double mediaBound = 3.0;
constexpr double floorBound = 1.0;
constexpr double memoryBound = 4.0;

enum class Media { text, pictures, video, threeVideos };

QJsonObject snippet(int i, Media media)
{
    QJsonArray materials;
    const auto picture = [&](int m) {
        materials.append(QJsonObject{
            {"order", m + 1},
            {"material_type", "image"},
            {"material_url", QStringLiteral("https://127.0.0.1:9/snippets/%1/%2.png").arg(i).arg(m)}});
    };
    const auto video = [&](int m) {
        materials.append(QJsonObject{
            {"order", m + 1},
            {"material_type", "video"},
            {"material_url", QStringLiteral("https://127.0.0.1:9/storage/%1-%2.mp4").arg(i).arg(m)},
            {"material_details",
             QJsonObject{{"source", "upload"}, {"file_name", QStringLiteral("clip-%1.mp4").arg(m)}}}});
    };
    if (media == Media::pictures)
        for (int m = 0; m < 4; ++m)
            picture(m);
    if (media == Media::video)
        video(0);
    if (media == Media::threeVideos)
        for (int m = 0; m < 3; ++m)
            video(m);
    QJsonObject row{
        {"id", 100000 + i},
        {"description",
         QStringLiteral("<p>Tip %1: ask what happened, what they need today and how they want to hear "
                        "back.</p>")
             .arg(i)},
        {"created_at", "2026-05-31T20:00:00.000Z"},
        {"likes_count", i % 17},
        {"tags", QJsonArray{"Customer care", "Safety"}},
        {"created_user", "Ravi Menon"},
        {"is_current_user_liked_the_post", i % 2 == 0},
        {"can", QJsonObject{{"assign_as_todo", true}, {"view", true}}}};
    if (!materials.isEmpty())
        row.insert("materials", materials);
    return row;
}

QByteArray pageReply(int rows, Media media)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(snippet(i, media));
    return QJsonDocument(QJsonObject{{"current_page", 1},
                                     {"data", data},
                                     {"last_page", 1},
                                     {"per_page", pageRows},
                                     {"total", rows}})
        .toJson(QJsonDocument::Compact);
}

// The heap in use, in bytes.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// The Browse snippets list in a phone-sized offscreen window, over a list whose pages the bench
// answers.
struct Scene {
    bench::PhoneWindow phone;
    SnippetViewModel snippets;
    SnippetViewModel::PageReply pending;
    std::unique_ptr<QQuickItem> list;

    bool make()
    {
        snippets.setPageSource(
            [this](bool, int, SnippetViewModel::PageReply reply) { pending = std::move(reply); });
        list = phone.place(QStringLiteral("SnippetScrollView.qml"),
                           {{QStringLiteral("snippetVm"), QVariant::fromValue(&snippets)}});
        return bool(list);
    }

    // The list starts again: its cards go and page 1 is asked for.
    bool restart()
    {
        pending = nullptr;
        snippets.refreshStraight();
        const bool asked = bench::waitFor([&] { return bool(pending); }, 10000) && phone.nextFrame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return asked;
    }

    bool firstCardShown(Media media) const
    {
        QQuickItem *card = bench::findItem(list.get(), QStringLiteral("snippetCard0"));
        if (!bench::onScreen(card, phone.window))
            return false;
        if (media == Media::pictures)
            return bench::findItem(card, QStringLiteral("snippetPictures")) != nullptr;
        if (media == Media::video || media == Media::threeVideos)
            return bench::findItem(card, QStringLiteral("snippetPlayer0")) != nullptr;
        return true;
    }

    // Hands the page over and waits for the frame that shows its first card: the milliseconds, and
    // the heap it took meanwhile; negative milliseconds when it failed.
    std::pair<double, double> replyToFirstFrame(const QByteArray &bytes, Media media)
    {
        if (!restart())
            return {-1, 0};
        const double heapBefore = heapInUse();
        QElapsedTimer clock;
        clock.start();
        auto decoded = bench::serverDecoder().decode<SnippetResult>(bytes);
        if (decoded.isFailure())
            return {-1, 0};
        const SnippetViewModel::PageReply answer = std::move(pending);
        answer(Result<SnippetResult, ServiceError>::success(decoded.value()), 200);
        const double ms = bench::frameWhen(phone.window, clock, [&] { return firstCardShown(media); });
        return {ms, heapInUse() - heapBefore};
    }
};

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    // The cards' players: a fake media player that plays nothing.
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(12000); });
    VideoPlayerCustomViewModel::setSignInCheck([] { return true; });
    QTemporaryDir folder;
    Scene scene;
    if (!folder.isValid() || !scene.make()) {
        std::fprintf(stderr, "bench_snippet_cards: the list could not be made\n");
        return 2;
    }
    const QByteArray textPage = pageReply(pageRows, Media::text);
    const QByteArray picturePage = pageReply(pageRows, Media::pictures);
    const QByteArray videoPage = pageReply(pageRows, Media::video);
    const QByteArray oneText = pageReply(1, Media::text);
    const QByteArray oneThreeVideos = pageReply(1, Media::threeVideos);

    std::vector<double> floorTimes, textTimes, pictureTimes, videoTimes, textCardBytes, videoCardBytes;
    std::vector<double> pictureRatios, videoRatios, floorRatios, memoryRatios;
    for (int round = 0; round <= rounds; ++round) {
        const double floorMs = bench::floorFirstFrame(QStringLiteral(FIRST_FRAME_FLOOR_BINARY), folder);
        const double textMs = scene.replyToFirstFrame(textPage, Media::text).first;
        const double pictureMs = scene.replyToFirstFrame(picturePage, Media::pictures).first;
        const double videoMs = scene.replyToFirstFrame(videoPage, Media::video).first;
        const auto [oneTextMs, textBytes] = scene.replyToFirstFrame(oneText, Media::text);
        const auto [oneVideosMs, videoBytes] = scene.replyToFirstFrame(oneThreeVideos, Media::threeVideos);
        if (floorMs <= 0 || textMs < 0 || pictureMs < 0 || videoMs < 0 || oneTextMs < 0 || oneVideosMs < 0) {
            std::fprintf(stderr, "bench_snippet_cards: round %d: %s\n", round,
                         floorMs <= 0 ? "first_frame_floor failed" : "no frame showed the first card");
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        floorTimes.push_back(floorMs);
        textTimes.push_back(textMs);
        pictureTimes.push_back(pictureMs);
        videoTimes.push_back(videoMs);
        textCardBytes.push_back(textBytes);
        videoCardBytes.push_back(videoBytes);
        pictureRatios.push_back(textMs > 0 ? pictureMs / textMs : 0.0);
        videoRatios.push_back(textMs > 0 ? videoMs / textMs : 0.0);
        floorRatios.push_back(textMs / floorMs);
        memoryRatios.push_back(textBytes > 0 ? videoBytes / textBytes : 0.0);
    }
    const auto line = [](const char *what, const std::vector<double> &values, const char *unit,
                         double scale) { bench::printSpread(what, values, unit, scale); };
    bench::printSpreadHeading("The Browse snippets list offscreen", rounds);
    line("first_frame_floor: start to its first frame", floorTimes, "ms", 1);
    line("16 snippets, text alone: reply to first frame", textTimes, "ms", 1);
    line("16 snippets, four pictures each: reply to first frame", pictureTimes, "ms", 1);
    line("16 snippets, a video each: reply to first frame", videoTimes, "ms", 1);
    line("a text-only card: heap taken", textCardBytes, "KB", 1024);
    line("a three-video card: heap taken", videoCardBytes, "KB", 1024);
    line("per round: pictures over the text alone", pictureRatios, "", 1);
    line("per round: a video over the text alone", videoRatios, "", 1);
    line("per round: the text alone over first_frame_floor", floorRatios, "", 1);
    line("per round: a three-video card's heap over a text-only card's", memoryRatios, "", 1);
    const double text = bench::median(textTimes);
    const double textHeap = bench::median(textCardBytes);
    const bool pictures = bench::verdict("First frame, pictures over the text alone",
                                         bench::median(pictureTimes) / text, mediaBound);
    const bool video = bench::verdict("First frame, a video over the text alone",
                                      bench::median(videoTimes) / text, mediaBound);
    const bool floor = bench::verdict("First frame of the text alone over first_frame_floor",
                                      text / bench::median(floorTimes), floorBound);
    const bool memory =
        bench::verdict("Heap of a three-video card over a text-only card",
                       textHeap > 0 ? bench::median(videoCardBytes) / textHeap : 0.0, memoryBound);
    return pictures && video && floor && memory ? 0 : 1;
}
