#include "book/BooksDetailsData.h"

BooksDetailsData BooksDetailsData::sample()
{
    Material material;
    material.type = MaterialType::text;
    material.contentMaterialId = 1;
    material.description = QStringLiteral("<p>Lorem ipsum dolor sit amet.</p>");
    SecondaryBook item;
    item.bookStructureSecondaryId = 1;
    item.order = 1;
    item.bookContent = BookContent{QStringLiteral("Lorem ipsum"), QList<Material>{material}};
    BookSection section{QStringLiteral("Lorem ipsum"), QStringLiteral("<p>Lorem ipsum dolor.</p>"),
                        QList<SecondaryBook>{item}};
    BooksDetailsData book;
    book.id = 1;
    book.name = QStringLiteral("Lorem ipsum");
    book.description = QStringLiteral("<p>Lorem ipsum dolor sit amet.</p>");
    book.contributors = QStringLiteral("Lorem Ipsum");
    book.category = BookDetailsLevel{1, QStringLiteral("Lorem")};
    book.subcategory = BookDetailsLevel{2, QStringLiteral("Ipsum")};
    book.bookLevel = BookDetailsLevel{1, QStringLiteral("Beginner")};
    book.tags = QList<BookTag>{BookTag{1, QStringLiteral("Lorem")}};
    book.structure = QList<Structure>{Structure{1, 1, true, section}};
    return book;
}

QList<BooksDetailsDataEdited> BooksDetailsDataEdited::rowsOf(const BooksDetailsData &book)
{
    QList<BooksDetailsDataEdited> rows;
    if (!book.structure)
        return rows;
    qint64 position = 0;
    for (const Structure &unit : *book.structure) {
        ++position;
        BooksDetailsDataEdited row;
        row.contentType = BookContentType::primary;
        row.bookStructurePrimaryID = unit.bookStructurePrimaryId.value_or(0) + 1000;
        row.order = unit.order;
        row.isAvailable = unit.isAvailable;
        row.bookSection = unit.bookSection;
        row.sectionindex = position;
        if (unit.bookSection) {
            row.description = unit.bookSection->description;
            if (unit.bookSection->secondaries)
                row.unitOrderCount = unit.bookSection->secondaries->size();
        }
        rows.append(row);
        if (!unit.bookSection || !unit.bookSection->secondaries)
            continue;
        for (const SecondaryBook &entry : *unit.bookSection->secondaries) {
            BooksDetailsDataEdited item;
            item.contentType = BookContentType::secondary;
            item.bookStructureSecondaryID = entry.bookStructureSecondaryId;
            item.Secondaryorder = entry.order;
            item.type = entry.type;
            item.bookContent = entry.bookContent;
            rows.append(item);
        }
    }
    return rows;
}

// The codings of the records named in their headers as compiled once, here.
VELMORA_JSON_CODING_DEFINED(SecondaryBook)
VELMORA_JSON_CODING_DEFINED(BooksDetailsData)
