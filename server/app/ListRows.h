#pragma once

#include "server/app/Database.h"
#include "server/app/PageRepeat.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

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

// The page's rows (`rowsOfPage(number)`); while the repeat switch is set for the route, a page after
// the first starts with the last rows of the page before in place of its own first rows.
template <typename RowsOfPage>
auto withRepeatedRows(const PageRepeat &repeat, const QString &routeName, const Paging &paging,
                      const RowsOfPage &rowsOfPage)
{
    auto rows = rowsOfPage(paging.page);
    const int repeated = repeat.rowsFor(routeName);
    if (repeated > 0 && paging.page > 1) {
        const auto before = rowsOfPage(paging.page - 1);
        const qsizetype count = std::min<qsizetype>(repeated, before.size());
        auto withRepeats = before.mid(before.size() - count);
        withRepeats.append(rows.mid(std::min<qsizetype>(count, rows.size())));
        rows = withRepeats;
    }
    return rows;
}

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
    return withRepeatedRows(repeat, routeName, paging, rowsOfPage);
}

// The keys of a list's rows (ids, or places in a listing) in the order its route sends them, read
// once through the index in that order and kept, by what selects them, until the tables change: a
// page is then a slice of them and its count their number, so a page costs the rows it sends and
// not the rows before it, however far into the list it lies.
class KeptOrders {
public:
    using Keys = std::shared_ptr<const QList<qint64>>;

    explicit KeptOrders(const Database &database, int capacity = 256)
        : m_database(database), m_keys(database, capacity)
    {
    }

    // The first column of `select`'s rows, in order, kept under `key` (see selectionKey()); null
    // when the read fails (not kept: the next call reads again).
    Keys keys(const QByteArray &key, const QString &select, const QVariantList &values) const;
    // The keys `make` gives (null when it fails: not kept), kept under `key`.
    template <typename Make> Keys made(const QByteArray &key, Make &&make) const
    {
        return m_keys.get(key, std::forward<Make>(make), [](const Keys &keys) { return keys != nullptr; });
    }

private:
    const Database &m_database;
    KeyedFromRows<Keys> m_keys;
};

// What names a selection (its statement and bound values) as a kept order's key.
QByteArray selectionKey(const QString &select, const QVariantList &values);
// The keys as one bound value: a JSON array, read in SQL through "SELECT value FROM json_each(?)".
QString keysValue(const QList<qint64> &keys);

// The rows of the keys, in the keys' order: `select` reads the rows whose keys are in its last bound
// value (keysValue(), after `values`), with the key as its first column, in any order.
template <typename Row, typename Read>
QList<Row> rowsOfKeys(const Database &database, const QList<qint64> &keys, const QString &select,
                      const QVariantList &values, Read read)
{
    QList<Row> rows;
    if (keys.isEmpty())
        return rows;
    QVariantList keyedValues = values;
    keyedValues << keysValue(keys);
    QHash<qint64, Row> found;
    std::optional<Database::Rows> result = database.run(select, keyedValues);
    while (result && result->next()) {
        const qint64 key = result->value(0).toLongLong();
        found.insert(key, read(*result));
    }
    for (const qint64 key : keys) {
        const auto row = found.constFind(key);
        if (row != found.cend())
            rows.append(*row);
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

// The rows of a page of a kept order, read as rowsOfKeys() reads them. While the repeat switch is set
// for the route, a page after the first starts with the last rows of the page before, as pageRows()
// does.
template <typename Row, typename Read>
QList<Row> keptPageRows(const Database &database, const PageRepeat &repeat, const QString &routeName,
                        const QList<qint64> &order, const QString &select, const QVariantList &values,
                        const Paging &paging, Read read)
{
    const auto rowsOfPage = [&](qint64 number) {
        const qint64 first = (number - 1) * paging.perPage;
        return first >= order.size()
                   ? QList<Row>()
                   : rowsOfKeys<Row>(database, order.mid(first, paging.perPage), select, values, read);
    };
    return withRepeatedRows(repeat, routeName, paging, rowsOfPage);
}

// A page of a kept order and the order's length (its count): the order is `orderSelect`'s first
// column under `orderValues`, kept in `orders`; the page's rows are read as keptPageRows() reads
// them. Nothing when the order cannot be read.
template <typename Row, typename Read>
std::optional<std::pair<qint64, QList<Row>>>
keptPage(const KeptOrders &orders, const Database &database, const PageRepeat &repeat,
         const QString &routeName, const QString &orderSelect, const QVariantList &orderValues,
         const QString &pageSelect, const QVariantList &pageValues, const Paging &paging, Read read)
{
    const KeptOrders::Keys keys =
        orders.keys(selectionKey(orderSelect, orderValues), orderSelect, orderValues);
    if (!keys)
        return std::nullopt;
    return std::pair<qint64, QList<Row>>(
        keys->size(),
        keptPageRows<Row>(database, repeat, routeName, *keys, pageSelect, pageValues, paging, read));
}

// A LIKE pattern that finds the search as typed: "%", "_" and "\" match themselves (ESCAPE '\').
QString likePattern(const QString &search);
// "?, ?, ?" for count bound values.
QString placeholders(qsizetype count);
// A table value as JSON: null for NULL.
QJsonValue orNull(const QVariant &value);

} // namespace ListRows
