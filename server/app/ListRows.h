#pragma once

#include "server/app/Database.h"
#include "server/app/PageRepeat.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <optional>

class JsonWriter;
struct ServerRequest;

// What the list routes of every area share: reading "page" (and "pageSize"), the platform's paged
// form, one page of rows with the repeat switch's carried-over rows, and the small SQL and JSON pieces
// of a filtered list.
namespace ListRows {

struct Paging {
    qint64 page = 1;
    qint64 perPage = 16;
};

// "page" and, when maxPageSize is above 0, "pageSize" of a list request; a reason when one is not a
// whole number in range. A list of a fixed size (maxPageSize 0) ignores "pageSize".
std::optional<Paging> readPaging(const ServerRequest &request, qint64 defaultSize, qint64 maxPageSize,
                                 QString *error);

// One page in the platform's paged form; "from" and "to" are null when the page holds no row.
QJsonObject pageObject(const QJsonArray &rows, qint64 total, const Paging &paging, const QString &url);
// The same page written in turn, its `count` rows by `writeRows` (inside "data"'s array).
void writePage(JsonWriter &out, qsizetype count, qint64 total, const Paging &paging, const QString &url,
               const std::function<void(JsonWriter &)> &writeRows);

// The rows of a page: the last two placeholders of `select` are its LIMIT and OFFSET, which are bound
// after `values`. While the repeat switch is set for the route, a page after the first starts with
// the last rows of the page before in place of its own first rows.
template <typename Row, typename Read>
QList<Row> pageRows(const Database &database, const PageRepeat &repeat, const QString &routeName,
                    const QString &select, const QVariantList &values, const Paging &paging, Read read)
{
    const auto rowsOfPage = [&](qint64 number) {
        QList<Row> rows;
        QVariantList pageValues = values;
        pageValues << paging.perPage << (number - 1) * paging.perPage;
        std::optional<Database::Rows> result = database.run(select, pageValues);
        while (result && result->next())
            rows.append(read(*result));
        return rows;
    };
    QList<Row> rows = rowsOfPage(paging.page);
    const int repeated = repeat.rowsFor(routeName);
    if (repeated > 0 && paging.page > 1) {
        const QList<Row> before = rowsOfPage(paging.page - 1);
        const qsizetype count = std::min<qsizetype>(repeated, before.size());
        QList<Row> withRepeats = before.mid(before.size() - count);
        withRepeats.append(rows.mid(std::min<qsizetype>(count, rows.size())));
        rows = withRepeats;
    }
    return rows;
}

// One page of a catalogue table (`position`, `id`, `name`, `category_id`, `level_id`, `body`) and its
// topics table (`id`, `topic`): searched by name ("search", decoded) and filtered by
// "filters[category|level|topic][i]", ten rows a page by default; the rows' stored bodies in position
// order, and the total of the whole search. A reason in `error` when the request is not valid.
struct CataloguePage {
    QList<QJsonObject> rows;
    qint64 total = 0;
    Paging paging;
};
std::optional<CataloguePage> cataloguePage(const Database &database, const PageRepeat &repeat,
                                           const ServerRequest &request, const QString &table,
                                           const QString &topicsTable, QString *error);

// A LIKE pattern that finds the search as typed: "%", "_" and "\" match themselves (ESCAPE '\').
QString likePattern(const QString &search);
// "?, ?, ?" for count bound values.
QString placeholders(qsizetype count);
// A table value as JSON: null for NULL.
QJsonValue orNull(const QVariant &value);

} // namespace ListRows
