#include "api/ServiceError.h"
#include "base/TourRegistry.h"
#include "home/HomeFeedRecords.h"
#include "kit/JSONCoding.h"
#include "media/FakeMediaPlayer.h"
#include "media/VimeoPageBridge.h"
#include "snippet/SnippetViewModel.h"
#include "snippet/UniversalSnippetViewModel.h"
#include "state/AppState.h"
#include "viewers/FakeYTPlayer.h"
#include "viewers/HomeVideoPlayerCustomViewModel.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "snippet/HelpfulState.h"

namespace {
// An address on the demo server's API host.
QString demoAddress(const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        url.setPort(*port);
    url.setPath(path);
    return url.toString();
}

// A snippet's media item as the server sends it.
QVariantMap item(const QString &source, const QString &url, const QJsonObject &details = {})
{
    QJsonObject material{{QStringLiteral("order"), 1},
                         {QStringLiteral("material_type"), QStringLiteral("video")}};
    if (!url.isEmpty())
        material.insert(QStringLiteral("material_url"), url);
    QJsonObject withSource = details;
    if (!source.isEmpty())
        withSource.insert(QStringLiteral("source"), source);
    material.insert(QStringLiteral("material_details"), withSource);
    return material.toVariantMap();
}

QJsonObject duration(int hours, int minutes, int seconds)
{
    return {{QStringLiteral("hours"), hours},
            {QStringLiteral("minutes"), minutes},
            {QStringLiteral("seconds"), seconds}};
}

// The file player's picture plays nothing: a fake player of `durationMs`, shown as if a learner were
// signed in (the stored session is not touched); `failing` makes its stream fail. The app's player and
// the stored session's answer come back with the picture.
void standIn(TourScene &scene, int durationMs, bool failing = false)
{
    MediaPlayer::setFactory([durationMs, failing] {
        auto fake = std::make_unique<FakeMediaPlayer>(durationMs);
        fake->setStreamsFail(failing);
        return fake;
    });
    VideoPlayerCustomViewModel::setSignInCheck([] { return true; });
    QObject::connect(scene.owner(), &QObject::destroyed, [] {
        MediaPlayer::setFactory({});
        VideoPlayerCustomViewModel::setSignInCheck({});
    });
}

// The learner pressed play once the screen is up (the player never starts by itself).
void pressPlay(TourScene &scene)
{
    QTimer::singleShot(0, scene.owner(), [] {
        // The screen's items hang below its window; the player's model is one of their objects.
        for (QWindow *window : QGuiApplication::topLevelWindows())
            for (auto *vm : window->findChildren<HomeVideoPlayerCustomViewModel *>())
                if (!vm->isplaying())
                    vm->playPause();
    });
}

TourStep::Prepare chooser(QVariantMap material)
{
    return [material](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties.insert(QStringLiteral("material"), material);
        ready(QString());
    };
}

// The file player alone at `startAt` of `durationSeconds` (declared), its bar as given.
TourStep::Prepare filePlayer(int startAt, int durationSeconds, bool bar, bool playing)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        standIn(scene, durationSeconds * 1000);
        const QString lesson = demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4"));
        scene.properties.insert(QStringLiteral("url"), lesson);
        scene.properties.insert(QStringLiteral("videoURL"), lesson);
        scene.properties.insert(QStringLiteral("startAt"), startAt);
        scene.properties.insert(QStringLiteral("totalDuration"), durationSeconds);
        scene.properties.insert(QStringLiteral("showControlsBar"), bar);
        if (playing)
            pressPlay(scene);
        ready(QString());
    };
}
template <class T> std::optional<T> decodedReply(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<T, AnyError> result = decoder.decode<T>(json);
    if (!result.isSuccess())
        return std::nullopt;
    return result.value();
}

// The cards' sample posts, by what they show. The pictures and the uploaded video are on the demo
// server; the video plays on the fake player.
QByteArray samplePost(const QString &shape, qint64 id, bool liked, int likes)
{
    const QByteArray picture1 = demoAddress(QStringLiteral("/media/pictures/strip-1.png")).toUtf8();
    const QByteArray picture2 = demoAddress(QStringLiteral("/media/pictures/strip-2.png")).toUtf8();
    const QByteArray video = demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4")).toUtf8();
    QByteArray materials = "[]";
    QByteArray tags = "[]";
    if (shape == QLatin1String("images"))
        materials = R"([{"order": 1, "material_type": "image", "material_url": ")" + picture1 +
                    R"("}, {"order": 2, "material_type": "image", "material_url": ")" + picture2 + R"("}])";
    else if (shape == QLatin1String("video"))
        materials =
            R"([{"order": 1, "material_type": "video", "material_url": ")" + video +
            R"(", "material_details": {"source": "upload", "duration": {"hours": 0, "minutes": 3, "seconds": 0}}}])";
    else if (shape == QLatin1String("tags"))
        tags = R"(["Customer care", "Logistics", "Safety"])";
    return R"({"id": )" + QByteArray::number(id) +
           R"(, "created_user": "Ana Lindqvist", "created_by": "Ana Lindqvist", "created_user_name": "Ana Lindqvist",
              "created_at": "2026-03-05T09:30:00.000Z", "description": "<p>Seal numbers, temperature log, open exceptions. <a href=\"https://example.com\">Checklist</a></p>",
              "likes_count": )" +
           QByteArray::number(likes) + R"(, "is_current_user_liked_the_post": )" +
           (liked ? "true" : "false") + R"(, "tags": )" + tags + R"(, "materials": )" + materials + "}";
}

const QStringList postTexts{
    QStringLiteral("Ana Lindqvist"), QStringLiteral("Seal numbers, temperature log, open exceptions."),
    QStringLiteral("Checklist"),     QStringLiteral("Customer care"),
    QStringLiteral("Logistics"),     QStringLiteral("Safety")};

QString helpfulTextOf(bool liked, int likes)
{
    return HelpfulState(liked, likes).countText();
}

// The browse card over one sample post.
TourStep::Prepare browseCard(const QString &shape, bool liked, int likes)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        const std::optional<SnippetData> post =
            decodedReply<SnippetData>(samplePost(shape, 301, liked, likes));
        if (!post) {
            ready(QStringLiteral("the tour's snippet does not decode"));
            return;
        }
        if (shape == QLatin1String("video"))
            standIn(scene, 180000);
        scene.properties = {
            {QStringLiteral("snippet"), QVariant::fromValue(std::make_shared<SnippetData>(*post))},
            {QStringLiteral("liked"), liked},
            {QStringLiteral("helpfulText"), helpfulTextOf(liked, likes)}};
        ready(QString());
    };
}

// A feed card (home or recommended) over one feed item around a sample post.
TourStep::Prepare feedSnippetCard(const QString &shape, bool liked, int likes, const QByteArray &around,
                                  const QByteArray &subtype)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        QByteArray post = samplePost(shape, 302, liked, likes);
        if (!subtype.isEmpty())
            post.insert(1, R"("recommendation_subtype": ")" + subtype + R"(", )");
        if (shape == QLatin1String("video"))
            post.replace("\"materials\"",
                         "\"material_type\": \"video\", \"material_url\": \"" +
                             demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4")).toUtf8() +
                             "\", \"materials\"");
        const std::optional<FeedData> item = decodedReply<FeedData>(
            "{" + around + R"("updated_at": "2026-03-06T09:30:00.000Z", "data": )" + post + "}");
        if (!item) {
            ready(QStringLiteral("the tour's feed item does not decode"));
            return;
        }
        if (shape == QLatin1String("video"))
            standIn(scene, 180000);
        scene.properties = {{QStringLiteral("feedSnippet"), QVariant::fromValue(*item)},
                            {QStringLiteral("liked"), liked},
                            {QStringLiteral("helpfulText"), helpfulTextOf(liked, likes)}};
        ready(QString());
    };
}

enum class ListState { loading, filled, empty, failed };

// The Browse snippets page over a list whose pages come from the tour.
TourStep::Prepare browsePage(ListState state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *list = new SnippetViewModel(scene.owner());
        list->setPageSource([state](bool, int, SnippetViewModel::PageReply reply) {
            using PageResult = Result<SnippetResult, ServiceError>;
            switch (state) {
            case ListState::loading:
                return;
            case ListState::failed:
                reply(PageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
                return;
            case ListState::empty:
            case ListState::filled:
                break;
            }
            QByteArray rows;
            if (state == ListState::filled)
                rows = samplePost(QStringLiteral("tags"), 311, false, 3) + "," +
                       samplePost(QStringLiteral("text"), 312, true, 1) + "," +
                       samplePost(QStringLiteral("text"), 313, false, 0);
            const std::optional<SnippetResult> page =
                decodedReply<SnippetResult>(R"({"current_page": 1, "data": [)" + rows + R"(], "total": )" +
                                            QByteArray(state == ListState::filled ? "3" : "0") + "}");
            reply(page ? PageResult::success(*page)
                       : PageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                  200);
        });
        scene.properties = {{QStringLiteral("snippetVm"), QVariant::fromValue(list)}};
        ready(QString());
    };
}

enum class LinkState { loading, shown, deleted, blank, failed };

// The snippet a link opens, its loader answered by the tour.
TourStep::Prepare linkScreen(LinkState state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *loader = new UniversalSnippetViewModel(scene.owner());
        switch (state) {
        case LinkState::loading:
            break;
        case LinkState::shown: {
            const std::optional<UniversalSnippetData> post =
                decodedReply<UniversalSnippetData>(samplePost(QStringLiteral("tags"), 321, true, 4));
            if (!post) {
                ready(QStringLiteral("the tour's snippet does not decode"));
                return;
            }
            loader->handleResult(std::make_shared<UniversalSnippetData>(*post));
            break;
        }
        case LinkState::deleted:
            loader->handleFailure(ServiceError::serverError(AnyError(), QStringLiteral("Not found")), 404);
            break;
        case LinkState::blank:
            loader->handleFailure(ServiceError::serverError(AnyError(), QStringLiteral("Bad request")), 400);
            break;
        case LinkState::failed:
            loader->handleFailure(ServiceError::noInternetConnection(AnyError(), QString()), std::nullopt);
            break;
        }
        scene.properties = {{QStringLiteral("snippetId"), 321},
                            {QStringLiteral("universalSnippetVM"), QVariant::fromValue(loader)},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}
} // namespace

// The snippet video players: the area each source gets (the players on their doubles), the message,
// the empty area, and the snippet's file player with its bar.
void addSnippetTourSteps(TourRegistry &registry)
{
    registry.add(
        {QStringLiteral("snippet-video-youtube.png"), QStringLiteral("SnippetVideoPlayerView"),
         QStringLiteral("A snippet's YouTube video, through the player's double"), QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             auto *player = new FakeYTPlayer(scene.owner());
             player->setAutoDuration(125);
             scene.properties.insert(QStringLiteral("youTubePlayer"), QVariant::fromValue(player));
             scene.properties.insert(QStringLiteral("material"),
                                     item(QStringLiteral("youtube"),
                                          QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ")));
             ready(QString());
         }});
    registry.add({QStringLiteral("snippet-video-file-link.png"), QStringLiteral("SnippetVideoPlayerView"),
                  QStringLiteral("A video-service file link in the snippet's file player, its bar shown"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      standIn(scene, 125000);
                      scene.properties.insert(QStringLiteral("showControlsBar"), true);
                      scene.properties.insert(
                          QStringLiteral("material"),
                          item(QStringLiteral("vimeo"), QStringLiteral("https://vimeo.com/76979871"),
                               {{QStringLiteral("vimeo_file_link"),
                                 demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4"))},
                                {QStringLiteral("duration"), duration(0, 2, 5)}}));
                      ready(QString());
                  }});
    registry.add({QStringLiteral("snippet-video-upload.png"), QStringLiteral("SnippetVideoPlayerView"),
                  QStringLiteral("An uploaded snippet video in the file player, paused at the start"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      standIn(scene, 180000);
                      scene.properties.insert(QStringLiteral("showControlsBar"), true);
                      scene.properties.insert(
                          QStringLiteral("material"),
                          item(QStringLiteral("upload"),
                               demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4")),
                               {{QStringLiteral("duration"), duration(0, 3, 0)}}));
                      ready(QString());
                  }});
    registry.add(
        {QStringLiteral("snippet-video-vimeo-page.png"), QStringLiteral("SnippetVideoPlayerView"),
         QStringLiteral("A video-service item with only its embed address: the public page"),
         QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             scene.properties.insert(QStringLiteral("vimeoPlayerAdapter"),
                                     int(VimeoPageBridge::PlayerAdapter::Html5Video));
             scene.properties.insert(
                 QStringLiteral("material"),
                 item(QStringLiteral("vimeo"), QStringLiteral("https://vimeo.com/22439234"),
                      {{QStringLiteral("embed_url"), demoAddress(QStringLiteral("/web/video/sample.ogv"))}}));
             ready(QString());
         },
         true});
    registry.add({QStringLiteral("snippet-video-media-server.png"), QStringLiteral("SnippetVideoPlayerView"),
                  QStringLiteral("A media-server snippet video in the plain web view"),
                  QStringLiteral("screens"),
                  chooser(item(QStringLiteral("mediaserver"),
                               demoAddress(QStringLiteral("/web/pages/viewers-media-server.html")))),
                  true});
    registry.add({QStringLiteral("snippet-video-cannot-play.png"), QStringLiteral("SnippetVideoPlayerView"),
                  QStringLiteral("An uploaded snippet video without an address: the message on black"),
                  QStringLiteral("screens"), chooser(item(QStringLiteral("upload"), QString()))});
    registry.add({QStringLiteral("snippet-file-player-paused.png"),
                  QStringLiteral("HomeVideoPlayerCustomView"),
                  QStringLiteral("The snippet's file player paused at 0:59 of 59:59, its bar shown"),
                  QStringLiteral("screens"), filePlayer(59, 3599, true, false)});
    registry.add({QStringLiteral("snippet-file-player-playing-hour.png"),
                  QStringLiteral("HomeVideoPlayerCustomView"),
                  QStringLiteral("The snippet's file player playing at 0:59 of 1:00:00, its bar shown"),
                  QStringLiteral("screens"), filePlayer(59, 3600, true, true)});
    registry.add(
        {QStringLiteral("snippet-file-player-failed.png"), QStringLiteral("HomeVideoPlayerCustomView"),
         QStringLiteral("The snippet's file player whose source cannot be played"), QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             standIn(scene, 180000, true);
             const QString lesson = demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4"));
             scene.properties.insert(QStringLiteral("url"), lesson);
             scene.properties.insert(QStringLiteral("videoURL"), lesson);
             scene.properties.insert(QStringLiteral("totalDuration"), 180);
             scene.properties.insert(QStringLiteral("showControlsBar"), true);
             ready(QString());
         }});

    // The cards: text only, pictures, a video, tags; marked and not.
    struct Card {
        const char *file;
        const char *title;
        const char *shape;
        bool liked;
        int likes;
    };
    for (const Card &card :
         {Card{"snippet-card-text.png", "A browse snippet card, text only, not marked", "text", false, 0},
          Card{"snippet-card-images.png", "A browse snippet card with two pictures, marked by 3", "images",
               false, 3},
          Card{"snippet-card-video.png", "A browse snippet card with one video player", "video", false, 1},
          Card{"snippet-card-tags-liked.png", "A browse snippet card with tags, marked by the learner",
               "tags", true, 4}}) {
        TourStep step{QString::fromLatin1(card.file), QStringLiteral("SnippetView"),
                      QString::fromLatin1(card.title), QStringLiteral("screens"),
                      browseCard(QString::fromLatin1(card.shape), card.liked, card.likes)};
        step.serverData = postTexts;
        registry.add(step);
    }
    const auto feedStep = [&](const char *file, const char *component, const char *title, const char *shape,
                              bool liked, int likes, const QByteArray &around,
                              const QByteArray &subtype = {}) {
        TourStep step{QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      QStringLiteral("screens"),
                      feedSnippetCard(QString::fromLatin1(shape), liked, likes, around, subtype)};
        step.serverData = postTexts;
        registry.add(step);
    };
    feedStep("snippet-home-subscribed.png", "HomeSnippetView",
             "A posted snippet from a followed topic, with tags", "tags", false, 2,
             R"("_id": "h1", "type": "new_snippet_publish", "is_subscribed": true, )");
    feedStep("snippet-home-images-liked.png", "HomeSnippetView", "A posted snippet with pictures, marked",
             "images", true, 5, R"("_id": "h2", "type": "new_snippet_publish", )");
    feedStep("snippet-home-video.png", "HomeSnippetView", "A posted snippet with a video", "video", false, 0,
             R"("_id": "h3", "type": "new_snippet_publish", )");
    feedStep("snippet-recommended-similar.png", "SnippetRecommendationView",
             "A recommended snippet like what the learner read, text only", "text", false, 1,
             R"("_id": "r1", "type": "snippet_recommendation", )", "snippet_knowledge_wise");
    feedStep("snippet-recommended-video.png", "SnippetRecommendationView",
             "A recommended snippet with a video", "video", true, 2,
             R"("_id": "r2", "type": "snippet_recommendation", )", "snippet_journal_entry_wise");
    feedStep("snippet-recommended-clustering.png", "SnippetRecommendationView",
             "A recommended snippet popular with colleagues, with tags", "tags", false, 0,
             R"("_id": "r3", "type": "snippet_recommendation", )", "tag_weightage_wise");

    // The Browse snippets page.
    registry.add({QStringLiteral("snippet-browse-loading.png"), QStringLiteral("SnippetMainView"),
                  QStringLiteral("The Browse snippets page while its first page loads"),
                  QStringLiteral("screens"), browsePage(ListState::loading)});
    TourStep filled{QStringLiteral("snippet-browse-list.png"), QStringLiteral("SnippetMainView"),
                    QStringLiteral("The Browse snippets page with three snippets"), QStringLiteral("screens"),
                    browsePage(ListState::filled)};
    filled.serverData = postTexts;
    registry.add(filled);
    registry.add({QStringLiteral("snippet-browse-empty.png"), QStringLiteral("SnippetMainView"),
                  QStringLiteral("The Browse snippets page without snippets"), QStringLiteral("screens"),
                  browsePage(ListState::empty)});
    registry.add({QStringLiteral("snippet-browse-failed.png"), QStringLiteral("SnippetMainView"),
                  QStringLiteral("The Browse snippets page whose first page failed, with retry"),
                  QStringLiteral("screens"), browsePage(ListState::failed)});

    // The snippet a link opens.
    registry.add({QStringLiteral("snippet-link-loading.png"), QStringLiteral("UniversalSnippetView"),
                  QStringLiteral("A snippet opened by link, loading"), QStringLiteral("screens"),
                  linkScreen(LinkState::loading)});
    TourStep shown{QStringLiteral("snippet-link-shown.png"), QStringLiteral("UniversalSnippetView"),
                   QStringLiteral("A snippet opened by link, with tags and the learner's mark"),
                   QStringLiteral("screens"), linkScreen(LinkState::shown)};
    shown.serverData = postTexts;
    registry.add(shown);
    registry.add({QStringLiteral("snippet-link-deleted.png"), QStringLiteral("UniversalSnippetView"),
                  QStringLiteral("A deleted snippet opened by link"), QStringLiteral("screens"),
                  linkScreen(LinkState::deleted)});
    registry.add({QStringLiteral("snippet-link-400.png"), QStringLiteral("UniversalSnippetView"),
                  QStringLiteral("A snippet the server refuses (400): the top bar alone"),
                  QStringLiteral("screens"), linkScreen(LinkState::blank)});
    registry.add({QStringLiteral("snippet-link-failed.png"), QStringLiteral("UniversalSnippetView"),
                  QStringLiteral("A snippet opened by link whose load failed, with retry"),
                  QStringLiteral("screens"), linkScreen(LinkState::failed)});
}
