#include "viewers/VideoRules.h"

#include "course/RecordTexts.h"
#include "snippet/SnippetVideoId.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

bool VideoRules::isPlayable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

std::optional<QUrl> VideoRules::playableUrl(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    return isPlayable(url) ? std::optional<QUrl>(url) : std::nullopt;
}

VideoRules::SnippetPlayer VideoRules::playerFor(const VideoFacts &video)
{
    SnippetPlayer player;
    const auto fileIn = [&player, &video](const QUrl &url) {
        player.choice = PlayerChoice::uploadedFile;
        player.fileUrl = url;
        player.videoURL = url.toString(QUrl::FullyEncoded);
        player.totalDuration = video.totalSeconds;
    };
    switch (video.source) {
    case VideoFacts::Source::youtube:
        player.choice = PlayerChoice::youTube;
        player.videoId = snippetVideoId(video.materialUrl).value_or(QString());
        player.startAt = 0;
        return player;
    case VideoFacts::Source::vimeo:
        if (const std::optional<QUrl> file = playableUrl(video.vimeoFileLink)) {
            fileIn(*file);
            player.choice = PlayerChoice::vimeoFile;
        } else if (video.embedUrl) {
            player.choice = PlayerChoice::publicVimeoPage;
            player.embedUrl = playableUrl(video.embedUrl) ? *video.embedUrl : QString();
        } else {
            player.choice = PlayerChoice::cannotPlay;
        }
        return player;
    case VideoFacts::Source::upload:
        if (const std::optional<QUrl> file = playableUrl(video.materialUrl))
            fileIn(*file);
        else
            player.choice = PlayerChoice::cannotPlay;
        return player;
    case VideoFacts::Source::mediaServer:
        player.choice = PlayerChoice::mediaServerPage;
        if (playableUrl(video.materialUrl))
            player.webUrl = *video.materialUrl;
        return player;
    case VideoFacts::Source::none:
        break;
    }
    return player;
}

VideoRules::SnippetPlayer VideoRules::snippetPlayer(const std::optional<Materials> &material)
{
    if (!material || !material->materialDetails || !material->materialDetails->source)
        return SnippetPlayer();
    const MaterialDetails &details = *material->materialDetails;
    VideoFacts video;
    switch (*details.source) {
    case VideoSource::youtube:
        video.source = VideoFacts::Source::youtube;
        break;
    case VideoSource::vimeo:
        video.source = VideoFacts::Source::vimeo;
        break;
    case VideoSource::upload:
        video.source = VideoFacts::Source::upload;
        break;
    case VideoSource::mediaServer:
        video.source = VideoFacts::Source::mediaServer;
        break;
    case VideoSource::url:
        return SnippetPlayer();
    }
    video.materialUrl = material->materialUrl;
    video.vimeoFileLink = details.vimeoFileLink;
    video.embedUrl = details.embedUrl;
    video.totalSeconds = details.duration ? details.duration->totalSeconds() : 0;
    return playerFor(video);
}

VideoRules::SnippetPlayer VideoRules::announcementPlayer(const PreviewResult &announcement)
{
    if (!announcement.materialDetails || !announcement.materialDetails->source)
        return SnippetPlayer();
    const AnnouncementMaterialDetails &details = *announcement.materialDetails;
    VideoFacts video;
    switch (*details.source) {
    case AnnouncementSource::youtube:
        video.source = VideoFacts::Source::youtube;
        break;
    case AnnouncementSource::vimeo:
        video.source = VideoFacts::Source::vimeo;
        break;
    case AnnouncementSource::upload:
        video.source = VideoFacts::Source::upload;
        break;
    case AnnouncementSource::mediaServer:
        video.source = VideoFacts::Source::mediaServer;
        break;
    }
    video.materialUrl = announcement.materialUrl;
    video.vimeoFileLink = details.vimeoFileLink;
    video.embedUrl = details.embedUrl;
    video.totalSeconds = details.totalSeconds();
    return playerFor(video);
}

VideoRules::PlayerChoice VideoRules::choosePlayer(const Material &material,
                                                  const std::optional<QUrl> &vimeoUrl,
                                                  const std::optional<QString> &webViewUrl,
                                                  bool isBookVideoPlayer)
{
    if (!material.details || !material.details->source)
        return PlayerChoice::none;
    switch (*material.details->source) {
    case VideoSource::url:
        return PlayerChoice::none;
    case VideoSource::youtube:
        return PlayerChoice::youTube;
    case VideoSource::vimeo:
        if (vimeoUrl && isPlayable(*vimeoUrl))
            return PlayerChoice::vimeoFile;
        if (playableUrl(webViewUrl))
            return isBookVideoPlayer ? PlayerChoice::publicVimeoPage : PlayerChoice::vimeoPage;
        return PlayerChoice::cannotPlay;
    case VideoSource::upload:
        return playableUrl(material.url) ? PlayerChoice::uploadedFile : PlayerChoice::cannotPlay;
    case VideoSource::mediaServer:
        return playableUrl(material.url) ? PlayerChoice::mediaServerPage : PlayerChoice::cannotPlay;
    }
    return PlayerChoice::none;
}

VideoRules::TapOutcome VideoRules::tap(const Material &material)
{
    TapOutcome outcome;
    if (!material.details)
        return outcome;
    if (const std::optional<QUrl> link = playableUrl(material.details->vimeoFileLink)) {
        outcome.vimeoUrl = link;
        return outcome;
    }
    if (playableUrl(material.details->embedUrl))
        outcome.webViewUrl = material.details->embedUrl;
    return outcome;
}

QString VideoRules::durationLabel(const Duration &duration)
{
    // One text per set of pieces shown, with the numbers in it, so each language writes its units
    // its own way; hours and minutes only from one, the seconds always.
    const bool hours = duration.hours >= 1;
    const bool minutes = duration.minutes >= 1;
    if (hours && minutes)
        return qtTrId("videoDurationHoursMinutesSeconds")
            .arg(duration.hours)
            .arg(duration.minutes)
            .arg(duration.seconds);
    if (hours)
        return qtTrId("videoDurationHoursSeconds").arg(duration.hours).arg(duration.seconds);
    if (minutes)
        return qtTrId("videoDurationMinutesSeconds").arg(duration.minutes).arg(duration.seconds);
    return qtTrId("videoDurationSeconds").arg(duration.seconds);
}

std::optional<qint64> VideoRules::storedSeconds(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QStringList parts = text->split(QLatin1Char(':'));
    if (parts.size() != 3)
        return std::nullopt;
    qint64 total = 0;
    const qint64 units[3] = {3600, 60, 1};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const qint64 value = parts.at(i).toLongLong(&ok);
        if (!ok || parts.at(i).trimmed() != parts.at(i))
            return std::nullopt;
        total += value * units[i];
    }
    return total;
}

std::optional<bool> VideoRules::isSeekingFree(const Material &material)
{
    const std::optional<qint64> maximum = storedSeconds(material.maxWatchedTime);
    if (!maximum || !material.details || !material.details->duration)
        return std::nullopt;
    return *maximum >= material.details->duration->totalSeconds();
}

namespace {

// Whole seconds that fit a 64-bit integer; none otherwise. 2^63 is the first double past the range.
std::optional<qint64> wholeSeconds(double seconds)
{
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(seconds) || seconds >= limit || seconds < -limit)
        return std::nullopt;
    // A watched time is never before the start.
    return std::max<qint64>(0, qint64(seconds));
}

} // namespace

std::optional<QString> VideoRules::storedMaximumText(double seconds)
{
    const std::optional<qint64> whole = wholeSeconds(std::round(seconds));
    return whole ? std::optional<QString>(RecordTexts::clockText(*whole)) : std::nullopt;
}

std::optional<QString> VideoRules::storedRecentText(double seconds)
{
    const std::optional<qint64> whole = wholeSeconds(std::trunc(seconds));
    return whole ? std::optional<QString>(RecordTexts::clockText(*whole)) : std::nullopt;
}

bool VideoRules::isVideoFileAddress(const QString &address)
{
    const QString path = QUrl(address).path().toLower();
    for (const char *extension : {".mp4", ".ogv", ".webm", ".m4v", ".mov"}) {
        if (path.endsWith(QLatin1String(extension)))
            return true;
    }
    return false;
}
