#pragma once

#include "event/UserCan.h"
#include "home/HomeFeedKinds.h"
#include "home/HomeFeedRecords.h"
#include "home/Materials.h"
#include "kit/ItemwiseList.h"
#include "kit/JSONCoding.h"
#include "kit/PageEnvelope.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>

// The media details of a snippet of the browse list. The home feed's HomeMaterial has the same keys;
// the two stay apart. Its source is strict: a text outside the four sources fails the snippet.
struct BrowseSnippetMaterial {
    std::optional<QString> fileName;
    std::optional<HomeVideoSource> source;
    std::optional<QString> thumbnail;
    std::optional<QString> thumbnailMedium;
    std::optional<QString> embedUrl;
    std::optional<QString> thumbnailSmall;
    std::optional<VideoDuration> duration;
    std::optional<QString> thumbnailLarge;
    std::optional<bool> isPrivate;
    std::optional<bool> isPublic;
    std::optional<QString> vimeoFileLink;

    bool operator==(const BrowseSnippetMaterial &) const = default;
    static constexpr auto jsonFields()
    {
        using M = BrowseSnippetMaterial;
        return std::tuple{
            JSONField("fileName", &M::fileName),          JSONField("source", &M::source),
            JSONField("thumbnail", &M::thumbnail),        JSONField("thumbnailMedium", &M::thumbnailMedium),
            JSONField("embedUrl", &M::embedUrl),          JSONField("thumbnailSmall", &M::thumbnailSmall),
            JSONField("duration", &M::duration),          JSONField("thumbnailLarge", &M::thumbnailLarge),
            JSONField("isPrivate", &M::isPrivate),        JSONField("isPublic", &M::isPublic),
            JSONField("vimeoFileLink", &M::vimeoFileLink)};
    }
};

// One snippet of the browse list. It is shared: the list's row and every card showing it hold the one
// decoded instance, and only the list model changes its helpful mark and count. Every field is
// optional; a value of the wrong type fails the snippet.
struct SnippetData {
    using BrowseSnippetMaterial = ::BrowseSnippetMaterial;

    std::optional<qint64> id;
    std::optional<QString> description;
    // UTC, "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'".
    std::optional<QString> createdAt;
    std::optional<qint64> likesCount;
    std::optional<QStringList> tags;
    std::optional<QString> createdUser;
    std::optional<QString> createdUserImageUrl;
    std::optional<bool> isCurrentUserLikedThePost;
    std::optional<bool> createdByLoggedInUser;
    std::optional<bool> isLikedTest;
    std::optional<QString> imageUrl;
    std::optional<QString> materialUrl;
    std::optional<QString> materialType;
    std::optional<BrowseSnippetMaterial> materialDetails;
    std::optional<QList<Materials>> materials;
    std::optional<UserCan> can;

    // The posting day, "dd MMM yyyy" in the device's zone and language; empty without a readable
    // createdAt. (Named after the platform's field; it is the creation date.)
    QString updatedAtDate() const;

    bool operator==(const SnippetData &) const = default;
    static constexpr auto jsonFields()
    {
        using S = SnippetData;
        return std::tuple{JSONField("id", &S::id),
                          JSONField("description", &S::description),
                          JSONField("createdAt", &S::createdAt),
                          JSONField("likesCount", &S::likesCount),
                          JSONField("tags", &S::tags),
                          JSONField("createdUser", &S::createdUser),
                          JSONField("createdUserImageUrl", &S::createdUserImageUrl),
                          JSONField("isCurrentUserLikedThePost", &S::isCurrentUserLikedThePost),
                          JSONField("createdByLoggedInUser", &S::createdByLoggedInUser),
                          JSONField("isLikedTest", &S::isLikedTest),
                          JSONField("imageUrl", &S::imageUrl),
                          JSONField("materialUrl", &S::materialUrl),
                          JSONField("materialType", &S::materialType),
                          JSONField("materialDetails", &S::materialDetails),
                          JSONField("materials", &S::materials),
                          JSONField("can", &S::can)};
    }
};

using SharedSnippet = std::shared_ptr<SnippetData>;
Q_DECLARE_METATYPE(SharedSnippet)

// The browse list's key style for the page addresses: firstPageURL, lastPageURL and nextPageURL are
// matched exactly as written, so the server's snake-case keys never fill them; prevPageUrl is filled by
// prev_page_url.
struct SnippetPageAddresses {
    std::optional<QString> firstPageURL;
    std::optional<QString> lastPageURL;
    std::optional<QString> nextPageURL;
    std::optional<QString> prevPageUrl;

    bool operator==(const SnippetPageAddresses &) const = default;
    static constexpr auto addressFields()
    {
        using A = SnippetPageAddresses;
        return std::tuple{
            JSONField("firstPageURL", &A::firstPageURL), JSONField("lastPageURL", &A::lastPageURL),
            JSONField("nextPageURL", &A::nextPageURL), JSONField("prevPageUrl", &A::prevPageUrl)};
    }
};

// One page of the browse list. Its snippets are decoded one by one: a snippet that does not decode is
// left out with a log line and still counted in `data->received`, so paging reaches the end.
using SnippetResult = PageEnvelope<std::optional<ItemwiseList<SharedSnippet>>, SnippetPageAddresses>;
VELMORA_JSON_CODING_DECLARED(SnippetResult);

// The browse reply body's shape; the browse calls read the page through the reply envelope instead.
struct snippetModel {
    std::optional<SnippetResult> result;

    static constexpr auto jsonFields() { return std::tuple{JSONField("result", &snippetModel::result)}; }
};

// The review view model's state record: `result` is required.
struct SnippetReviewData {
    bool result = false;

    bool operator==(const SnippetReviewData &) const = default;
    static constexpr auto jsonFields() { return std::tuple{JSONField("result", &SnippetReviewData::result)}; }
};

// The media details of a snippet's single-media form in its full record (and of a snippet hit of the
// global search, GlobalSnippetMaterial); a type of its own, with the browse list's keys and the same
// strict source.
struct UniversalSnippetMaterial {
    std::optional<QString> fileName;
    std::optional<HomeVideoSource> source;
    std::optional<QString> thumbnail;
    std::optional<QString> thumbnailMedium;
    std::optional<QString> embedUrl;
    std::optional<QString> thumbnailSmall;
    std::optional<VideoDuration> duration;
    std::optional<QString> thumbnailLarge;
    std::optional<bool> isPrivate;
    std::optional<bool> isPublic;
    std::optional<QString> vimeoFileLink;

    // The length in seconds; a missing part counts 0, and so does a missing duration.
    qint64 totalSeconds() const;

    bool operator==(const UniversalSnippetMaterial &) const = default;
    static constexpr auto jsonFields()
    {
        using M = UniversalSnippetMaterial;
        return std::tuple{
            JSONField("fileName", &M::fileName),          JSONField("source", &M::source),
            JSONField("thumbnail", &M::thumbnail),        JSONField("thumbnailMedium", &M::thumbnailMedium),
            JSONField("embedUrl", &M::embedUrl),          JSONField("thumbnailSmall", &M::thumbnailSmall),
            JSONField("duration", &M::duration),          JSONField("thumbnailLarge", &M::thumbnailLarge),
            JSONField("isPrivate", &M::isPrivate),        JSONField("isPublic", &M::isPublic),
            JSONField("vimeoFileLink", &M::vimeoFileLink)};
    }
};

// The full record of one snippet, from its details call. Shared between the loader and the card
// showing it; only the helpful mark changes after decoding. Strict: a value of the wrong type, or a
// media source outside the four, fails the whole record.
struct UniversalSnippetData {
    std::optional<qint64> id;
    std::optional<QString> description;
    std::optional<QString> createdAt;
    std::optional<QStringList> tags;
    // The author's display name.
    std::optional<QString> createdBy;
    std::optional<QString> createdUserImageUrl;
    std::optional<qint64> likesCount;
    std::optional<bool> isCurrentUserReportedThePost;
    std::optional<bool> isCurrentUserLikedThePost;
    std::optional<QString> imageUrl;
    std::optional<QString> materialUrl;
    std::optional<QString> materialType;
    std::optional<UniversalSnippetMaterial> materialDetails;
    std::optional<QList<Materials>> materials;

    // The creation day, as SnippetData's.
    QString updatedAtDate() const;

    bool operator==(const UniversalSnippetData &) const = default;
    static constexpr auto jsonFields()
    {
        using U = UniversalSnippetData;
        return std::tuple{JSONField("id", &U::id),
                          JSONField("description", &U::description),
                          JSONField("createdAt", &U::createdAt),
                          JSONField("tags", &U::tags),
                          JSONField("createdBy", &U::createdBy),
                          JSONField("createdUserImageUrl", &U::createdUserImageUrl),
                          JSONField("likesCount", &U::likesCount),
                          JSONField("isCurrentUserReportedThePost", &U::isCurrentUserReportedThePost),
                          JSONField("isCurrentUserLikedThePost", &U::isCurrentUserLikedThePost),
                          JSONField("imageUrl", &U::imageUrl),
                          JSONField("materialUrl", &U::materialUrl),
                          JSONField("materialType", &U::materialType),
                          JSONField("materialDetails", &U::materialDetails),
                          JSONField("materials", &U::materials)};
    }
};
VELMORA_JSON_CODING_DECLARED(UniversalSnippetData);

using SharedUniversalSnippet = std::shared_ptr<UniversalSnippetData>;
