#include "server/book/BookArea.h"

#include "server/app/Database.h"
#include "server/course/CourseRows.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A unit the learner may not read keeps its items, without their materials.
QJsonObject readable(QJsonObject book)
{
    QJsonArray structure = book.value(QLatin1String("structure")).toArray();
    for (qsizetype u = 0; u < structure.size(); ++u) {
        QJsonObject unit = structure.at(u).toObject();
        if (unit.value(QLatin1String("is_available")).toBool(true))
            continue;
        QJsonObject section = unit.value(QLatin1String("book_section")).toObject();
        QJsonArray items = section.value(QLatin1String("secondaries")).toArray();
        for (qsizetype i = 0; i < items.size(); ++i) {
            QJsonObject item = items.at(i).toObject();
            QJsonObject content = item.value(QLatin1String("book_content")).toObject();
            content.insert(QStringLiteral("materials"), QJsonArray());
            item.insert(QStringLiteral("book_content"), content);
            items[i] = item;
        }
        section.insert(QStringLiteral("secondaries"), items);
        unit.insert(QStringLiteral("book_section"), section);
        structure[u] = unit;
    }
    if (book.contains(QLatin1String("structure")))
        book.insert(QStringLiteral("structure"), structure);
    return book;
}

// A plain book of the catalogue: two units of two items, a text and a document each.
QJsonObject plainBook(const QJsonObject &entry)
{
    const qint64 id = entry.value(QLatin1String("id")).toInteger();
    const QString name = entry.value(QLatin1String("name")).toString();
    QJsonArray structure;
    for (int u = 1; u <= 2; ++u) {
        const qint64 unitId = id * 10 + u;
        QJsonArray items;
        for (int i = 1; i <= 2; ++i) {
            const qint64 itemId = id * 100 + u * 10 + i;
            const QJsonArray materials{
                QJsonObject{{"content_material_id", itemId * 10 + 1},
                            {"name", QStringLiteral("Reading %1").arg(i)},
                            {"type", "text"},
                            {"url", QStringLiteral("<p>%1: reading %2.%3.</p>").arg(name).arg(u).arg(i)}},
                QJsonObject{{"content_material_id", itemId * 10 + 2},
                            {"name", QStringLiteral("Notes %1").arg(i)},
                            {"type", "document"},
                            {"url", "/storage/course-media/handbook.pdf"},
                            {"extension", "pdf"},
                            {"is_downloadable", false},
                            {"details", QJsonObject{{"file_name", QStringLiteral("notes-%1.pdf").arg(i)}}}}};
            items.append(
                QJsonObject{{"book_structure_secondary_id", itemId},
                            {"order", i},
                            {"type", "content"},
                            {"book_content",
                             QJsonObject{{"name", QStringLiteral("%1, part %2.%3").arg(name).arg(u).arg(i)},
                                         {"materials", materials}}}});
        }
        structure.append(QJsonObject{
            {"book_structure_primary_id", unitId},
            {"order", u},
            {"is_available", true},
            {"book_section", QJsonObject{{"name", u == 1 ? QStringLiteral("Getting started")
                                                         : QStringLiteral("Going further")},
                                         {"description", QStringLiteral("<p>What this unit covers.</p>")},
                                         {"secondaries", items}}}});
    }
    QJsonObject book = entry;
    book.insert(QStringLiteral("structure"), structure);
    return book;
}

// The parts every book shares: its classification and cover, written in the seed by name.
QJsonObject completed(QJsonObject book, const QJsonObject &seed)
{
    const QJsonObject categories = seed.value(QLatin1String("categories")).toObject();
    const QJsonObject levels = seed.value(QLatin1String("levels")).toObject();
    const auto entry = [](const QJsonObject &table, const QJsonValue &key) -> QJsonValue {
        if (!key.isString() || !table.contains(key.toString()))
            return QJsonValue::Null;
        return QJsonObject{{"id", table.value(key.toString()).toInteger()}, {"name", key.toString()}};
    };
    if (book.value(QLatin1String("category")).isString())
        book.insert(QStringLiteral("category"), entry(categories, book.value(QLatin1String("category"))));
    if (book.value(QLatin1String("subcategory")).isString())
        book.insert(QStringLiteral("subcategory"),
                    entry(categories, book.value(QLatin1String("subcategory"))));
    if (book.value(QLatin1String("book_level")).isString())
        book.insert(QStringLiteral("book_level"), entry(levels, book.value(QLatin1String("book_level"))));
    QJsonArray tags;
    qint64 tagId = 0;
    for (const QJsonValue &tag : book.value(QLatin1String("tags")).toArray())
        tags.append(tag.isString() ? QJsonValue(QJsonObject{{"id", ++tagId}, {"tag", tag}}) : tag);
    if (book.contains(QLatin1String("tags")))
        book.insert(QStringLiteral("tags"), tags);
    if (!book.contains(QLatin1String("image_url")))
        book.insert(QStringLiteral("image_url"), QStringLiteral("/storage/course-media/picture-desk.png"));
    book.insert(QStringLiteral("is_published"), true);
    return book;
}

} // namespace

QStringList BookArea::schema() const
{
    // `status`: 0 readable, else the refusal the preview answers with (400 archived, 422 restricted).
    return {QStringLiteral("CREATE TABLE books (id INTEGER PRIMARY KEY, status INTEGER NOT NULL DEFAULT 0,"
                           " body TEXT NOT NULL)")};
}

bool BookArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const auto insert = [&](const QJsonObject &book) {
        return database.run(text("INSERT INTO books (id, status, body) VALUES (?, ?, ?)"),
                            {book.value(QLatin1String("id")).toInteger(),
                             book.value(QLatin1String("refused_with")).toInteger(0),
                             QJsonDocument(completed(book, seed)).toJson(QJsonDocument::Compact)},
                            error);
    };
    for (const QJsonValue &value : seed.value(QLatin1String("books")).toArray())
        if (!insert(value.toObject()))
            return false;
    for (const QJsonValue &value : seed.value(QLatin1String("catalogue")).toArray())
        if (!insert(plainBook(value.toObject())))
            return false;
    return true;
}

void BookArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("getBookDetails"), "GET", Router::mobile(QStringLiteral("/book/{id}/preview")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return preview(request); },
                true});
}

ServerReply BookArea::preview(const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id)
        return Envelope::notFound();
    std::optional<Database::Rows> rows =
        m_database.run(text("SELECT status, body FROM books WHERE id = ?"), {*id});
    if (!rows || !rows->next())
        return Envelope::failed(404, QStringLiteral("This book has been deleted."));
    const qint64 status = rows->value(0).toLongLong();
    if (status == 400)
        return Envelope::failed(400, QStringLiteral("This book has been archived."));
    if (status == 422)
        return Envelope::failed(422, QStringLiteral("This book is not available to you."));
    QJsonObject book = QJsonDocument::fromJson(rows->value(1).toByteArray()).object();
    book.remove(QStringLiteral("refused_with"));
    return Envelope::ok(CourseRows::withOrigin(readable(book), request.origin()));
}
