#pragma once

#include "journal/JSONNull.h"
#include "kit/JSONCoding.h"
#include "kit/PageEnvelope.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <array>
#include <optional>

// Who may join a path.
enum class LearningAccessRight { accessRightOpen, accessRightRestricted };
constexpr auto jsonRawValues(LearningAccessRight)
{
    return std::array{JSONRawValue{LearningAccessRight::accessRightOpen, "open"},
                      JSONRawValue{LearningAccessRight::accessRightRestricted, "restricted"}};
}
// An unknown text reads as absent, as a level name does; a value that is no text fails.
template <> struct JSONCoding<std::optional<LearningAccessRight>> {
    static void decode(const JSONValue &value, std::optional<LearningAccessRight> &out,
                       JSONDecodingContext &context);
    static JSONValue encode(const std::optional<LearningAccessRight> &value, JSONEncodingContext &context);
};

// The level of a path; the id is required. Its name is one of three texts.
struct LearningPathLevel {
    enum class Name { beginner, intermediate, advanced };

    qint64 id = 0;
    std::optional<Name> name;

    bool operator==(const LearningPathLevel &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &LearningPathLevel::id),
                          JSONField("name", &LearningPathLevel::name)};
    }
};
constexpr auto jsonRawValues(LearningPathLevel::Name)
{
    using N = LearningPathLevel::Name;
    return std::array{JSONRawValue{N::beginner, "Beginner"}, JSONRawValue{N::intermediate, "Intermediate"},
                      JSONRawValue{N::advanced, "Advanced"}};
}
// A level name outside the table ("Expert", or "beginner" in lower case) reads as absent, so that one
// path of a level this client does not know leaves its page readable. A value that is no text fails.
template <> struct JSONCoding<std::optional<LearningPathLevel::Name>> {
    static void decode(const JSONValue &value, std::optional<LearningPathLevel::Name> &out,
                       JSONDecodingContext &context);
    static JSONValue encode(const std::optional<LearningPathLevel::Name> &value,
                            JSONEncodingContext &context);
};

// How many courses and activities a path holds; both required.
struct ItemsCount {
    qint64 course = 0;
    qint64 activity = 0;

    bool operator==(const ItemsCount &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("course", &ItemsCount::course),
                          JSONField("activity", &ItemsCount::activity)};
    }
};

// One learning path of the browse list. Every field is optional. `progress` is the learner's status
// code (0 yet to start, 1 in progress, 2 completed, 3 overdue), not a percentage. The fields spelled
// with an upper-case acronym (`categoryID`, `imageURLSmall`) are filled only by a key spelled so: the
// server's snake-case keys convert to "categoryId" and "imageUrlSmall" and leave them absent.
struct BrowseLearningData {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> image;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<bool> isPublished;
    std::optional<bool> isArchived;
    std::optional<QString> categoryName;
    std::optional<qint64> categoryID;
    std::optional<QString> publishedOn;
    std::optional<LearningAccessRight> accessRight;
    std::optional<bool> isAvailable;
    std::optional<bool> newStatus;
    std::optional<LearningPathLevel> learningPathLevel;
    std::optional<bool> isEnrolled;
    std::optional<qint64> progress;
    std::optional<QString> enrollmentType;
    std::optional<QString> imageUrl;
    std::optional<QString> imageURLSmall;
    std::optional<qint64> enrollments;
    std::optional<ItemsCount> itemsCount;

    bool operator==(const BrowseLearningData &) const = default;
    static constexpr auto jsonFields()
    {
        using D = BrowseLearningData;
        return std::tuple{JSONField("id", &D::id),
                          JSONField("name", &D::name),
                          JSONField("description", &D::description),
                          JSONField("image", &D::image),
                          JSONField("createdAt", &D::createdAt),
                          JSONField("updatedAt", &D::updatedAt),
                          JSONField("isPublished", &D::isPublished),
                          JSONField("isArchived", &D::isArchived),
                          JSONField("categoryName", &D::categoryName),
                          JSONField("categoryID", &D::categoryID),
                          JSONField("publishedOn", &D::publishedOn),
                          JSONField("accessRight", &D::accessRight),
                          JSONField("isAvailable", &D::isAvailable),
                          JSONField("newStatus", &D::newStatus),
                          JSONField("learningPathLevel", &D::learningPathLevel),
                          JSONField("isEnrolled", &D::isEnrolled),
                          JSONField("progress", &D::progress),
                          JSONField("enrollmentType", &D::enrollmentType),
                          JSONField("imageUrl", &D::imageUrl),
                          JSONField("imageURLSmall", &D::imageURLSmall),
                          JSONField("enrollments", &D::enrollments),
                          JSONField("itemsCount", &D::itemsCount)};
    }
};
VELMORA_JSON_CODING_DECLARED(BrowseLearningData);

// The browse page's key style for the page addresses: "nextPageUrl", which the server's next_page_url
// fills, and "prevPageURL", which no snake-case key fills (it stays absent). The first and last page
// addresses are carried the way the other lists carry them.
struct LearningResultAddresses {
    std::optional<QString> firstPageUrl;
    std::optional<QString> lastPageUrl;
    std::optional<QString> nextPageUrl;
    std::optional<JSONNull> prevPageURL;

    bool operator==(const LearningResultAddresses &) const = default;
    static constexpr auto addressFields()
    {
        using A = LearningResultAddresses;
        return std::tuple{
            JSONField("firstPageUrl", &A::firstPageUrl), JSONField("lastPageUrl", &A::lastPageUrl),
            JSONField("nextPageUrl", &A::nextPageUrl), JSONField("prevPageURL", &A::prevPageURL)};
    }
};

// One page of the browse list; `data` is required, `total` counts the paths of the whole (searched or
// filtered) list.
using LearningResult = PageEnvelope<QList<BrowseLearningData>, LearningResultAddresses>;
VELMORA_JSON_CODING_DECLARED(LearningResult);

// The reply envelope typed for a browse page. The list decodes its pages through the shared envelope;
// this one is kept for the callers that hold a whole reply.
struct BrowseLearningPathModel {
    bool success = false;
    QString message;
    LearningResult result;

    bool operator==(const BrowseLearningPathModel &) const = default;
    static constexpr auto jsonFields()
    {
        using M = BrowseLearningPathModel;
        return std::tuple{JSONField("success", &M::success), JSONField("message", &M::message),
                          JSONField("result", &M::result)};
    }
};

Q_DECLARE_METATYPE(BrowseLearningData)
