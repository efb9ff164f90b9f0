#include "server/snippet/SnippetArea.h"

#include "common/TextCharacters.h"
#include "server/app/Database.h"
#include "server/kit/FormData.h"
#include "server/kit/Router.h"

#include <QDateTime>
#include <QJsonArray>

QStringList SnippetArea::schema() const
{
    return {QStringLiteral("CREATE TABLE snippets ("
                           " id INTEGER PRIMARY KEY,"
                           " author_id INTEGER NOT NULL REFERENCES users(id),"
                           " title TEXT NOT NULL,"
                           " description TEXT NOT NULL DEFAULT '',"
                           " status TEXT NOT NULL DEFAULT 'published')"),
            QStringLiteral("CREATE TABLE snippet_reports ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " snippet_id INTEGER NOT NULL REFERENCES snippets(id),"
                           " user_id INTEGER NOT NULL REFERENCES users(id),"
                           " type TEXT NOT NULL,"
                           " comment TEXT NOT NULL DEFAULT '',"
                           " status TEXT NOT NULL,"
                           " created_at INTEGER NOT NULL,"
                           " UNIQUE (snippet_id, user_id))")};
}

bool SnippetArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    for (const QJsonValue &value : seed.value(QLatin1String("snippets")).toArray()) {
        const QJsonObject snippet = value.toObject();
        if (!database.run(QStringLiteral("INSERT INTO snippets (id, author_id, title, description) "
                                         "VALUES (?, ?, ?, ?)"),
                          {snippet.value(QLatin1String("id")).toInteger(),
                           snippet.value(QLatin1String("author_id")).toInteger(),
                           snippet.value(QLatin1String("title")).toString(),
                           snippet.value(QLatin1String("description")).toString()},
                          error))
            return false;
    }
    for (const QJsonValue &value : seed.value(QLatin1String("reports")).toArray()) {
        const QJsonObject report = value.toObject();
        if (!database.run(QStringLiteral("INSERT INTO snippet_reports (snippet_id, user_id, type, comment, "
                                         "status, created_at) VALUES (?, ?, ?, ?, 'active', 0)"),
                          {report.value(QLatin1String("snippet_id")).toInteger(),
                           report.value(QLatin1String("user_id")).toInteger(),
                           report.value(QLatin1String("type")).toString(),
                           report.value(QLatin1String("comment")).toString()},
                          error))
            return false;
    }
    return true;
}

void SnippetArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("postReport"), "POST",
                Router::mobile(QStringLiteral("/learning-snippets/{id}/report")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return postReport(request); }});
}

ServerReply SnippetArea::postReport(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id || !m_database.scalar(QStringLiteral("SELECT 1 FROM snippets WHERE id = ?"), {*id}).isValid())
        return Envelope::notFound();
    // The client sends the report both as query items and as a JSON body; the body wins.
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const auto field = [&](const QString &name) {
        return fields.form.contains(name) ? fields.form.value(name)
                                          : request.query.queryItemValue(name, QUrl::FullyDecoded);
    };
    const QString type = field(QStringLiteral("type"));
    const QString comment = field(QStringLiteral("comment"));
    const QString status = field(QStringLiteral("status"));
    static const QStringList types{QStringLiteral("spam"), QStringLiteral("broken_link"),
                                   QStringLiteral("other")};
    if (!types.contains(type))
        return Envelope::validation(QStringLiteral("The selected type is invalid."));
    if (type == QLatin1String("other") && (comment.isEmpty() || characterCount(comment) > 50))
        return Envelope::validation(QStringLiteral("The comment must be between 1 and 50 characters."));
    if (status != QLatin1String("active"))
        return Envelope::validation(QStringLiteral("The selected status is invalid."));
    if (m_database
            .scalar(QStringLiteral("SELECT 1 FROM snippet_reports WHERE snippet_id = ? AND user_id = ?"),
                    {*id, *request.userId})
            .isValid())
        return Envelope::validation(QStringLiteral("You have already reported this snippet."));
    if (!m_database.run(
            QStringLiteral("INSERT INTO snippet_reports (snippet_id, user_id, type, comment, status, "
                           "created_at) VALUES (?, ?, ?, ?, ?, ?)"),
            {*id, *request.userId, type, type == QLatin1String("other") ? comment : QString(), status,
             QDateTime::currentSecsSinceEpoch()}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(true, QStringLiteral("Reported successfully"));
}
