#pragma once

#include "home/HomeFeedKinds.h"
#include "home/HomeFeedRecords.h"
#include "home/Materials.h"
#include "kit/JSONCoding.h"
#include "kit/PageEnvelope.h"
#include "snippet/SnippetRecords.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The hits of the global search: the item record of each kind, the paged page of one kind, the
// all-kinds reply, and the whole-reply wrappers. Replies are decoded with the key conversion from
// snake case, so "per_page" and "perPage" both fill `perPage`.

// A course hit (and a learning-path hit); every field may be missing.
struct CourseDatas {
    std::optional<qint64> id;
    std::optional<QString> description;
    std::optional<QString> name;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &CourseDatas::id),
                          JSONField("description", &CourseDatas::description),
                          JSONField("name", &CourseDatas::name)};
    }
};

// A learning-path hit: the same three fields as a course hit, every one may be missing.
using LPDatas = CourseDatas;

// A book hit: a hit without any of its three fields, or with null in one, spoils the whole reply.
struct BookDatas {
    qint64 id = 0;
    QString description;
    QString name;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BookDatas::id), JSONField("description", &BookDatas::description),
                          JSONField("name", &BookDatas::name)};
    }
};

// A topic hit, both fields required; equal and hashed over id, then tag.
struct TopicData {
    qint64 id = 0;
    QString tag;

    bool operator==(const TopicData &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &TopicData::id), JSONField("tag", &TopicData::tag)};
    }
};
size_t qHash(const TopicData &topic, size_t seed = 0);

// An event hit; every field may be missing. `startTime` and `endTime` are times of day ("HH:mm"),
// shown as they come (no zone shift); `date` is a server timestamp in UTC.
struct EventDatas {
    std::optional<qint64> id;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<QString> description;
    std::optional<QString> name;
    std::optional<QString> date;

    // "14:05" as "02:05 PM" in the app's language; empty for anything else.
    QString startTimeUpdated() const;
    QString endTimeUpdated() const;
    // The day in local time, "dd MMM yyyy" in the app's language; empty unless `date` is a full server
    // timestamp with milliseconds.
    QString formattedDate() const;

    // Equal when all six fields are; a missing field equals only a missing one.
    bool operator==(const EventDatas &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("id", &EventDatas::id),           JSONField("startTime", &EventDatas::startTime),
            JSONField("endTime", &EventDatas::endTime), JSONField("description", &EventDatas::description),
            JSONField("name", &EventDatas::name),       JSONField("date", &EventDatas::date)};
    }
};
size_t qHash(const EventDatas &event, size_t seed = 0);

// The media details of a snippet hit: the snippet's own media record, with the same keys and the same
// strict source (only the four known sources decode; any other text spoils the reply).
using GlobalSnippetMaterial = UniversalSnippetMaterial;

// A snippet hit. Lists hold it through one shared object, so that the list and the card showing it
// see the one helpful mark; the mark changes only through the owning list model.
struct SnippetDatas {
    std::optional<qint64> id;
    std::optional<QString> description;
    std::optional<QString> createdUser;
    std::optional<QString> createdUserImageUrl;
    // A server timestamp in UTC.
    std::optional<QString> updatedAt;
    std::optional<qint64> likesCount;
    std::optional<bool> isCurrentUserLikedThePost;
    std::optional<QString> materialUrl;
    std::optional<QString> materialUrlThumb;
    std::optional<QString> materialType;
    std::optional<GlobalSnippetMaterial> materialDetails;
    std::optional<QList<Materials>> materials;

    // The day of the last change in local time, "dd MMM yyyy" in the app's language; empty unless
    // `updatedAt` is a full server timestamp with milliseconds.
    QString updatedAtDate() const;

    static constexpr auto jsonFields()
    {
        using S = SnippetDatas;
        return std::tuple{JSONField("id", &S::id),
                          JSONField("description", &S::description),
                          JSONField("createdUser", &S::createdUser),
                          JSONField("createdUserImageUrl", &S::createdUserImageUrl),
                          JSONField("updatedAt", &S::updatedAt),
                          JSONField("likesCount", &S::likesCount),
                          JSONField("isCurrentUserLikedThePost", &S::isCurrentUserLikedThePost),
                          JSONField("materialUrl", &S::materialUrl),
                          JSONField("materialUrlThumb", &S::materialUrlThumb),
                          JSONField("materialType", &S::materialType),
                          JSONField("materialDetails", &S::materialDetails),
                          JSONField("materials", &S::materials)};
    }
};
VELMORA_JSON_CODING_DECLARED(SnippetDatas);
using SharedSnippetDatas = std::shared_ptr<SnippetDatas>;

// One page of a per-kind search: `total`, `perPage` and `lastPage` are required (a page without one
// of them does not decode, though only `total` is read); `data` may be missing or null.
template <class Item>
using GlobalSearchPage = PageEnvelope<std::optional<QList<Item>>, PageAddressesUrl, PageCountsRequired>;
using GlobalSearchCourseResult = GlobalSearchPage<CourseDatas>;
using GlobalSearchLPResult = GlobalSearchPage<LPDatas>;
using GlobalSearchBookResult = GlobalSearchPage<BookDatas>;
using GlobalSearchEventResult = GlobalSearchPage<EventDatas>;
using GlobalSearchSnippetResult = GlobalSearchPage<SharedSnippetDatas>;
// Declared with the others; the topics reply is a plain list of hits, not a page.
using GlobalSearchTopicsResult = GlobalSearchPage<TopicData>;

// The all-kinds reply: a short list per kind. A list the server leaves out or sends as null stays
// absent, which is not the same as an empty one.
struct GlobalSearchResult {
    std::optional<QList<BookDatas>> book;
    std::optional<QList<CourseDatas>> course;
    std::optional<QList<EventDatas>> event;
    std::optional<QList<SharedSnippetDatas>> snippet;
    // "learning_path" (or "learningPath").
    std::optional<QList<LPDatas>> learningPath;
    std::optional<QList<TopicData>> topics;

    static constexpr auto jsonFields()
    {
        using R = GlobalSearchResult;
        return std::tuple{JSONField("book", &R::book),
                          JSONField("course", &R::course),
                          JSONField("event", &R::event),
                          JSONField("snippet", &R::snippet),
                          JSONField("learningPath", &R::learningPath),
                          JSONField("topics", &R::topics)};
    }
};
VELMORA_JSON_CODING_DECLARED(GlobalSearchResult);

// The whole reply of one kind, as a record of its own (the requests read the shared envelope
// instead): every field required, but the events' and the topics' `result`.
template <class Result> struct GlobalSearchReply {
    bool success = false;
    QString message;
    Result result{};

    static constexpr auto jsonFields()
    {
        using W = GlobalSearchReply;
        return std::tuple{JSONField("success", &W::success), JSONField("message", &W::message),
                          JSONField("result", &W::result)};
    }
};
using GlobalSearchCourseModel = GlobalSearchReply<GlobalSearchCourseResult>;
using GlobalSearchLPModel = GlobalSearchReply<GlobalSearchLPResult>;
using GlobalSearchBookModel = GlobalSearchReply<GlobalSearchBookResult>;
using GlobalSearchSnippetModel = GlobalSearchReply<GlobalSearchSnippetResult>;
using GlobalSearchEventModel = GlobalSearchReply<std::optional<GlobalSearchEventResult>>;
using GlobalSearchTopicsModel = GlobalSearchReply<std::optional<QList<TopicData>>>;
