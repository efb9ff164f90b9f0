#pragma once

#include "course/Course.h"
#include "event/UserCan.h"
#include "home/HomeFeedKinds.h"
#include "home/HomeFeedRecords.h"
#include "home/Materials.h"
#include "kit/JSONCoding.h"
#include "kit/PageEnvelope.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The replies of a topic page's five lists: one page record over the kind's rows, and the rows. Every
// field is optional (a missing key or null is absent); a value of another JSON type, or an enumerated
// text outside its cases, fails the whole reply. Keys arrive in snake case.

// One page of a topic list, in the key style the server's snake-case keys fill.
template <class Row> using TopicLandingPage = PageEnvelope<std::optional<QList<Row>>, PageAddressesUrl>;

// One course that carries the topic.
struct CourseLanding {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<CourseType> courseType;
    std::optional<QString> accessRight;
    std::optional<bool> isPublished;
    std::optional<QString> publishedOn;
    std::optional<QString> description;
    std::optional<QString> image;
    std::optional<QString> imageUrl;
    std::optional<QString> imageUrlSmall;
    std::optional<QString> courseLevel;
    std::optional<qint64> courseLevelId;
    std::optional<bool> isArchived;
    std::optional<QString> status;
    std::optional<bool> isCompleted;
    std::optional<QString> completedAt;
    std::optional<QString> courseCategory;
    std::optional<qint64> courseCategoryId;
    std::optional<bool> isEnrolled;
    std::optional<qint64> progress;
    std::optional<qint64> enrollments;
    std::optional<bool> isLockedCourse;
    std::optional<bool> isAvailable;
    std::optional<bool> newStatus;
    std::optional<QString> creditScore;

    // The credit score read whole in the C locale; 0 when absent or not wholly a number.
    float convertCreditScoreToFloat() const;

    static constexpr auto jsonFields()
    {
        using C = CourseLanding;
        return std::tuple{JSONField("id", &C::id),
                          JSONField("name", &C::name),
                          JSONField("courseType", &C::courseType),
                          JSONField("accessRight", &C::accessRight),
                          JSONField("isPublished", &C::isPublished),
                          JSONField("publishedOn", &C::publishedOn),
                          JSONField("description", &C::description),
                          JSONField("image", &C::image),
                          JSONField("imageUrl", &C::imageUrl),
                          JSONField("imageUrlSmall", &C::imageUrlSmall),
                          JSONField("courseLevel", &C::courseLevel),
                          JSONField("courseLevelId", &C::courseLevelId),
                          JSONField("isArchived", &C::isArchived),
                          JSONField("status", &C::status),
                          JSONField("isCompleted", &C::isCompleted),
                          JSONField("completedAt", &C::completedAt),
                          JSONField("courseCategory", &C::courseCategory),
                          JSONField("courseCategoryId", &C::courseCategoryId),
                          JSONField("isEnrolled", &C::isEnrolled),
                          JSONField("progress", &C::progress),
                          JSONField("enrollments", &C::enrollments),
                          JSONField("isLockedCourse", &C::isLockedCourse),
                          JSONField("isAvailable", &C::isAvailable),
                          JSONField("newStatus", &C::newStatus),
                          JSONField("creditScore", &C::creditScore)};
    }
};
VELMORA_JSON_CODING_DECLARED(CourseLanding);

namespace topic {

// One event that carries the topic.
struct Event {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> type;
    std::optional<QString> imageThumbUrl;
    std::optional<bool> isMandatory;
    std::optional<QString> createdAt;
    std::optional<QString> date;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<bool> isRegistered;
    std::optional<QList<QString>> tags;
    std::optional<UserCan> can;

    // The event's day as "dd MMM yyyy", the same day in every time zone; empty when absent or no day.
    QString updatedAtDate() const;
    // The "HH:mm" times as "hh:mm AM" in the device's locale, shown as given (never shifted).
    QString eventStartTimeUpdated() const;
    QString eventEndTimeUpdated() const;

    static constexpr auto jsonFields()
    {
        using E = Event;
        return std::tuple{JSONField("id", &E::id),
                          JSONField("name", &E::name),
                          JSONField("description", &E::description),
                          JSONField("type", &E::type),
                          JSONField("imageThumbUrl", &E::imageThumbUrl),
                          JSONField("isMandatory", &E::isMandatory),
                          JSONField("createdAt", &E::createdAt),
                          JSONField("date", &E::date),
                          JSONField("startTime", &E::startTime),
                          JSONField("endTime", &E::endTime),
                          JSONField("isRegistered", &E::isRegistered),
                          JSONField("tags", &E::tags),
                          JSONField("can", &E::can)};
    }
};

} // namespace topic

// The video material of a topic snippet.
struct TopicLandingSnippetMaterial {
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

    // The length in seconds; absent parts count as 0.
    qint64 totalSeconds() const;

    static constexpr auto jsonFields()
    {
        using M = TopicLandingSnippetMaterial;
        return std::tuple{
            JSONField("fileName", &M::fileName),          JSONField("source", &M::source),
            JSONField("thumbnail", &M::thumbnail),        JSONField("thumbnailMedium", &M::thumbnailMedium),
            JSONField("embedUrl", &M::embedUrl),          JSONField("thumbnailSmall", &M::thumbnailSmall),
            JSONField("duration", &M::duration),          JSONField("thumbnailLarge", &M::thumbnailLarge),
            JSONField("isPrivate", &M::isPrivate),        JSONField("isPublic", &M::isPublic),
            JSONField("vimeoFileLink", &M::vimeoFileLink)};
    }
};

namespace topic {

// One snippet post that carries the topic. The lists hold it through a shared pointer, so every list
// and card holding a row sees a change of its liked flag.
struct Snippet {
    std::optional<qint64> id;
    std::optional<QString> description;
    std::optional<qint64> createdBy;
    std::optional<QList<QString>> tags;
    std::optional<QString> createdAt;
    std::optional<QString> createdUserName;
    std::optional<QString> createdUserImageUrl;
    std::optional<bool> createdByLoggedInUser;
    std::optional<qint64> likesCount;
    std::optional<bool> isCurrentUserLikedThePost;
    std::optional<QString> imageUrl;
    std::optional<QString> materialUrl;
    std::optional<QString> materialType;
    std::optional<TopicLandingSnippetMaterial> materialDetails;
    std::optional<QList<Materials>> materials;
    std::optional<UserCan> can;

    // The posting day: the "yyyy-MM-dd HH:mm:ss" UTC time written "dd MMM yyyy" in local time; empty
    // when absent or in another form.
    QString updatedAtDate() const;

    static constexpr auto jsonFields()
    {
        using S = Snippet;
        return std::tuple{JSONField("id", &S::id),
                          JSONField("description", &S::description),
                          JSONField("createdBy", &S::createdBy),
                          JSONField("tags", &S::tags),
                          JSONField("createdAt", &S::createdAt),
                          JSONField("createdUserName", &S::createdUserName),
                          JSONField("createdUserImageUrl", &S::createdUserImageUrl),
                          JSONField("createdByLoggedInUser", &S::createdByLoggedInUser),
                          JSONField("likesCount", &S::likesCount),
                          JSONField("isCurrentUserLikedThePost", &S::isCurrentUserLikedThePost),
                          JSONField("imageUrl", &S::imageUrl),
                          JSONField("materialUrl", &S::materialUrl),
                          JSONField("materialType", &S::materialType),
                          JSONField("materialDetails", &S::materialDetails),
                          JSONField("materials", &S::materials),
                          JSONField("can", &S::can)};
    }
};

// The level of a topic learning path (the browse rows' level is another record); key
// "learning_path_level".
struct LearningPathLevelRow {
    std::optional<qint64> id;
    std::optional<QString> name;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &LearningPathLevelRow::id),
                          JSONField("name", &LearningPathLevelRow::name)};
    }
};

} // namespace topic

// How many courses and activities a learning path holds.
struct ItemCount {
    std::optional<qint64> course;
    std::optional<qint64> activity;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("course", &ItemCount::course),
                          JSONField("activity", &ItemCount::activity)};
    }
};

namespace topic {

// One learning path that carries the topic.
struct LearningPath {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> accessRight;
    std::optional<bool> isPublished;
    std::optional<QString> publishedOn;
    std::optional<QString> description;
    std::optional<QString> image;
    std::optional<QString> imageUrl;
    std::optional<QString> imageUrlSmall;
    std::optional<LearningPathLevelRow> learningPathLevel;
    std::optional<QString> categoryName;
    std::optional<qint64> categoryId;
    std::optional<bool> isArchived;
    std::optional<QString> status;
    std::optional<qint64> enrollments;
    std::optional<bool> isEnrolled;
    std::optional<qint64> progress;
    std::optional<bool> isAvailable;
    std::optional<bool> newStatus;
    std::optional<ItemCount> itemsCount;

    static constexpr auto jsonFields()
    {
        using L = LearningPath;
        return std::tuple{JSONField("id", &L::id),
                          JSONField("name", &L::name),
                          JSONField("accessRight", &L::accessRight),
                          JSONField("isPublished", &L::isPublished),
                          JSONField("publishedOn", &L::publishedOn),
                          JSONField("description", &L::description),
                          JSONField("image", &L::image),
                          JSONField("imageUrl", &L::imageUrl),
                          JSONField("imageUrlSmall", &L::imageUrlSmall),
                          JSONField("learningPathLevel", &L::learningPathLevel),
                          JSONField("categoryName", &L::categoryName),
                          JSONField("categoryId", &L::categoryId),
                          JSONField("isArchived", &L::isArchived),
                          JSONField("status", &L::status),
                          JSONField("enrollments", &L::enrollments),
                          JSONField("isEnrolled", &L::isEnrolled),
                          JSONField("progress", &L::progress),
                          JSONField("isAvailable", &L::isAvailable),
                          JSONField("newStatus", &L::newStatus),
                          JSONField("itemsCount", &L::itemsCount)};
    }
};

} // namespace topic

// The level of a topic book.
struct BookLevela {
    std::optional<qint64> id;
    std::optional<QString> name;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BookLevela::id), JSONField("name", &BookLevela::name)};
    }
};

// One book that carries the topic. Every field is optional like the other topic rows, so a book the
// server sends without a subcategory still shows; a value of the wrong type still fails the page.
struct TopicBookData {
    std::optional<qint64> id;
    std::optional<QString> description;
    std::optional<QString> status;
    std::optional<bool> isAvailable;
    std::optional<QString> accessRight;
    std::optional<QString> imageUrl;
    std::optional<bool> isPublished;
    std::optional<BookLevela> bookLevel;
    std::optional<QString> publishedOn;
    std::optional<QString> image;
    std::optional<qint64> bookCategoryId;
    std::optional<QString> imageUrlSmall;
    std::optional<bool> isArchived;
    std::optional<QString> categoryName;
    std::optional<bool> newStatus;
    std::optional<QString> name;
    std::optional<QString> bookSubcategory;

    static constexpr auto jsonFields()
    {
        using B = TopicBookData;
        return std::tuple{JSONField("id", &B::id),
                          JSONField("description", &B::description),
                          JSONField("status", &B::status),
                          JSONField("isAvailable", &B::isAvailable),
                          JSONField("accessRight", &B::accessRight),
                          JSONField("imageUrl", &B::imageUrl),
                          JSONField("isPublished", &B::isPublished),
                          JSONField("bookLevel", &B::bookLevel),
                          JSONField("publishedOn", &B::publishedOn),
                          JSONField("image", &B::image),
                          JSONField("bookCategoryId", &B::bookCategoryId),
                          JSONField("imageUrlSmall", &B::imageUrlSmall),
                          JSONField("isArchived", &B::isArchived),
                          JSONField("categoryName", &B::categoryName),
                          JSONField("newStatus", &B::newStatus),
                          JSONField("name", &B::name),
                          JSONField("bookSubcategory", &B::bookSubcategory)};
    }
};
VELMORA_JSON_CODING_DECLARED(TopicBookData);

using CourseLandingData = TopicLandingPage<CourseLanding>;
using EventLandingData = TopicLandingPage<topic::Event>;
using SnippetLandingData = TopicLandingPage<std::shared_ptr<topic::Snippet>>;
using LearningPathLandingData = TopicLandingPage<topic::LearningPath>;
using TopicLandingBook = TopicLandingPage<TopicBookData>;

// The per-kind envelopes, declared as the server documents them; the lists decode the shared envelope.
template <class Page> struct TopicLandingEnvelope {
    std::optional<bool> success;
    std::optional<Page> data;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &TopicLandingEnvelope::success),
                          JSONField("data", &TopicLandingEnvelope::data)};
    }
};

using CourseLandingModel = TopicLandingEnvelope<CourseLandingData>;
using EventLandingModel = TopicLandingEnvelope<EventLandingData>;
using SnippetLandingModel = TopicLandingEnvelope<SnippetLandingData>;
using LearningPathLandingModel = TopicLandingEnvelope<LearningPathLandingData>;

// The book envelope also carries the server's message.
struct TopicLandingBookResponse {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<TopicLandingBook> data;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &TopicLandingBookResponse::success),
                          JSONField("message", &TopicLandingBookResponse::message),
                          JSONField("data", &TopicLandingBookResponse::data)};
    }
};

// One topic related to the page's topic.
struct RelatedTags {
    std::optional<qint64> id;
    std::optional<QString> tag;

    RelatedTags() = default;
    RelatedTags(std::optional<qint64> id_, std::optional<QString> tag_) : id(id_), tag(std::move(tag_)) {}

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &RelatedTags::id), JSONField("tag", &RelatedTags::tag)};
    }
};

// The summary of one topic: the topic, its related topics, and the first items of each kind that
// carry it with their counts (there is no count of books). Every field starts absent.
struct TopicLandingData {
    std::optional<qint64> id;
    std::optional<QString> tag;
    std::optional<QString> description;
    std::optional<QString> status;
    std::optional<bool> isFeatured;
    std::optional<qint64> createdBy;
    std::optional<qint64> updatedBy;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<bool> isSubscribed;
    std::optional<QList<RelatedTags>> relatedTags;
    std::optional<qint64> courseCount;
    std::optional<QList<CourseLanding>> courses;
    std::optional<qint64> eventCount;
    std::optional<QList<topic::Event>> events;
    std::optional<qint64> snippetCount;
    std::optional<QList<std::shared_ptr<topic::Snippet>>> snippets;
    std::optional<qint64> learningPathCount;
    std::optional<QList<topic::LearningPath>> learningPaths;
    std::optional<QList<TopicBookData>> books;

    static constexpr auto jsonFields()
    {
        using T = TopicLandingData;
        return std::tuple{JSONField("id", &T::id),
                          JSONField("tag", &T::tag),
                          JSONField("description", &T::description),
                          JSONField("status", &T::status),
                          JSONField("isFeatured", &T::isFeatured),
                          JSONField("createdBy", &T::createdBy),
                          JSONField("updatedBy", &T::updatedBy),
                          JSONField("createdAt", &T::createdAt),
                          JSONField("updatedAt", &T::updatedAt),
                          JSONField("isSubscribed", &T::isSubscribed),
                          JSONField("relatedTags", &T::relatedTags),
                          JSONField("courseCount", &T::courseCount),
                          JSONField("courses", &T::courses),
                          JSONField("eventCount", &T::eventCount),
                          JSONField("events", &T::events),
                          JSONField("snippetCount", &T::snippetCount),
                          JSONField("snippets", &T::snippets),
                          JSONField("learningPathCount", &T::learningPathCount),
                          JSONField("learningPaths", &T::learningPaths),
                          JSONField("books", &T::books)};
    }
};
VELMORA_JSON_CODING_DECLARED(TopicLandingData);

// The summary's reply as the server documents it; the call decodes the shared envelope.
struct TopicLandingModel {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<TopicLandingData> result;

    TopicLandingModel() = default;
    TopicLandingModel(std::optional<bool> success_, std::optional<QString> message_,
                      std::optional<TopicLandingData> result_)
        : success(success_), message(std::move(message_)), result(std::move(result_))
    {
    }

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &TopicLandingModel::success),
                          JSONField("message", &TopicLandingModel::message),
                          JSONField("result", &TopicLandingModel::result)};
    }
};

// The subscription toggle's reply as the server documents it: `result` says what the call did
// ("Subscribed!" or "Unsubscribed!"). The call decodes the shared envelope of a text.
struct TagSubscribedModel {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<QString> result;

    TagSubscribedModel() = default;
    TagSubscribedModel(std::optional<bool> success_, std::optional<QString> message_,
                       std::optional<QString> result_)
        : success(success_), message(std::move(message_)), result(std::move(result_))
    {
    }

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &TagSubscribedModel::success),
                          JSONField("message", &TagSubscribedModel::message),
                          JSONField("result", &TagSubscribedModel::result)};
    }
};

// A topic snippet as its list's rows and cards hold it: one post, shared.
using SharedTopicSnippet = std::shared_ptr<topic::Snippet>;

Q_DECLARE_METATYPE(TopicLandingData)
Q_DECLARE_METATYPE(TopicBookData)
Q_DECLARE_METATYPE(CourseLanding)
Q_DECLARE_METATYPE(topic::Event)
Q_DECLARE_METATYPE(topic::LearningPath)
Q_DECLARE_METATYPE(SharedTopicSnippet)

// One row of a topic list as the server writes it (snake-case keys); nothing when it does not decode.
// The tour's and the benches' own lists are made of these.
template <class Row> std::optional<Row> topicRowFromServer(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    auto decoded = decoder.decode<Row>(json);
    return decoded.isSuccess() ? std::optional<Row>(decoded.value()) : std::nullopt;
}
