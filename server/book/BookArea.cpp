#include "server/book/BookArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/course/CourseRows.h"
#include "server/kit/ListFilters.h"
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

// The book as the Browse list shows it, from its completed body and its `browse` entry.
QJsonObject browseRow(const QJsonObject &book, const QJsonObject &browse)
{
    const QJsonObject category = book.value(QLatin1String("category")).toObject();
    QJsonObject row{
        {"id", book.value(QLatin1String("id"))},
        {"name", book.value(QLatin1String("name"))},
        {"description", book.value(QLatin1String("description"))},
        {"image", book.value(QLatin1String("image_url"))},
        {"category_name", category.isEmpty() ? QJsonValue::Null : category.value(QLatin1String("name"))},
        {"created_at", "2024-03-01T09:00:00.000000Z"},
        {"updated_at", "2024-03-05T23:30:00.000000Z"},
        {"is_published", true},
        {"is_archived", browse.value(QLatin1String("is_archived")).toBool(false)},
        {"published_on", "2024-03-01"},
        {"access_right", book.value(QLatin1String("access_right")).toString(QStringLiteral("open"))},
        {"is_available", browse.value(QLatin1String("is_available")).toBool(true)},
        {"new_status", browse.value(QLatin1String("new_status")).toBool(false)},
        {"book_level", book.value(QLatin1String("book_level"))},
        {"image_url", book.value(QLatin1String("image_url"))},
        {"image_url_small", book.value(QLatin1String("image_url"))}};
    if (browse.value(QLatin1String("no_cover")).toBool(false)) {
        row.insert(QStringLiteral("image"), QJsonValue::Null);
        row.insert(QStringLiteral("image_url"), QJsonValue::Null);
        row.insert(QStringLiteral("image_url_small"), QJsonValue::Null);
    }
    if (browse.value(QLatin1String("no_category")).toBool(false))
        row.insert(QStringLiteral("category_name"), QJsonValue::Null);
    if (browse.value(QLatin1String("no_level")).toBool(false))
        row.insert(QStringLiteral("book_level"), QJsonValue::Null);
    return row;
}

qint64 idOf(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toObject().value(QLatin1String("id")).toInteger();
}

} // namespace

QStringList BookArea::schema() const
{
    // `status`: 0 readable, else the refusal the preview answers with (400 archived, 422 restricted).
    return {QStringLiteral("CREATE TABLE books (id INTEGER PRIMARY KEY, status INTEGER NOT NULL DEFAULT 0,"
                           " body TEXT NOT NULL)"),
            text("CREATE TABLE book_browse (position INTEGER PRIMARY KEY, id INTEGER NOT NULL, name TEXT NOT "
                 "NULL, category_id INTEGER NOT NULL, level_id INTEGER NOT NULL, body TEXT NOT NULL)"),
            text("CREATE TABLE book_browse_topics (id INTEGER NOT NULL, topic TEXT NOT NULL)")};
}

bool BookArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    qint64 position = 0;
    const auto insert = [&](QJsonObject book) {
        const QJsonObject browse = book.take(QStringLiteral("browse")).toObject();
        const QJsonObject done = completed(book, seed);
        const qint64 id = book.value(QLatin1String("id")).toInteger();
        if (!browse.value(QLatin1String("browse_only")).toBool(false) &&
            !database.run(text("INSERT INTO books (id, status, body) VALUES (?, ?, ?)"),
                          {id, book.value(QLatin1String("refused_with")).toInteger(0),
                           QJsonDocument(done).toJson(QJsonDocument::Compact)},
                          error))
            return false;
        const QJsonObject row = browseRow(done, browse);
        if (!database.run(text("INSERT INTO book_browse (position, id, name, category_id, level_id, body)"
                               " VALUES (?, ?, ?, ?, ?, ?)"),
                          {++position, id, row.value(QLatin1String("name")).toString(),
                           browse.value(QLatin1String("no_category")).toBool(false)
                               ? 0
                               : idOf(done, QLatin1String("category")),
                           idOf(row, QLatin1String("book_level")),
                           QJsonDocument(row).toJson(QJsonDocument::Compact)},
                          error))
            return false;
        for (const QJsonValue &tag : book.value(QLatin1String("tags")).toArray())
            if (!database.run(text("INSERT INTO book_browse_topics (id, topic) VALUES (?, ?)"),
                              {id, tag.toString()}, error))
                return false;
        return true;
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
    router.add({QStringLiteral("browseBook"), "GET", Router::mobile(QStringLiteral("/browse-books")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return browse(request); },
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

ServerReply BookArea::browse(const ServerRequest &request) const
{
    QString error;
    const std::optional<ListRows::CataloguePage> page =
        ListRows::cataloguePage(m_database, m_repeat, request, QStringLiteral("book_browse"),
                                QStringLiteral("book_browse_topics"), &error);
    if (!page)
        return Envelope::validation(error);
    QJsonArray data;
    for (const QJsonObject &row : page->rows)
        data.append(CourseRows::withOrigin(row, request.origin()));
    // The book page: the platform's form without the last page and the first and last addresses.
    QJsonObject body =
        ListRows::pageObject(data, page->total, page->paging, request.origin() + request.path());
    body.remove(QStringLiteral("last_page"));
    body.remove(QStringLiteral("first_page_url"));
    body.remove(QStringLiteral("last_page_url"));
    return Envelope::ok(body);
}
