#include "server/localisation/LocalisationArea.h"

#include "server/app/Database.h"
#include "server/kit/FormData.h"
#include "server/kit/Router.h"

#include <QJsonArray>

QStringList LocalisationArea::schema() const
{
    return {QStringLiteral("CREATE TABLE languages ("
                           " id INTEGER PRIMARY KEY,"
                           " code TEXT NOT NULL UNIQUE,"
                           " name TEXT NOT NULL,"
                           " position INTEGER NOT NULL)")};
}

bool LocalisationArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    int position = 0;
    for (const QJsonValue &value : seed.value(QLatin1String("languages")).toArray()) {
        const QJsonObject language = value.toObject();
        if (!database.run(
                QStringLiteral("INSERT INTO languages (id, code, name, position) VALUES (?, ?, ?, ?)"),
                {language.value(QLatin1String("id")).toInteger(),
                 language.value(QLatin1String("code")).toString(),
                 language.value(QLatin1String("name")).toString(), position++},
                error))
            return false;
    }
    return true;
}

void LocalisationArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("getLanguageList"), "GET", Router::mobile(QStringLiteral("/languages")),
                Router::Access::signedIn, [this](const ServerRequest &) { return languages(); }, true});
    router.add({QStringLiteral("updateCurrentLanguage"), "PATCH",
                Router::mobile(QStringLiteral("/user/update-current-language")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return updateCurrentLanguage(request); }});
}

ServerReply LocalisationArea::languages() const
{
    const std::optional<ServerReply> reply = m_languages.get([this]() -> std::optional<ServerReply> {
        auto query = m_database.run(QStringLiteral("SELECT id, code, name FROM languages ORDER BY position"));
        if (!query)
            return std::nullopt;
        QJsonArray list;
        while (query->next()) {
            list.append(QJsonObject{{QStringLiteral("id"), query->value(0).toLongLong()},
                                    {QStringLiteral("code"), query->value(1).toString()},
                                    {QStringLiteral("name"), query->value(2).toString()}});
        }
        return Envelope::ok(list);
    });
    return reply ? *reply : Envelope::failed(500, QStringLiteral("Server error"));
}

ServerReply LocalisationArea::updateCurrentLanguage(const ServerRequest &request)
{
    // The client sends the code both as a query item and as a form field; the form wins.
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    const QString code = fields.form.contains(QStringLiteral("language"))
                             ? fields.form.value(QStringLiteral("language"))
                             : request.query.queryItemValue(QStringLiteral("language"), QUrl::FullyDecoded);
    if (code.isEmpty() ||
        !m_database.scalar(QStringLiteral("SELECT 1 FROM languages WHERE code = ?"), {code}).isValid())
        return Envelope::validation(QStringLiteral("The selected language is invalid."));
    if (!m_database.run(QStringLiteral("UPDATE users SET language = ? WHERE id = ?"),
                        {code, *request.userId}))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(code, QStringLiteral("Language updated successfully"));
}
