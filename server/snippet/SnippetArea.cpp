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
            // Snippets are tagged with topic names, as the learner typed them.
            QStringLiteral("CREATE TABLE snippet_tags ("
                           " snippet_id INTEGER NOT NULL REFERENCES snippets(id),"
                           " name TEXT NOT NULL,"
                           " UNIQUE (snippet_id, name))"),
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
    router.add({QStringLiteral("addSnippet"), "POST", Router::mobile(QStringLiteral("/learning-snippets")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return addSnippet(request); }});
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

ServerReply SnippetArea::addSnippet(const ServerRequest &request)
{
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const QString description = fields.form.value(QStringLiteral("description")).trimmed();
    if (description.isEmpty())
        return Envelope::validation(QStringLiteral("The description field is required."));
    // Tags are topic names, never ids: a name made of digits is still a name.
    QStringList tags;
    for (const QString &value : fields.form.values(QStringLiteral("tags[]"))) {
        const QString name = value.trimmed();
        if (name.isEmpty() || characterCount(name) > 60)
            return Envelope::validation(QStringLiteral("Each tag must be between 1 and 60 characters."));
        if (!tags.contains(name))
            tags.append(name);
    }
    QJsonArray groups;
    for (const QString &value : fields.form.values(QStringLiteral("restricted_group[]"))) {
        bool ok = false;
        const qint64 group = value.toLongLong(&ok);
        if (!ok)
            return Envelope::validation(QStringLiteral("The selected restricted group is invalid."));
        groups.append(group);
    }

    if (!m_database.transaction())
        return Envelope::failed(500, QStringLiteral("Server error"));
    const qint64 id =
        m_database.scalar(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM snippets")).toLongLong();
    bool stored = m_database
                      .run(QStringLiteral("INSERT INTO snippets (id, author_id, title, description) "
                                          "VALUES (?, ?, ?, ?)"),
                           {id, *request.userId, description.left(80), description})
                      .has_value();
    for (const QString &name : tags)
        stored =
            stored &&
            m_database
                .run(QStringLiteral("INSERT INTO snippet_tags (snippet_id, name) VALUES (?, ?)"), {id, name})
                .has_value();
    if (!stored || !m_database.commit()) {
        m_database.rollback();
        return Envelope::failed(500, QStringLiteral("Server error"));
    }
    return Envelope::ok(QJsonObject{{QStringLiteral("id"), id},
                                    {QStringLiteral("description"), description},
                                    {QStringLiteral("tags"), QJsonArray::fromStringList(tags)},
                                    {QStringLiteral("restricted_group"), groups}},
                        QStringLiteral("Snippet added successfully"));
}
