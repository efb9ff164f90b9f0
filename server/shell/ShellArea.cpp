#include "server/shell/ShellArea.h"

#include "server/app/Database.h"
#include "server/kit/Router.h"

#include <QJsonArray>
#include <QJsonDocument>

QStringList ShellArea::schema() const
{
    // permissions: a JSON list, or NULL for a user record without the list. granted_permissions: the
    // list the permissions route grants and posting is checked against, when it differs from the user
    // record's (NULL: the same). own_web_url: the learner has a web site of their own (web_url, or
    // NULL for none) in place of the organisation's.
    return {QStringLiteral("CREATE TABLE shell_learners ("
                           " user_id INTEGER PRIMARY KEY REFERENCES users(id),"
                           " learning_home TEXT NOT NULL,"
                           " permissions TEXT,"
                           " granted_permissions TEXT,"
                           " own_web_url INTEGER NOT NULL DEFAULT 0,"
                           " web_url TEXT,"
                           " permissions_record INTEGER NOT NULL DEFAULT 1)")};
}

bool ShellArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    // The demo learner's password hash: these learners sign in with the same password.
    auto demo = database.run(QStringLiteral("SELECT password_hash FROM users WHERE id = 1"));
    if (!demo || !demo->next()) {
        *error = QStringLiteral("shell learners need the demo learner (user 1)");
        return false;
    }
    const QString passwordHash = demo->value(0).toString();
    for (const QJsonValue &value : seed.value(QLatin1String("learners")).toArray()) {
        const QJsonObject learner = value.toObject();
        const QString email = learner.value(QLatin1String("email")).toString();
        if (email.isEmpty() || !learner.value(QLatin1String("learning_home")).isString()) {
            *error = QStringLiteral("a shell learner needs \"email\" and \"learning_home\"");
            return false;
        }
        const qint64 id = learner.value(QLatin1String("id")).toInteger();
        const QJsonValue permissions = learner.value(QLatin1String("permissions"));
        const QJsonValue granted = learner.value(QLatin1String("granted_permissions"));
        const auto listOrNull = [](const QJsonValue &list) {
            return list.isArray() ? QVariant(QString::fromUtf8(
                                        QJsonDocument(list.toArray()).toJson(QJsonDocument::Compact)))
                                  : QVariant();
        };
        // Absent: the organisation's web site; null: none; a text: the learner's own.
        const QJsonValue webUrl = learner.value(QLatin1String("web_url"));
        if (!database.run(
                QStringLiteral("INSERT INTO users (id, first_name, last_name, email, password_hash, "
                               "department_id, role, job_title, language) "
                               "VALUES (?, ?, ?, ?, ?, 1, 'learner', ?, 'en')"),
                {id, learner.value(QLatin1String("first_name")).toString(),
                 learner.value(QLatin1String("last_name")).toString(), email, passwordHash,
                 learner.value(QLatin1String("job_title")).toString()}) ||
            !database.run(QStringLiteral("INSERT INTO shell_learners (user_id, learning_home, permissions, "
                                         "granted_permissions, own_web_url, web_url, permissions_record) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {id, learner.value(QLatin1String("learning_home")).toString(),
                           listOrNull(permissions), listOrNull(granted),
                           learner.contains(QLatin1String("web_url")) ? 1 : 0,
                           webUrl.isString() ? QVariant(webUrl.toString()) : QVariant(),
                           learner.value(QLatin1String("permissions_record")).toBool(true) ? 1 : 0})) {
            *error = QStringLiteral("could not add the shell learner %1").arg(email);
            return false;
        }
    }
    return true;
}

void ShellArea::addRoutes(Router &router)
{
    router.setPermissionCheck(
        [this](qint64 userId, const QString &permission) { return grants(userId, permission); });
    router.gate(QStringLiteral("getCourses"),
                {QStringLiteral("browse_courses_all"), [](const ServerRequest &request) {
                     const QString status = request.query.queryItemValue(QStringLiteral("status"));
                     return status == QLatin1String("all");
                 }});
    router.gate(QStringLiteral("getILTCourses"), {QStringLiteral("view_trainings"), {}});
    router.gate(QStringLiteral("browseSnippet"), {QStringLiteral("view_snippets"), {}});
    router.gate(QStringLiteral("events"), {QStringLiteral("browse_events"), {}});
    router.gate(QStringLiteral("browseLearningPath"), {QStringLiteral("browse_learning_paths"), {}});
    router.gate(QStringLiteral("browseBook"), {QStringLiteral("browse_books"), {}});
}

bool ShellArea::grants(qint64 userId, const QString &permission) const
{
    auto query = m_database.run(
        QStringLiteral("SELECT COALESCE(shell_learners.granted_permissions, shell_learners.permissions, "
                       "roles.permissions) FROM users "
                       "JOIN roles ON roles.name = users.role "
                       "LEFT JOIN shell_learners ON shell_learners.user_id = users.id WHERE users.id = ?"),
        {userId});
    if (!query || !query->next())
        return false;
    return QJsonDocument::fromJson(query->value(0).toByteArray()).array().contains(QJsonValue(permission));
}
