#include "server/app/ListRows.h"

#include "server/kit/Exchange.h"
#include "server/kit/JsonWriter.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Text.h"

#include <QJsonDocument>
#include <QStringList>
#include <QUrlQuery>

namespace ListRows {

KeptOrders::Keys KeptOrders::keys(const QByteArray &key, const QString &select,
                                  const QVariantList &values) const
{
    return made(key, [&]() -> Keys {
        std::optional<Database::Rows> rows = m_database.run(select, values);
        if (!rows)
            return nullptr;
        auto keys = std::make_shared<QList<qint64>>();
        while (rows->next())
            keys->append(rows->value(0).toLongLong());
        return keys;
    });
}

QByteArray selectionKey(const QString &select, const QVariantList &values)
{
    QByteArray key = select.toUtf8();
    for (const QVariant &value : values) {
        const QByteArray bytes = value.isNull() ? QByteArray("null") : value.toString().toUtf8();
        key += '\n' + QByteArray::number(value.isNull() ? -1 : bytes.size()) + ':' + bytes;
    }
    return key;
}

QString keysValue(const QList<qint64> &keys)
{
    QString value(QLatin1Char('['));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i > 0)
            value += QLatin1Char(',');
        value += QString::number(keys.at(i));
    }
    return value + QLatin1Char(']');
}

std::optional<Paging> readPaging(const ServerRequest &request, qint64 defaultSize, qint64 maxPageSize,
                                 QString *error)
{
    Paging paging;
    paging.perPage = defaultSize;
    const auto read = [&](const QString &name, qint64 *target, qint64 maximum) {
        if (!request.query.hasQueryItem(name))
            return true;
        bool ok = false;
        const qint64 value = request.query.queryItemValue(name, QUrl::FullyDecoded).toLongLong(&ok);
        if (!ok || value < 1 || value > maximum) {
            *error = QStringLiteral("The %1 must be a whole number from 1 to %2.").arg(name).arg(maximum);
            return false;
        }
        *target = value;
        return true;
    };
    if (!read(QStringLiteral("page"), &paging.page, 1000000) ||
        (maxPageSize > 0 && !read(QStringLiteral("pageSize"), &paging.perPage, maxPageSize)))
        return std::nullopt;
    return paging;
}

QJsonObject pageObject(const QJsonArray &rows, qint64 total, const Paging &paging, const QString &url)
{
    const qint64 lastPage = std::max<qint64>(1, (total + paging.perPage - 1) / paging.perPage);
    const qint64 first = (paging.page - 1) * paging.perPage + 1;
    const auto pageUrl = [&](qint64 page) {
        return QJsonValue(QStringLiteral("%1?page=%2").arg(url).arg(page));
    };
    return QJsonObject{
        {QStringLiteral("current_page"), paging.page},
        {QStringLiteral("data"), rows},
        {QStringLiteral("first_page_url"), pageUrl(1)},
        {QStringLiteral("from"), rows.isEmpty() ? QJsonValue::Null : QJsonValue(first)},
        {QStringLiteral("last_page"), lastPage},
        {QStringLiteral("last_page_url"), pageUrl(lastPage)},
        {QStringLiteral("next_page_url"),
         paging.page < lastPage ? pageUrl(paging.page + 1) : QJsonValue::Null},
        {QStringLiteral("path"), url},
        {QStringLiteral("per_page"), paging.perPage},
        {QStringLiteral("prev_page_url"), paging.page > 1 ? pageUrl(paging.page - 1) : QJsonValue::Null},
        {QStringLiteral("to"), rows.isEmpty() ? QJsonValue::Null : QJsonValue(first + rows.size() - 1)},
        {QStringLiteral("total"), total}};
}

void writePage(JsonWriter &out, qsizetype count, qint64 total, const Paging &paging, const QString &url,
               const std::function<void(JsonWriter &)> &writeRows)
{
    // The members in pageObject()'s (sorted) order.
    const qint64 lastPage = std::max<qint64>(1, (total + paging.perPage - 1) / paging.perPage);
    const qint64 first = (paging.page - 1) * paging.perPage + 1;
    const auto pageUrl = [&](qint64 page) { return QStringLiteral("%1?page=%2").arg(url).arg(page); };
    out.beginObject();
    out.key(QLatin1StringView("current_page")).integer(paging.page);
    out.key(QLatin1StringView("data")).beginArray();
    writeRows(out);
    out.endArray();
    out.key(QLatin1StringView("first_page_url")).string(pageUrl(1));
    out.key(QLatin1StringView("from"));
    count == 0 ? out.null() : out.integer(first);
    out.key(QLatin1StringView("last_page")).integer(lastPage);
    out.key(QLatin1StringView("last_page_url")).string(pageUrl(lastPage));
    out.key(QLatin1StringView("next_page_url"));
    paging.page < lastPage ? out.string(pageUrl(paging.page + 1)) : out.null();
    out.key(QLatin1StringView("path")).string(url);
    out.key(QLatin1StringView("per_page")).integer(paging.perPage);
    out.key(QLatin1StringView("prev_page_url"));
    paging.page > 1 ? out.string(pageUrl(paging.page - 1)) : out.null();
    out.key(QLatin1StringView("to"));
    count == 0 ? out.null() : out.integer(first + count - 1);
    out.key(QLatin1StringView("total")).integer(total);
    out.endObject();
}

QString likePattern(const QString &search)
{
    QString escaped = search;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    marks.fill(QStringLiteral("?"), count);
    return marks.join(QLatin1String(", "));
}

QJsonValue orNull(const QVariant &value)
{
    return value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue::fromVariant(value);
}

std::optional<CataloguePage> cataloguePage(const Database &database, const PageRepeat &repeat,
                                           const ServerRequest &request, const QString &table,
                                           const QString &topicsTable, QString *error)
{
    const std::optional<Paging> paging = readPaging(request, 10, 100, error);
    if (!paging)
        return std::nullopt;
    const std::optional<ListFilters> filters = ListFilters::read(
        request, {}, {QStringLiteral("category"), QStringLiteral("level"), QStringLiteral("topic")}, error);
    if (!filters)
        return std::nullopt;
    QList<qint64> categories;
    QList<qint64> levels;
    if (!filters->ids(QStringLiteral("category"), &categories, error) ||
        !filters->ids(QStringLiteral("level"), &levels, error))
        return std::nullopt;
    const QStringList topics = filters->values(QStringLiteral("topic"));
    const QString search =
        request.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();

    QString where = text("1 = 1");
    QVariantList values;
    if (!search.isEmpty()) {
        where += text(" AND b.name LIKE ? ESCAPE '\\'");
        values.append(likePattern(search));
    }
    if (!categories.isEmpty()) {
        where += QStringLiteral(" AND b.category_id IN (%1)").arg(placeholders(categories.size()));
        for (qint64 id : categories)
            values.append(id);
    }
    if (!levels.isEmpty()) {
        where += QStringLiteral(" AND b.level_id IN (%1)").arg(placeholders(levels.size()));
        for (qint64 id : levels)
            values.append(id);
    }
    if (!topics.isEmpty()) {
        where += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 t WHERE t.id = b.id AND t.topic IN (%2))")
                     .arg(topicsTable, placeholders(topics.size()));
        for (const QString &topic : topics)
            values.append(topic);
    }
    const QString from = QStringLiteral(" FROM %1 b WHERE ").arg(table) + where;
    CataloguePage page;
    page.paging = *paging;
    page.total = database.scalar(text("SELECT COUNT(*)") + from, values).toLongLong();
    page.rows = pageRows<QJsonObject>(
        database, repeat, request.routeName,
        text("SELECT b.body") + from + text(" ORDER BY b.position LIMIT ? OFFSET ?"), values, *paging,
        [](Database::Rows &row) { return QJsonDocument::fromJson(row.value(0).toByteArray()).object(); });
    return page;
}

} // namespace ListRows
