#pragma once

#include "kit/JSONCoding.h"
#include "kit/PageEnvelope.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <array>
#include <optional>

// A book's level name. Matching is exact: any other text ("beginner", "Expert") fails the page.
enum class BookName { beginner, intermediate, advanced };
constexpr auto jsonRawValues(BookName)
{
    return std::array{JSONRawValue{BookName::beginner, "Beginner"},
                      JSONRawValue{BookName::intermediate, "Intermediate"},
                      JSONRawValue{BookName::advanced, "Advanced"}};
}

// Who may read a book; any other text fails the page.
enum class BookAccessRight { accessRightOpen, accessRightRestricted };
constexpr auto jsonRawValues(BookAccessRight)
{
    return std::array{JSONRawValue{BookAccessRight::accessRightOpen, "open"},
                      JSONRawValue{BookAccessRight::accessRightRestricted, "restricted"}};
}

// The level of a catalogue book; a level without an id fails the page.
struct BookLevel {
    qint64 id = 0;
    std::optional<BookName> name;

    bool operator==(const BookLevel &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BookLevel::id), JSONField("name", &BookLevel::name)};
    }
};

// One book of the catalogue list. Every field is optional; dates stay the server's text.
struct BrowseBookData {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> image;
    std::optional<QString> categoryName;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<bool> isPublished;
    std::optional<bool> isArchived;
    std::optional<QString> publishedOn;
    std::optional<BookAccessRight> accessRight;
    std::optional<bool> isAvailable;
    std::optional<bool> newStatus;
    std::optional<BookLevel> bookLevel;
    std::optional<QString> imageUrl;
    std::optional<QString> imageUrlSmall;

    bool operator==(const BrowseBookData &) const = default;
    static constexpr auto jsonFields()
    {
        using D = BrowseBookData;
        return std::tuple{JSONField("id", &D::id),
                          JSONField("name", &D::name),
                          JSONField("description", &D::description),
                          JSONField("image", &D::image),
                          JSONField("categoryName", &D::categoryName),
                          JSONField("createdAt", &D::createdAt),
                          JSONField("updatedAt", &D::updatedAt),
                          JSONField("isPublished", &D::isPublished),
                          JSONField("isArchived", &D::isArchived),
                          JSONField("publishedOn", &D::publishedOn),
                          JSONField("accessRight", &D::accessRight),
                          JSONField("isAvailable", &D::isAvailable),
                          JSONField("newStatus", &D::newStatus),
                          JSONField("bookLevel", &D::bookLevel),
                          JSONField("imageUrl", &D::imageUrl),
                          JSONField("imageUrlSmall", &D::imageUrlSmall)};
    }
};
VELMORA_JSON_CODING_DECLARED(BrowseBookData);

// The book page's addresses, spelt with an upper-case "URL": the server's next_page_url converts to
// "nextPageUrl", so neither is ever filled; the book code does not read them.
struct BookPageAddresses {
    std::optional<QString> nextPageURL;
    std::optional<QString> prevPageURL;

    bool operator==(const BookPageAddresses &) const = default;
    static constexpr auto addressFields()
    {
        using A = BookPageAddresses;
        return std::tuple{JSONField("nextPageURL", &A::nextPageURL),
                          JSONField("prevPageURL", &A::prevPageURL)};
    }
};

// One page of the book catalogue: `data` required (a page without it, or with null, fails), `total` the
// books of the whole (searched or filtered) list; no last page.
using BoookResult = PageEnvelope<QList<BrowseBookData>, BookPageAddresses, PageCountsNoLastPage>;
VELMORA_JSON_CODING_DECLARED(BoookResult);

// The whole reply of the catalogue, its three fields required. The list reads its pages through the
// shared envelope; this one is kept for callers that hold a whole reply.
struct BrowseBookModel {
    bool success = false;
    QString message;
    BoookResult result;

    bool operator==(const BrowseBookModel &) const = default;
    static constexpr auto jsonFields()
    {
        using M = BrowseBookModel;
        return std::tuple{JSONField("success", &M::success), JSONField("message", &M::message),
                          JSONField("result", &M::result)};
    }
};

// The level's name as the server writes it ("Intermediate"); empty without a level or a name.
QString bookLevelText(const std::optional<BookLevel> &level);

Q_DECLARE_METATYPE(BrowseBookData)
