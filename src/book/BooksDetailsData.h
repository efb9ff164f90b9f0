#pragma once

#include "course/Material.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// One named classification entry of a book: its category, subcategory or level.
struct BookDetailsLevel {
    std::optional<qint64> id;
    std::optional<QString> name;

    bool operator==(const BookDetailsLevel &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BookDetailsLevel::id), JSONField("name", &BookDetailsLevel::name)};
    }
};

// One topic tag of a book.
struct BookTag {
    std::optional<qint64> id;
    std::optional<QString> tag;

    bool operator==(const BookTag &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BookTag::id), JSONField("tag", &BookTag::tag)};
    }
};

// The content of one item: its title and its learning materials, decoded as the course decodes them
// (a material type the course does not know fails the whole book).
struct BookContent {
    std::optional<QString> name;
    std::optional<QList<Material>> materials;

    bool operator==(const BookContent &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("name", &BookContent::name),
                          JSONField("materials", &BookContent::materials)};
    }
};

// One item of a unit.
struct SecondaryBook {
    std::optional<qint64> bookStructureSecondaryId;
    std::optional<qint64> order;
    std::optional<QString> type;
    std::optional<BookContent> bookContent;

    bool operator==(const SecondaryBook &) const = default;
    static constexpr auto jsonFields()
    {
        using S = SecondaryBook;
        return std::tuple{JSONField("bookStructureSecondaryId", &S::bookStructureSecondaryId),
                          JSONField("order", &S::order), JSONField("type", &S::type),
                          JSONField("bookContent", &S::bookContent)};
    }
};
VELMORA_JSON_CODING_DECLARED(SecondaryBook);

// The body of one unit: its title, description (an HTML fragment) and items.
struct BookSection {
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QList<SecondaryBook>> secondaries;

    bool operator==(const BookSection &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("name", &BookSection::name),
                          JSONField("description", &BookSection::description),
                          JSONField("secondaries", &BookSection::secondaries)};
    }
};

// One unit of a book.
struct Structure {
    std::optional<qint64> bookStructurePrimaryId;
    std::optional<qint64> order;
    std::optional<bool> isAvailable;
    std::optional<BookSection> bookSection;

    bool operator==(const Structure &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("bookStructurePrimaryId", &Structure::bookStructurePrimaryId),
                          JSONField("order", &Structure::order),
                          JSONField("isAvailable", &Structure::isAvailable),
                          JSONField("bookSection", &Structure::bookSection)};
    }
};

// One summary entry of a unit. `typeID` is matched only by a key spelt exactly so: the snake-case
// form converts to "typeId" and leaves it absent.
struct StructurePrimaryList {
    std::optional<qint64> id;
    std::optional<qint64> typeID;
    std::optional<QString> name;
    std::optional<qint64> order;
    std::optional<QString> type;
    std::optional<bool> isAvailable;

    bool operator==(const StructurePrimaryList &) const = default;
    static constexpr auto jsonFields()
    {
        using S = StructurePrimaryList;
        return std::tuple{JSONField("id", &S::id),     JSONField("typeID", &S::typeID),
                          JSONField("name", &S::name), JSONField("order", &S::order),
                          JSONField("type", &S::type), JSONField("isAvailable", &S::isAvailable)};
    }
};

// One book as its preview reply carries it. Every field may be absent; one bad value anywhere in
// the tree rejects the whole book.
struct BooksDetailsData {
    std::optional<qint64> id;
    std::optional<bool> isPublished;
    std::optional<bool> isArchived;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> image;
    std::optional<QString> imageUrl;
    std::optional<QString> imageThumbUrl;
    std::optional<BookDetailsLevel> category;
    std::optional<BookDetailsLevel> subcategory;
    std::optional<BookDetailsLevel> bookLevel;
    std::optional<QString> contributors;
    std::optional<QString> accessRight;
    std::optional<QList<BookTag>> tags;
    std::optional<QList<Structure>> structure;
    std::optional<QList<StructurePrimaryList>> structurePrimaryList;

    // Placeholder texts with one unit of one item, for the screens' previews.
    static BooksDetailsData sample();

    bool operator==(const BooksDetailsData &) const = default;
    static constexpr auto jsonFields()
    {
        using B = BooksDetailsData;
        return std::tuple{JSONField("id", &B::id),
                          JSONField("isPublished", &B::isPublished),
                          JSONField("isArchived", &B::isArchived),
                          JSONField("name", &B::name),
                          JSONField("description", &B::description),
                          JSONField("image", &B::image),
                          JSONField("imageUrl", &B::imageUrl),
                          JSONField("imageThumbUrl", &B::imageThumbUrl),
                          JSONField("category", &B::category),
                          JSONField("subcategory", &B::subcategory),
                          JSONField("bookLevel", &B::bookLevel),
                          JSONField("contributors", &B::contributors),
                          JSONField("accessRight", &B::accessRight),
                          JSONField("tags", &B::tags),
                          JSONField("structure", &B::structure),
                          JSONField("structurePrimaryList", &B::structurePrimaryList)};
    }
};
VELMORA_JSON_CODING_DECLARED(BooksDetailsData);

// The kind of a reading row.
enum class BookContentType { primary, secondary };

constexpr auto jsonRawValues(BookContentType)
{
    return std::array{JSONRawValue{BookContentType::primary, "primary"},
                      JSONRawValue{BookContentType::secondary, "secondary"}};
}

// One reading row of a book: a unit row (primary) or an item row (secondary); the other kind's
// fields are absent. Built in memory, never sent or received; every row gets a new random id.
struct BooksDetailsDataEdited {
    QUuid id = QUuid::createUuid();
    std::optional<BookContentType> contentType;
    // The unit's id plus 1000 (an absent id counts as 0).
    std::optional<qint64> bookStructurePrimaryID;
    std::optional<qint64> order;
    std::optional<bool> isAvailable;
    std::optional<BookSection> bookSection;
    // The unit's position in the book, from 1.
    std::optional<qint64> sectionindex;
    std::optional<qint64> bookStructureSecondaryID;
    std::optional<qint64> Secondaryorder;
    std::optional<QString> type;
    std::optional<BookContent> bookContent;
    // The number of the unit's items; absent when the unit has no section or no item list.
    std::optional<qint64> unitOrderCount;
    std::optional<QString> description;

    bool operator==(const BooksDetailsDataEdited &) const = default;

    // The rows of a book: each unit's row, then one row per item of that unit, in the server's order
    // (nothing sorted, nothing skipped). A unit without a section or an item list gets its row only.
    static QList<BooksDetailsDataEdited> rowsOf(const BooksDetailsData &book);
};

Q_DECLARE_METATYPE(BooksDetailsData)
Q_DECLARE_METATYPE(BooksDetailsDataEdited)
