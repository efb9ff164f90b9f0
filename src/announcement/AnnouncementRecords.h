#pragma once

#include "kit/JSONCoding.h"
#include "kit/PageEnvelope.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One row of the announcement lists.
struct AnnouncementData {
    std::optional<qint64> id;
    std::optional<QString> name;
    // As the server sends it; the list card shows it as plain text.
    std::optional<QString> description;
    // "yyyy-MM-dd", a calendar day.
    std::optional<QString> publishedDate;
    std::optional<QString> createdBy;
    std::optional<QString> createdUserImageUrl;
    std::optional<bool> viewed;

    // The publication day as "dd MMM yyyy" in the app's language, the same day in every zone; empty
    // when absent or not a "yyyy-MM-dd" day.
    QString announcementDate() const;

    bool operator==(const AnnouncementData &) const = default;
    static constexpr auto jsonFields()
    {
        using A = AnnouncementData;
        return std::tuple{JSONField("id", &A::id),
                          JSONField("name", &A::name),
                          JSONField("description", &A::description),
                          JSONField("publishedDate", &A::publishedDate),
                          JSONField("createdBy", &A::createdBy),
                          JSONField("createdUserImageUrl", &A::createdUserImageUrl),
                          JSONField("viewed", &A::viewed)};
    }
};
VELMORA_JSON_CODING_DECLARED(AnnouncementData);

// The page addresses as the announcement page names them: ending in "URL", so the server's
// first_page_url ("firstPageUrl" after the key conversion) never fills them. Nothing reads them.
struct AnnouncementPageAddresses {
    std::optional<QString> firstPageURL;
    std::optional<QString> lastPageURL;
    std::optional<QString> nextPageURL;
    std::optional<QString> prevPageURL;

    bool operator==(const AnnouncementPageAddresses &) const = default;
    static constexpr auto addressFields()
    {
        using A = AnnouncementPageAddresses;
        return std::tuple{
            JSONField("firstPageURL", &A::firstPageURL), JSONField("lastPageURL", &A::lastPageURL),
            JSONField("nextPageURL", &A::nextPageURL), JSONField("prevPageURL", &A::prevPageURL)};
    }
};

// One page of announcements; the lists read `data` and `total`.
using Announcement = PageEnvelope<std::optional<QList<AnnouncementData>>, AnnouncementPageAddresses>;
VELMORA_JSON_CODING_DECLARED(Announcement);

// The payload of one list reply: the page asked for and the learner's count of unseen announcements.
struct AnnouncementResult {
    std::optional<Announcement> announcement;
    std::optional<qint64> unseenCount;

    bool operator==(const AnnouncementResult &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("announcement", &AnnouncementResult::announcement),
                          JSONField("unseenCount", &AnnouncementResult::unseenCount)};
    }
};
VELMORA_JSON_CODING_DECLARED(AnnouncementResult);

// The kind of an announcement's one medium. Any other text fails the announcement.
enum class AnnouncementMaterialType { image, video };
constexpr auto jsonRawValues(AnnouncementMaterialType)
{
    return std::array{JSONRawValue{AnnouncementMaterialType::image, "image"},
                      JSONRawValue{AnnouncementMaterialType::video, "video"}};
}

// Where an announcement's video lives. Matched exactly: "mediaServer" or "Vimeo" fail the announcement.
enum class AnnouncementSource { vimeo, youtube, mediaServer, upload };
constexpr auto jsonRawValues(AnnouncementSource)
{
    return std::array{JSONRawValue{AnnouncementSource::vimeo, "vimeo"},
                      JSONRawValue{AnnouncementSource::youtube, "youtube"},
                      JSONRawValue{AnnouncementSource::mediaServer, "mediaserver"},
                      JSONRawValue{AnnouncementSource::upload, "upload"}};
}

// The length of a video.
struct AnnouncementDuration {
    std::optional<qint64> hours;
    std::optional<qint64> minutes;
    std::optional<qint64> seconds;

    bool operator==(const AnnouncementDuration &) const = default;
    static constexpr auto jsonFields()
    {
        using D = AnnouncementDuration;
        return std::tuple{JSONField("hours", &D::hours), JSONField("minutes", &D::minutes),
                          JSONField("seconds", &D::seconds)};
    }
};

// The details of an announcement's medium.
struct AnnouncementMaterialDetails {
    std::optional<AnnouncementSource> source;
    std::optional<AnnouncementDuration> duration;
    std::optional<QString> fileName;
    std::optional<QString> thumbnail;
    std::optional<QString> embedUrl;
    std::optional<QString> thumbnailSmall;
    std::optional<QString> thumbnailMedium;
    std::optional<QString> thumbnailLarge;
    std::optional<bool> isPublic;
    std::optional<bool> isPrivate;
    std::optional<QString> vimeoFileLink;

    // hours × 3600 + minutes × 60 + seconds, an absent part (or duration) counting 0.
    qint64 totalSeconds() const;

    bool operator==(const AnnouncementMaterialDetails &) const = default;
    static constexpr auto jsonFields()
    {
        using M = AnnouncementMaterialDetails;
        return std::tuple{JSONField("source", &M::source),
                          JSONField("duration", &M::duration),
                          JSONField("fileName", &M::fileName),
                          JSONField("thumbnail", &M::thumbnail),
                          JSONField("embedUrl", &M::embedUrl),
                          JSONField("thumbnailSmall", &M::thumbnailSmall),
                          JSONField("thumbnailMedium", &M::thumbnailMedium),
                          JSONField("thumbnailLarge", &M::thumbnailLarge),
                          JSONField("isPublic", &M::isPublic),
                          JSONField("isPrivate", &M::isPrivate),
                          JSONField("vimeoFileLink", &M::vimeoFileLink)};
    }
};

// One announcement as the details screen shows it, with at most one image or video.
struct PreviewResult {
    std::optional<qint64> id;
    std::optional<QString> name;
    // HTML.
    std::optional<QString> description;
    // "yyyy-MM-dd".
    std::optional<QString> publishedOn;
    std::optional<AnnouncementMaterialType> materialType;
    std::optional<AnnouncementMaterialDetails> materialDetails;
    std::optional<QString> materialUrl;
    std::optional<QString> materialUrlThumb;
    std::optional<QStringList> tags;
    std::optional<QString> createdBy;
    std::optional<QString> createdUserImageUrl;

    // The publication day as the list rows write theirs.
    std::optional<QString> announcementDate() const;

    bool operator==(const PreviewResult &) const = default;
    static constexpr auto jsonFields()
    {
        using P = PreviewResult;
        return std::tuple{JSONField("id", &P::id),
                          JSONField("name", &P::name),
                          JSONField("description", &P::description),
                          JSONField("publishedOn", &P::publishedOn),
                          JSONField("materialType", &P::materialType),
                          JSONField("materialDetails", &P::materialDetails),
                          JSONField("materialUrl", &P::materialUrl),
                          JSONField("materialUrlThumb", &P::materialUrlThumb),
                          JSONField("tags", &P::tags),
                          JSONField("createdBy", &P::createdBy),
                          JSONField("createdUserImageUrl", &P::createdUserImageUrl)};
    }
};
VELMORA_JSON_CODING_DECLARED(PreviewResult);

// The preview reply as a whole; the view model reads `result` through the reply envelope instead.
struct AnnouncementPreviewModel {
    PreviewResult result;

    bool operator==(const AnnouncementPreviewModel &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("result", &AnnouncementPreviewModel::result)};
    }
};
