// A snippet to-do's page, offscreen, in one process: from the arrival of the snippet's reply to the
// first frame of TodoSnippetDetailsView (its title on screen, and for the large case its first player
// made). A snippet of 12 pictures and 3 videos runs interleaved with a text-only one (the floor); the
// players play nothing (a fake media player) and the pictures go to a port that refuses at once.
// Prints the medians and their ratio.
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
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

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
    bench::PhoneWindow phone;
    const QByteArray textOnly = snippetReply(0, 0);
    const QByteArray media = snippetReply(12, 3);
    const std::optional<bench::SmallAndLarge> medians = bench::interleavedPair(
        rounds, [&] { return replyToFrame(phone, textOnly, false); },
        [&] { return replyToFrame(phone, media, true); });
    if (!medians)
        return 2;
    std::printf("text-only snippet, reply to first frame:          %8.2f ms (median of %d)\n", medians->small,
                rounds);
    std::printf("12 pictures and 3 videos, reply to first frame:   %8.2f ms (median of %d)\n", medians->large,
                rounds);
    return bench::verdict("Frame of 12 pictures and 3 videos over the text alone", medians->ratio(), 3.0) ? 0
                                                                                                          : 1;
}
