#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <array>
#include <optional>

// The kind of a learning material; the viewers choose their page by it.
enum class MaterialType { document, image, text, video, audio, url, scorm, ppt };

constexpr auto jsonRawValues(MaterialType)
{
    return std::array{
        JSONRawValue{MaterialType::document, "document"}, JSONRawValue{MaterialType::image, "image"},
        JSONRawValue{MaterialType::text, "text"},         JSONRawValue{MaterialType::video, "video"},
        JSONRawValue{MaterialType::audio, "audio"},       JSONRawValue{MaterialType::url, "url"},
        JSONRawValue{MaterialType::scorm, "scorm"},       JSONRawValue{MaterialType::ppt, "ppt"}};
}

// Where a video is hosted.
enum class VideoSource { vimeo, youtube, mediaServer, upload, url };

constexpr auto jsonRawValues(VideoSource)
{
    return std::array{JSONRawValue{VideoSource::vimeo, "vimeo"},
                      JSONRawValue{VideoSource::youtube, "youtube"},
                      JSONRawValue{VideoSource::mediaServer, "mediaserver"},
                      JSONRawValue{VideoSource::upload, "upload"}, JSONRawValue{VideoSource::url, "url"}};
}

// The file kind of an uploaded material. The server writes it in any letter case ("PDF", "Pdf").
enum class MaterialExtension {
    empty,
    doc,
    docx,
    jpg,
    pdf,
    png,
    jpeg,
    jfif,
    gif,
    xls,
    xlsx,
    odt,
    mp4,
    pptx,
    ppt
};

constexpr auto jsonRawValues(MaterialExtension)
{
    using E = MaterialExtension;
    return std::array{
        JSONRawValue{E::empty, ""},    JSONRawValue{E::doc, "doc"},   JSONRawValue{E::docx, "docx"},
        JSONRawValue{E::jpg, "jpg"},   JSONRawValue{E::pdf, "pdf"},   JSONRawValue{E::png, "png"},
        JSONRawValue{E::jpeg, "jpeg"}, JSONRawValue{E::jfif, "jfif"}, JSONRawValue{E::gif, "gif"},
        JSONRawValue{E::xls, "xls"},   JSONRawValue{E::xlsx, "xlsx"}, JSONRawValue{E::odt, "odt"},
        JSONRawValue{E::mp4, "mp4"},   JSONRawValue{E::pptx, "pptx"}, JSONRawValue{E::ppt, "ppt"}};
}
constexpr bool jsonRawValuesLowercased(MaterialExtension)
{
    return true;
}

// An extension field: a text naming no known kind reads as absent, so that one attachment of a kind
// the app does not know ("csv", "mp3") leaves the rest of its record readable. A value that is no
// text still fails.
template <> struct JSONCoding<std::optional<MaterialExtension>> {
    static void decode(const JSONValue &value, std::optional<MaterialExtension> &out,
                       JSONDecodingContext &context);
    static JSONValue encode(const std::optional<MaterialExtension> &value, JSONEncodingContext &context);
};

// A length split into hours, minutes and seconds.
struct Duration {
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;

    qint64 totalSeconds() const { return hours * 3600 + minutes * 60 + seconds; }
    qint64 totalSecond() const { return totalSeconds(); }
    // "MM:SS", or "HH:MM:SS" when there are hours.
    QString formatted() const;

    bool operator==(const Duration &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("hours", &Duration::hours), JSONField("minutes", &Duration::minutes),
                          JSONField("seconds", &Duration::seconds)};
    }
};
VELMORA_JSON_CODING_DECLARED(Duration);

// The media details of a material.
struct MaterialDetails {
    std::optional<QString> thumbnail;
    std::optional<QString> embedUrl;
    std::optional<QString> thumbnailSmall;
    std::optional<QString> thumbnailMedium;
    std::optional<QString> thumbnailLarge;
    std::optional<Duration> duration;
    std::optional<VideoSource> source;
    std::optional<QString> fileName;
    std::optional<bool> isPublic;
    std::optional<QString> vimeoFileLink;
    std::optional<qint64> size;

    bool operator==(const MaterialDetails &) const = default;
    static constexpr auto jsonFields()
    {
        using M = MaterialDetails;
        return std::tuple{JSONField("thumbnail", &M::thumbnail),
                          JSONField("embedUrl", &M::embedUrl),
                          JSONField("thumbnailSmall", &M::thumbnailSmall),
                          JSONField("thumbnailMedium", &M::thumbnailMedium),
                          JSONField("thumbnailLarge", &M::thumbnailLarge),
                          JSONField("duration", &M::duration),
                          JSONField("source", &M::source),
                          JSONField("fileName", &M::fileName),
                          JSONField("isPublic", &M::isPublic),
                          JSONField("vimeoFileLink", &M::vimeoFileLink),
                          JSONField("size", &M::size)};
    }
};
VELMORA_JSON_CODING_DECLARED(MaterialDetails);

// One learning material: a document, picture, text, video, audio, link, SCORM package or slides.
struct Material {
    std::optional<QString> dataThumb;
    std::optional<MaterialDetails> details;
    std::optional<QString> data;
    std::optional<QString> dataContent;
    std::optional<qint64> contentMaterialId;
    std::optional<bool> isDownloadable;
    std::optional<qint64> order;
    std::optional<MaterialExtension> extension;
    std::optional<MaterialType> type;
    std::optional<QString> time;
    std::optional<QString> name;
    std::optional<VideoSource> videoSource;
    std::optional<QString> description;
    std::optional<QString> url;
    std::optional<QString> thumbnail;
    std::optional<bool> isScrubbingLocked;
    std::optional<QString> maxWatchedTime;
    std::optional<QString> recentWatchedTime;
    std::optional<QString> uploadedOn;
    std::optional<qint64> id;

    // The watched times as whole seconds; absent or unreadable text reads as 0, and a write stores
    // the "H:MM:SS" text (absent writes 0).
    std::optional<qint64> maxWatchedTimeInSeconds() const;
    void setMaxWatchedTimeInSeconds(std::optional<qint64> seconds);
    std::optional<qint64> recentWatchedTimeInSeconds() const;
    void setRecentWatchedTimeInSeconds(std::optional<qint64> seconds);
    qint64 timeInSeconds() const;
    void setTimeInSeconds(qint64 seconds);

    // The upload day as "dd MMM yyyy"; "N/A" when absent, the text as sent when it is no day.
    QString formattedUploadedOn() const;
    // The name, else the uploaded file's name, else the empty text.
    QString updatedFileName() const;

    // A placeholder material for screens that need one before the real one has loaded.
    static Material sample();

    bool operator==(const Material &) const = default;
    static constexpr auto jsonFields()
    {
        using M = Material;
        return std::tuple{JSONField("dataThumb", &M::dataThumb),
                          JSONField("details", &M::details),
                          JSONField("data", &M::data),
                          JSONField("dataContent", &M::dataContent),
                          JSONField("contentMaterialId", &M::contentMaterialId),
                          JSONField("isDownloadable", &M::isDownloadable),
                          JSONField("order", &M::order),
                          JSONField("extension", &M::extension),
                          JSONField("type", &M::type),
                          JSONField("time", &M::time),
                          JSONField("name", &M::name),
                          JSONField("videoSource", &M::videoSource),
                          JSONField("description", &M::description),
                          JSONField("url", &M::url),
                          JSONField("thumbnail", &M::thumbnail),
                          JSONField("isScrubbingLocked", &M::isScrubbingLocked),
                          JSONField("maxWatchedTime", &M::maxWatchedTime),
                          JSONField("recentWatchedTime", &M::recentWatchedTime),
                          JSONField("uploadedOn", &M::uploadedOn),
                          JSONField("id", &M::id)};
    }
};
VELMORA_JSON_CODING_DECLARED(Material);
