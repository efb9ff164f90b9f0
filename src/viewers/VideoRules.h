#pragma once

#include "announcement/AnnouncementRecords.h"
#include "course/Material.h"
#include "home/Materials.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The rules of the video card and the video material page, outside the screens: which player a
// video gets, what the card's tap picks, the duration label, when seeking is already free, and how
// the watched times are written back into the material.
class VideoRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its enumeration is used by the screens")

public:
    // The view the page shows for a video.
    enum class PlayerChoice {
        // No details, no source, or the source "url": the area stays empty.
        none,
        youTube,
        // The video service's file link, in the file player.
        vimeoFile,
        // The video service's page for a public video (the book reader): nothing comes back.
        publicVimeoPage,
        // The video service's page that reports the watched times.
        vimeoPage,
        // The uploaded file through the media relay.
        uploadedFile,
        // A media-server page in the plain web view.
        mediaServerPage,
        // Nothing playable: the "sorryThisVideoCannotBePlayed" message.
        cannotPlay,
    };
    Q_ENUM(PlayerChoice)

    // What a tap on the card's thumbnail picks; the page opens on every tap.
    struct TapOutcome {
        std::optional<QUrl> vimeoUrl;
        std::optional<QString> webViewUrl;
    };

    // What a snippet's media item plays in, with what the chosen player is given: the file player's
    // address (as a URL and as its text) and declared duration in seconds, the YouTube id, the video
    // service's embed address and the media-server page.
    struct SnippetPlayer {
        PlayerChoice choice = PlayerChoice::none;
        QUrl fileUrl;
        QString videoURL;
        qint64 totalDuration = 0;
        QString videoId;
        int startAt = 0;
        QString embedUrl;
        QString webUrl;
    };

    // The snippet player of a media item, the first match winning: "youtube" the YouTube player;
    // "vimeo" the file player on the file link when it is an http or https address, else the public
    // page of the embed address when there is one, else the message; "upload" the file player on the
    // item's address when it is an http or https address, else the message; "mediaserver" the plain
    // web view on the item's address (none that is no http or https address); anything else nothing.
    // YouTube starts at 0.
    static SnippetPlayer snippetPlayer(const std::optional<Materials> &material);
    // The same rule for an announcement's video (its own strict sources); no details or no source
    // leave the area empty. YouTube starts at 0, never at the duration's hours.
    static SnippetPlayer announcementPlayer(const PreviewResult &announcement);

    // What the rule reads of a video, whichever record it comes from.
    struct VideoFacts {
        enum class Source { none, youtube, vimeo, upload, mediaServer };
        Source source = Source::none;
        std::optional<QString> materialUrl;
        std::optional<QString> vimeoFileLink;
        std::optional<QString> embedUrl;
        qint64 totalSeconds = 0;
    };
    static SnippetPlayer playerFor(const VideoFacts &video);

    // Only http and https addresses are ever played.
    static bool isPlayable(const QUrl &url);
    // `text` as a playable address; none when it is no http or https URL.
    static std::optional<QUrl> playableUrl(const std::optional<QString> &text);

    // The player for the material, with the links the card's tap chose and whether the book reader
    // (or the to-do preview) opened the page.
    static PlayerChoice choosePlayer(const Material &material, const std::optional<QUrl> &vimeoUrl,
                                     const std::optional<QString> &webViewUrl, bool isBookVideoPlayer);
    // The card's tap: the file link when it is a playable address, else the embed address when it is
    // one. Every source opens its page; a video of the service with neither link opens on the
    // "sorryThisVideoCannotBePlayed" message.
    static TapOutcome tap(const Material &material);

    // "1h 2min 5sec": the hours only from 1, the minutes only from 1, the seconds always; the unit
    // texts come from the catalogue.
    static QString durationLabel(const Duration &duration);
    // Whole seconds of an "H:MM:SS" text: exactly three whole numbers; none otherwise.
    static std::optional<qint64> storedSeconds(const std::optional<QString> &text);
    // Whether the stored maximum covers the whole duration; none when either is missing, and then
    // the flag stays as it is.
    static std::optional<bool> isSeekingFree(const Material &material);

    // The furthest point as stored text: rounded to whole seconds, halves away from zero; none when
    // it is not finite or does not fit a 64-bit integer (the stored text then stays).
    static std::optional<QString> storedMaximumText(double seconds);
    // The last position as stored text: truncated to whole seconds; none when it is not finite.
    static std::optional<QString> storedRecentText(double seconds);

    // The video service's page plays a file address (a demo or test file) through an HTML5 video,
    // and any other address through the service's own player.
    static bool isVideoFileAddress(const QString &address);
};
