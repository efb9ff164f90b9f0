#pragma once

#include "home/HomeFeedKinds.h"
#include "home/Materials.h"
#include "kit/ItemwiseList.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The length of a video. The snippet and search media details use it too.
struct VideoDuration {
    std::optional<qint64> hours;
    std::optional<qint64> minutes;
    std::optional<qint64> seconds;

    bool operator==(const VideoDuration &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("hours", &VideoDuration::hours),
                          JSONField("minutes", &VideoDuration::minutes),
                          JSONField("seconds", &VideoDuration::seconds)};
    }
};
VELMORA_JSON_CODING_DECLARED(VideoDuration);

// The details of the media file of a feed item.
struct HomeMaterial {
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

    bool operator==(const HomeMaterial &) const = default;
    static constexpr auto jsonFields()
    {
        using M = HomeMaterial;
        return std::tuple{
            JSONField("fileName", &M::fileName),          JSONField("source", &M::source),
            JSONField("thumbnail", &M::thumbnail),        JSONField("thumbnailMedium", &M::thumbnailMedium),
            JSONField("embedUrl", &M::embedUrl),          JSONField("thumbnailSmall", &M::thumbnailSmall),
            JSONField("duration", &M::duration),          JSONField("thumbnailLarge", &M::thumbnailLarge),
            JSONField("isPrivate", &M::isPrivate),        JSONField("isPublic", &M::isPublic),
            JSONField("vimeoFileLink", &M::vimeoFileLink)};
    }
};
VELMORA_JSON_CODING_DECLARED(HomeMaterial);

// The payload of one feed item: the fields of every kind side by side, each card reading its own
// group. It is shared: the feed's row and every card showing the item hold the one decoded instance
// (FeedData::data), so a change the list model makes (the helpful mark) is what every holder shows.
struct DataClass {
    std::optional<qint64> courseId;
    std::optional<QString> courseType;
    std::optional<QString> courseName;
    std::optional<QString> courseLevel;
    std::optional<QString> image;
    std::optional<QString> imageUrl;
    std::optional<QString> imageUrlSmall;
    std::optional<QString> courseCategory;
    std::optional<QString> courseSubcategory;
    std::optional<qint64> eventId;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> type;
    std::optional<QString> date;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<bool> isMandatory;
    std::optional<QString> dueDate;
    std::optional<QString> enrollmentTypeLabel;
    std::optional<SnippetRecommentationCatagory> recommendationType;
    std::optional<RecommandationSubTypes> recommendationSubtype;
    std::optional<QString> recommendationSubtypeDescription;
    std::optional<QString> createdUserName;
    std::optional<QString> createdUserImageUrl;
    std::optional<QStringList> learningObjectiveTags;
    std::optional<QStringList> knowledgeAreaTags;
    std::optional<qint64> learningJournalId;
    std::optional<QStringList> tags;
    std::optional<UserBadgeTypeFeed> badgeId;
    std::optional<QString> typeLabel;
    std::optional<QString> typeName;
    std::optional<bool> isCurrentUserLikedThePost;
    std::optional<qint64> likesCount;
    std::optional<qint64> id;
    std::optional<QString> prevKnowledgeAreaLevelName;
    std::optional<QString> newKnowledgeAreaLevelName;
    std::optional<QString> knowledgeAreaName;
    std::optional<QString> accessRight;
    std::optional<QString> status;
    std::optional<QString> courseDescription;
    std::optional<qint64> learningActivityCount;
    std::optional<qint64> courseCount;
    std::optional<qint64> learningPathId;
    std::optional<QString> learningPathName;
    std::optional<QString> learningPathDescription;
    std::optional<QString> learningPathLevel;
    std::optional<QString> learningPathCategory;
    std::optional<QString> learningPathSubcategory;
    std::optional<qint64> bookId;
    std::optional<QString> bookName;
    std::optional<QString> bookDescription;
    std::optional<QString> bookLevel;
    std::optional<QString> bookCategory;
    std::optional<QString> bookSubcategory;
    std::optional<QString> materialPath;
    std::optional<QString> materialType;
    std::optional<QString> materialUrl;
    std::optional<HomeMaterial> materialDetails;
    std::optional<QString> materialUrlThumb;
    std::optional<QString> creditScore;
    std::optional<QStringList> instructors;
    std::optional<QString> location;
    std::optional<QString> endDate;
    std::optional<QString> startDate;
    std::optional<QList<Materials>> materials;

    // The learning credit as a number: 0 when absent or when the whole text is no number.
    float convertCreditScoreToFloat() const;

    bool operator==(const DataClass &) const = default;
    static constexpr auto jsonFields()
    {
        using D = DataClass;
        return std::tuple{JSONField("courseId", &D::courseId),
                          JSONField("courseType", &D::courseType),
                          JSONField("courseName", &D::courseName),
                          JSONField("courseLevel", &D::courseLevel),
                          JSONField("image", &D::image),
                          JSONField("imageUrl", &D::imageUrl),
                          JSONField("imageUrlSmall", &D::imageUrlSmall),
                          JSONField("courseCategory", &D::courseCategory),
                          JSONField("courseSubcategory", &D::courseSubcategory),
                          JSONField("eventId", &D::eventId),
                          JSONField("name", &D::name),
                          JSONField("description", &D::description),
                          JSONField("type", &D::type),
                          JSONField("date", &D::date),
                          JSONField("startTime", &D::startTime),
                          JSONField("endTime", &D::endTime),
                          JSONField("isMandatory", &D::isMandatory),
                          JSONField("dueDate", &D::dueDate),
                          JSONField("enrollmentTypeLabel", &D::enrollmentTypeLabel),
                          JSONField("recommendationType", &D::recommendationType),
                          JSONField("recommendationSubtype", &D::recommendationSubtype),
                          JSONField("recommendationSubtypeDescription", &D::recommendationSubtypeDescription),
                          JSONField("createdUserName", &D::createdUserName),
                          JSONField("createdUserImageUrl", &D::createdUserImageUrl),
                          JSONField("learningObjectiveTags", &D::learningObjectiveTags),
                          JSONField("knowledgeAreaTags", &D::knowledgeAreaTags),
                          JSONField("learningJournalId", &D::learningJournalId),
                          JSONField("tags", &D::tags),
                          JSONField("badgeId", &D::badgeId),
                          JSONField("typeLabel", &D::typeLabel),
                          JSONField("typeName", &D::typeName),
                          JSONField("isCurrentUserLikedThePost", &D::isCurrentUserLikedThePost),
                          JSONField("likesCount", &D::likesCount),
                          JSONField("id", &D::id),
                          JSONField("prevKnowledgeAreaLevelName", &D::prevKnowledgeAreaLevelName),
                          JSONField("newKnowledgeAreaLevelName", &D::newKnowledgeAreaLevelName),
                          JSONField("knowledgeAreaName", &D::knowledgeAreaName),
                          JSONField("accessRight", &D::accessRight),
                          JSONField("status", &D::status),
                          JSONField("courseDescription", &D::courseDescription),
                          JSONField("learningActivityCount", &D::learningActivityCount),
                          JSONField("courseCount", &D::courseCount),
                          JSONField("learningPathId", &D::learningPathId),
                          JSONField("learningPathName", &D::learningPathName),
                          JSONField("learningPathDescription", &D::learningPathDescription),
                          JSONField("learningPathLevel", &D::learningPathLevel),
                          JSONField("learningPathCategory", &D::learningPathCategory),
                          JSONField("learningPathSubcategory", &D::learningPathSubcategory),
                          JSONField("bookId", &D::bookId),
                          JSONField("bookName", &D::bookName),
                          JSONField("bookDescription", &D::bookDescription),
                          JSONField("bookLevel", &D::bookLevel),
                          JSONField("bookCategory", &D::bookCategory),
                          JSONField("bookSubcategory", &D::bookSubcategory),
                          JSONField("materialPath", &D::materialPath),
                          JSONField("materialType", &D::materialType),
                          JSONField("materialUrl", &D::materialUrl),
                          JSONField("materialDetails", &D::materialDetails),
                          JSONField("materialUrlThumb", &D::materialUrlThumb),
                          JSONField("creditScore", &D::creditScore),
                          JSONField("instructors", &D::instructors),
                          JSONField("location", &D::location),
                          JSONField("endDate", &D::endDate),
                          JSONField("startDate", &D::startDate),
                          JSONField("materials", &D::materials)};
    }
};
VELMORA_JSON_CODING_DECLARED(DataClass);

// One feed item. Copies share the payload.
struct FeedData {
    std::optional<QString> _id;
    std::optional<qint64> userId;
    std::optional<HomeFeedCatagory> type;
    std::optional<qint64> typeId;
    std::optional<QString> feedDate;
    std::shared_ptr<DataClass> data;
    std::optional<QString> updatedAt;
    std::optional<QString> createdAt;
    std::optional<QString> dueDate;
    std::optional<bool> isSubscribed;

    FeedData() = default;
    // Every field, in order.
    FeedData(std::optional<QString> id_, std::optional<qint64> userId_, std::optional<HomeFeedCatagory> type_,
             std::optional<qint64> typeId_, std::optional<QString> feedDate_,
             std::shared_ptr<DataClass> data_, std::optional<QString> updatedAt_,
             std::optional<QString> createdAt_, std::optional<QString> dueDate_,
             std::optional<bool> isSubscribed_)
        : _id(std::move(id_)), userId(userId_), type(type_), typeId(typeId_), feedDate(std::move(feedDate_)),
          data(std::move(data_)), updatedAt(std::move(updatedAt_)), createdAt(std::move(createdAt_)),
          dueDate(std::move(dueDate_)), isSubscribed(isSubscribed_)
    {
    }

    // Equal payloads count as equal, whether or not they are the same instance.
    friend bool operator==(const FeedData &a, const FeedData &b)
    {
        const bool sameData = a.data == b.data || (a.data && b.data && *a.data == *b.data);
        return sameData && a._id == b._id && a.userId == b.userId && a.type == b.type &&
               a.typeId == b.typeId && a.feedDate == b.feedDate && a.updatedAt == b.updatedAt &&
               a.createdAt == b.createdAt && a.dueDate == b.dueDate && a.isSubscribed == b.isSubscribed;
    }

    static constexpr auto jsonFields()
    {
        using F = FeedData;
        return std::tuple{JSONField("_id", &F::_id),
                          JSONField("userId", &F::userId),
                          JSONField("type", &F::type),
                          JSONField("typeId", &F::typeId),
                          JSONField("feedDate", &F::feedDate),
                          JSONField("data", &F::data, nullptr),
                          JSONField("updatedAt", &F::updatedAt),
                          JSONField("createdAt", &F::createdAt),
                          JSONField("dueDate", &F::dueDate),
                          JSONField("isSubscribed", &F::isSubscribed)};
    }
};
VELMORA_JSON_CODING_DECLARED(FeedData);

// A page's number of its last row ("to"): required, but the platform writes null on a page without
// rows (an empty feed), which counts 0; any other value must be a whole number.
struct PageRowNumber {
    qint64 value = 0;

    PageRowNumber(qint64 number = 0) : value(number) {}
    operator qint64() const { return value; }
    bool operator==(const PageRowNumber &) const = default;
};

template <> struct JSONCoding<PageRowNumber> {
    static void decode(const JSONValue &value, PageRowNumber &out, JSONDecodingContext &context)
    {
        if (value.isNull()) {
            out.value = 0;
            return;
        }
        JSONCoding<qint64>::decode(value, out.value, context);
    }
    static void read(JSONCodingDetail::DirectReader &reader, PageRowNumber &out, JSONDecodingContext &context)
    {
        if (reader.readNull()) {
            out.value = 0;
            return;
        }
        JSONCoding<qint64>::read(reader, out.value, context);
    }
    static JSONValue encode(const PageRowNumber &number, JSONEncodingContext &context)
    {
        return JSONCoding<qint64>::encode(number.value, context);
    }
};

// One page of the feed, in the platform's paged form. `data`, `to` and `total` are required: a page
// without them is no page (a null `to` is the platform's empty page). Its items are decoded one by one:
// an item that does not decode is left out (with a log line), and `data.received` still counts it.
struct HomeData {
    std::optional<qint64> currentPage;
    ItemwiseList<FeedData> data;
    std::optional<qint64> from;
    std::optional<QString> nextPageUrl;
    std::optional<QString> path;
    std::optional<qint64> perPage;
    std::optional<QString> prevPageUrl;
    PageRowNumber to;
    qint64 total = 0;

    bool operator==(const HomeData &) const = default;
    static constexpr auto jsonFields()
    {
        using H = HomeData;
        return std::tuple{JSONField("currentPage", &H::currentPage),
                          JSONField("data", &H::data),
                          JSONField("from", &H::from),
                          JSONField("nextPageUrl", &H::nextPageUrl),
                          JSONField("path", &H::path),
                          JSONField("perPage", &H::perPage),
                          JSONField("prevPageUrl", &H::prevPageUrl),
                          JSONField("to", &H::to),
                          JSONField("total", &H::total)};
    }
};
VELMORA_JSON_CODING_DECLARED(HomeData);

// A stand-in for a JSON null: it decodes from null only and encodes as null; all its values are
// alike. No feed field has this type.
struct PrevPage {
    bool operator==(const PrevPage &) const = default;
};

inline size_t qHash(const PrevPage &, size_t = 0) noexcept
{
    return 0;
}

template <> struct JSONCoding<PrevPage> {
    static void decode(const JSONValue &value, PrevPage &out, JSONDecodingContext &context);
    static JSONValue encode(const PrevPage &, JSONEncodingContext &) { return JSONValue(QJsonValue::Null); }
};
