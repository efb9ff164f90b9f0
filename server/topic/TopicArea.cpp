#include "server/topic/TopicArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Router.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace ListRows;

namespace {

QString text(const char *literal)
{
    return QString::fromLatin1(literal);
}

// The seed's arrays, one per list.
const QStringList &kinds()
{
    static const QStringList names{text("courses"), text("events"), text("snippets"), text("learning_paths"),
                                   text("books")};
    return names;
}

qint64 integerAt(const QJsonObject &row, const QString &path)
{
    QJsonValue value = row;
    for (const QString &key : path.split(QLatin1Char('/')))
        value = value.toObject().value(key);
    return value.toInteger(-1);
}

// The keys a kind's rows carry their category and level under.
QString categoryKey(const QString &kind)
{
    if (kind == QLatin1String("courses"))
        return text("course_category_id");
    if (kind == QLatin1String("books"))
        return text("book_category_id");
    return text("category_id");
}

QString levelKey(const QString &kind)
{
    if (kind == QLatin1String("courses"))
        return text("course_level_id");
    if (kind == QLatin1String("books"))
        return text("book_level/id");
    return text("learning_path_level/id");
}

bool matchesAny(qint64 value, const QList<qint64> &ids)
{
    return ids.isEmpty() || ids.contains(value);
}

} // namespace

QStringList TopicArea::schema() const
{
    return {
        // `body`: the row as the list sends it; `position` the list's order.
        text("CREATE TABLE topic_rows (kind TEXT NOT NULL, position INTEGER NOT NULL, body TEXT NOT NULL,"
             " PRIMARY KEY (kind, position))"),
        text(
            "CREATE TABLE topic_row_tags (kind TEXT NOT NULL, position INTEGER NOT NULL, tag TEXT NOT NULL)"),
    };
}

bool TopicArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const auto insert = [&](const QString &kind, qint64 position, const QJsonObject &row) {
        if (!database.run(text("INSERT INTO topic_rows (kind, position, body) VALUES (?, ?, ?)"),
                          {kind, position, QJsonDocument(row).toJson(QJsonDocument::Compact)}, error))
            return false;
        for (const QJsonValue &tag : row.value(QLatin1String("tags")).toArray())
            if (!database.run(text("INSERT INTO topic_row_tags (kind, position, tag) VALUES (?, ?, ?)"),
                              {kind, position, tag.toString()}, error))
                return false;
        return true;
    };
    for (const QString &kind : kinds()) {
        qint64 position = 0;
        for (const QJsonValue &row : seed.value(kind).toArray())
            if (!insert(kind, ++position, row.toObject()))
                return false;
        // The long lists: rows made from a pattern, so the seed stays short.
        const QJsonObject many = seed.value(QLatin1String("many")).toObject().value(kind).toObject();
        const qint64 count = many.value(QLatin1String("count")).toInteger();
        const qint64 firstId = many.value(QLatin1String("first_id")).toInteger();
        const QJsonObject pattern = many.value(QLatin1String("row")).toObject();
        for (qint64 n = 0; n < count; ++n) {
            QJsonObject row = pattern;
            row.insert(QStringLiteral("id"), firstId + n);
            row.insert(QStringLiteral("name"),
                       pattern.value(QLatin1String("name")).toString() + QStringLiteral(" %1").arg(n + 1));
            if (kind == QLatin1String("events"))
                row.insert(QStringLiteral("type"), n % 2 == 0 ? text("online") : text("offline"));
            if (!insert(kind, ++position, row))
                return false;
        }
    }
    return true;
}

void TopicArea::addRoutes(Router &router)
{
    struct Form {
        const char *route;
        const char *ending;
        const char *kind;
    };
    for (const Form &form : {Form{"topicLandingCourses", "landing-courses", "courses"},
                             Form{"topicLandingEvents", "landing-events", "events"},
                             Form{"topicLandingSnippets", "landing-snippets", "snippets"},
                             Form{"topicLandingLearningPaths", "landing-learning-path", "learning_paths"},
                             Form{"topicLandingBooks", "landing-books", "books"}}) {
        const QString kind = text(form.kind);
        const QString tail = text("/tags/{name}/") + text(form.ending);
        const auto handler = [this, kind](const ServerRequest &request) { return list(request, kind); };
        // The editions ask under both forms: the mobile API's, and "/api/tags/…" without "mobile".
        router.add({text(form.route), "GET", Router::mobile(tail), Router::Access::signedIn, handler});
        router.add({text(form.route), "GET", text("/api") + tail, Router::Access::signedIn, handler});
    }
}

ServerReply TopicArea::list(const ServerRequest &request, const QString &kind) const
{
    QString error;
    const std::optional<Paging> paging = readPaging(request, 16, 100, &error);
    if (!paging)
        return Envelope::validation(error);
    const std::optional<ListFilters> filters = ListFilters::read(
        request, {},
        {text("category"), text("level"), text("is_mandatory"), text("type"), text("created_by")}, &error);
    if (!filters)
        return Envelope::validation(error);
    QList<qint64> categories;
    QList<qint64> levels;
    QList<qint64> authors;
    if (!filters->ids(text("category"), &categories, &error) ||
        !filters->ids(text("level"), &levels, &error) || !filters->ids(text("created_by"), &authors, &error))
        return Envelope::validation(error);
    const QStringList types = filters->values(text("type"));
    for (const QString &type : types)
        if (type != QLatin1String("online") && type != QLatin1String("offline"))
            return Envelope::validation(QStringLiteral("The selected type is invalid."));
    const bool mandatoryOnly = filters->values(text("is_mandatory")).contains(text("true"));

    const QString tag = request.parameter(QStringLiteral("name"));
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT r.body FROM topic_rows r WHERE r.kind = ? AND EXISTS (SELECT 1 FROM topic_row_tags t"
             " WHERE t.kind = r.kind AND t.position = r.position AND t.tag = ?) ORDER BY r.position"),
        {kind, tag});
    QJsonArray matching;
    while (rows && rows->next()) {
        const QJsonObject row = QJsonDocument::fromJson(rows->value(0).toByteArray()).object();
        if (!matchesAny(integerAt(row, categoryKey(kind)), categories) ||
            !matchesAny(integerAt(row, levelKey(kind)), levels) ||
            !matchesAny(integerAt(row, text("created_by")), authors))
            continue;
        if (mandatoryOnly && !row.value(QLatin1String("is_mandatory")).toBool())
            continue;
        if (!types.isEmpty() && !types.contains(row.value(QLatin1String("type")).toString()))
            continue;
        matching.append(row);
    }
    QJsonArray page;
    const qint64 first = (paging->page - 1) * paging->perPage;
    for (qint64 i = first; i < first + paging->perPage && i < matching.size(); ++i)
        page.append(matching.at(i));
    return Envelope::ok(pageObject(page, matching.size(), *paging, request.origin() + request.path()));
}
