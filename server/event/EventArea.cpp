#include "server/event/EventArea.h"

#include "server/assign/AssignArea.h"
#include "server/todo/TodoArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/kit/FormData.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace ListRows;

namespace {

QString absolute(const QString &origin, const QString &path)
{
    return path.startsWith(QLatin1Char('/')) ? origin + path : path;
}

} // namespace

QStringList EventArea::schema() const
{
    return {
        // `body`: the seed entry as the server keeps it; the other columns are what lists search on.
        text("CREATE TABLE events (id INTEGER PRIMARY KEY, name TEXT NOT NULL, type TEXT NOT NULL,"
             " body TEXT NOT NULL)"),
        text("CREATE TABLE event_tags (event_id INTEGER NOT NULL, name TEXT NOT NULL)"),
        // The list's order; an event may stand at two positions.
        text("CREATE TABLE event_listing (position INTEGER PRIMARY KEY, event_id INTEGER NOT NULL)"),
        // A learner's own answer, over the seed's starting state.
        text("CREATE TABLE event_registrations (user_id INTEGER NOT NULL, event_id INTEGER NOT NULL,"
             " registered INTEGER NOT NULL, PRIMARY KEY (user_id, event_id))"),
        // Events given to other learners as to-dos.
        text(
            "CREATE TABLE event_assignments (id INTEGER PRIMARY KEY AUTOINCREMENT, event_id INTEGER NOT NULL,"
            " user_id INTEGER NOT NULL, description TEXT NOT NULL, users TEXT NOT NULL,"
            " priority INTEGER NOT NULL)"),
    };
}

bool EventArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const QJsonArray pictures = seed.value(QLatin1String("pictures")).toArray();
    qsizetype n = 0;
    for (const QJsonValue &value : seed.value(QLatin1String("events")).toArray()) {
        QJsonObject event = value.toObject();
        const QString picture =
            pictures.isEmpty() ? QString() : pictures.at(n++ % pictures.size()).toString();
        event.insert(QStringLiteral("image_url"), picture);
        event.insert(QStringLiteral("image_thumb_url"), picture);
        const qint64 id = event.value(QLatin1String("id")).toInteger();
        if (!database.run(text("INSERT INTO events (id, name, type, body) VALUES (?, ?, ?, ?)"),
                          {id, event.value(QLatin1String("name")).toString(),
                           event.value(QLatin1String("type")).toString(),
                           QJsonDocument(event).toJson(QJsonDocument::Compact)},
                          error))
            return false;
        for (const QJsonValue &tag : event.value(QLatin1String("tags")).toArray())
            if (!database.run(text("INSERT INTO event_tags (event_id, name) VALUES (?, ?)"),
                              {id, tag.toString()}, error))
                return false;
    }
    qint64 position = 0;
    for (const QJsonValue &id : seed.value(QLatin1String("listing")).toArray())
        if (!database.run(text("INSERT INTO event_listing (position, event_id) VALUES (?, ?)"),
                          {++position, id.toInteger()}, error))
            return false;
    return true;
}

void EventArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("events"), "GET", Router::mobile(QStringLiteral("/browse-events")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return list(request); },
                true});
    router.add({QStringLiteral("eventPreview"), "GET", Router::mobile(QStringLiteral("/browse-events/{id}")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return preview(request); },
                true});
    router.add({QStringLiteral("eventRegister"), "PATCH",
                Router::mobile(QStringLiteral("/event/{id}/registration")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return registration(request, true); }});
    router.add({QStringLiteral("eventUnRegister"), "POST",
                Router::mobile(QStringLiteral("/event/{id}/unregister")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return registration(request, false); }});
    router.add({QStringLiteral("assigEvent"), "POST", Router::mobile(QStringLiteral("/event/{id}/assign")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return assign(request); }});
}

ServerReply EventArea::assign(const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id || !event(*id))
        return Envelope::failed(404, QStringLiteral("This event has been deleted."));
    // The body decides; the client also repeats the fields as query items.
    const FormOutcome fields = FormData::parse(request);
    if (!fields.isValid())
        return Envelope::failed(fields.status, fields.error);
    QStringList users;
    for (const QString &user : fields.form.values(QStringLiteral("users[]"))) {
        bool ok = false;
        user.toLongLong(&ok);
        if (!ok)
            return Envelope::validation(QStringLiteral("The selected users are invalid."));
        users.append(user);
    }
    if (users.isEmpty())
        return Envelope::validation(QStringLiteral("The users field is required."));
    // The note may be empty; it must be there.
    if (!fields.form.contains(QStringLiteral("description")))
        return Envelope::validation(QStringLiteral("The description field is required."));
    // An empty note is stored as one, never as a missing value.
    const QString description = fields.form.value(QStringLiteral("description")).isNull()
                                    ? QStringLiteral("")
                                    : fields.form.value(QStringLiteral("description"));
    bool priorityOk = false;
    const int priority = fields.form.value(QStringLiteral("priority")).toInt(&priorityOk);
    if (!priorityOk || priority < 0 || priority > 2)
        return Envelope::validation(QStringLiteral("The selected priority is invalid."));
    QList<qint64> recipients;
    for (const QString &user : std::as_const(users))
        recipients.append(user.toLongLong());
    if (const std::optional<QString> reason =
            AssignArea::refusal(m_database, QStringLiteral("event"), *id, recipients))
        return Envelope::validation(*reason);
    const QJsonObject shown = *event(*id);
    TodoArea::Assigned assigned;
    assigned.type = QStringLiteral("todo_event");
    assigned.title = shown.value(QLatin1String("name")).toString();
    assigned.fields = QJsonObject{{QStringLiteral("event_id"), *id},
                                  {QStringLiteral("start_time"), shown.value(QLatin1String("start_time"))},
                                  {QStringLiteral("end_time"), shown.value(QLatin1String("end_time"))}};
    assigned.learners = AssignArea::learners(m_database, QStringLiteral("event"), *id, recipients);
    assigned.assigner = *request.userId;
    assigned.note = description;
    assigned.priority = priority;
    if (!m_database.run(text("INSERT INTO event_assignments (event_id, user_id, description, users, priority)"
                             " VALUES (?, ?, ?, ?, ?)"),
                        {*id, *request.userId, description, users.join(QLatin1Char(',')), priority}) ||
        !TodoArea::addAssigned(m_database, assigned))
        return Envelope::failed(500, QStringLiteral("Server error"));
    return Envelope::ok(true, QStringLiteral("Event assigned successfully"));
}

std::optional<QJsonObject> EventArea::event(qint64 id) const
{
    std::optional<Database::Rows> rows = m_database.run(text("SELECT body FROM events WHERE id = ?"), {id});
    if (!rows || !rows->next())
        return std::nullopt;
    return QJsonDocument::fromJson(rows->value(0).toByteArray()).object();
}

bool EventArea::isRegistered(const QJsonObject &event, qint64 userId) const
{
    const QVariant own = m_database.scalar(
        text("SELECT registered FROM event_registrations WHERE user_id = ? AND event_id = ?"),
        {userId, event.value(QLatin1String("id")).toInteger()});
    if (own.isValid())
        return own.toInt() != 0;
    return event.value(QLatin1String("registered")).toBool();
}

QJsonObject EventArea::can(const QJsonObject &event, bool registered) const
{
    QJsonValue registerValue;
    const QString state = event.value(QLatin1String("registration")).toString();
    if (event.contains(QLatin1String("register")))
        registerValue = event.value(QLatin1String("register"));
    else if (state == QLatin1String("closed"))
        registerValue = QStringLiteral("ERR_REGISTRATION_CLOSED");
    else if (state == QLatin1String("unavailable"))
        registerValue = QStringLiteral("ERR_EVENT_UNAVAILABLE");
    else if (registered)
        registerValue = QStringLiteral("REGISTERED_USER");
    else
        registerValue = true;
    return QJsonObject{{QStringLiteral("assign_as_todo"), true},
                       {QStringLiteral("view"), true},
                       {QStringLiteral("register"), registerValue}};
}

ServerReply EventArea::list(const ServerRequest &request) const
{
    QString error;
    const std::optional<Paging> paging = readPaging(request, 16, 100, &error);
    if (!paging)
        return Envelope::validation(error);
    const std::optional<ListFilters> filters =
        ListFilters::read(request, {}, {QStringLiteral("tags"), QStringLiteral("type")}, &error);
    if (!filters)
        return Envelope::validation(error);
    const QString search =
        request.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();
    const QStringList tags = filters->values(QStringLiteral("tags"));
    const QStringList types = filters->values(QStringLiteral("type"));
    for (const QString &type : types)
        if (type != QLatin1String("online") && type != QLatin1String("offline"))
            return Envelope::validation(QStringLiteral("The selected type is invalid."));

    QString where = text("1 = 1");
    QVariantList values;
    if (!search.isEmpty()) {
        where += text(" AND e.name LIKE ? ESCAPE '\\'");
        values.append(likePattern(search));
    }
    if (!tags.isEmpty()) {
        where += QStringLiteral(
                     " AND EXISTS (SELECT 1 FROM event_tags t WHERE t.event_id = e.id AND t.name IN (%1))")
                     .arg(placeholders(tags.size()));
        for (const QString &tag : tags)
            values.append(tag);
    }
    if (!types.isEmpty()) {
        where += QStringLiteral(" AND e.type IN (%1)").arg(placeholders(types.size()));
        for (const QString &type : types)
            values.append(type);
    }
    // The listing's places that match, in order, read once; a page reads its own events alone.
    const QString order =
        text("SELECT l.position FROM event_listing l JOIN events e ON e.id = l.event_id WHERE ") + where +
        text(" ORDER BY l.position");
    const auto page = keptPage<QByteArray>(
        m_listOrders, m_database, m_repeat, request.routeName, order, values,
        text("SELECT l.position, e.body FROM event_listing l JOIN events e ON e.id = l.event_id"
             " WHERE l.position IN (SELECT value FROM json_each(?))"),
        {}, *paging, [](Database::Rows &row) { return row.value(1).toByteArray(); });
    if (!page)
        return Envelope::failed(500, QStringLiteral("Server error"));
    const auto &[total, bodies] = *page;

    const QString origin = request.origin();
    QJsonArray data;
    for (const QByteArray &body : bodies) {
        const QJsonObject event = QJsonDocument::fromJson(body).object();
        const bool registered = isRegistered(event, *request.userId);
        data.append(
            QJsonObject{{QStringLiteral("id"), event.value(QLatin1String("id"))},
                        {QStringLiteral("name"), event.value(QLatin1String("name"))},
                        {QStringLiteral("type"), event.value(QLatin1String("type"))},
                        {QStringLiteral("description"), event.value(QLatin1String("description"))},
                        {QStringLiteral("image_thumb_url"),
                         absolute(origin, event.value(QLatin1String("image_thumb_url")).toString())},
                        {QStringLiteral("date"), event.value(QLatin1String("date"))},
                        {QStringLiteral("start_time"), event.value(QLatin1String("start_time"))},
                        {QStringLiteral("end_time"), event.value(QLatin1String("end_time"))},
                        {QStringLiteral("created_user"), event.value(QLatin1String("created_user"))},
                        {QStringLiteral("is_registered"), registered},
                        {QStringLiteral("tags"), event.value(QLatin1String("tags"))},
                        {QStringLiteral("is_mandatory"), event.value(QLatin1String("is_mandatory")).toBool()},
                        {QStringLiteral("can"), can(event, registered)}});
    }
    return Envelope::ok(pageObject(data, total, *paging, origin + request.path()));
}

ServerReply EventArea::preview(const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const std::optional<QJsonObject> found = id ? event(*id) : std::nullopt;
    const int refusal = found ? found->value(QLatin1String("refused_with")).toInt() : 404;
    if (refusal == 404)
        return Envelope::failed(404, QStringLiteral("This event has been deleted."));
    if (refusal == 400)
        return Envelope::failed(400, QStringLiteral("This event has been archived."));
    if (refusal == 422)
        return Envelope::failed(422, QStringLiteral("This event is not available to you."));
    const QJsonObject &event = *found;
    const bool registered = isRegistered(event, *request.userId);
    return Envelope::ok(
        QJsonObject{{QStringLiteral("id"), event.value(QLatin1String("id"))},
                    {QStringLiteral("name"), event.value(QLatin1String("name"))},
                    {QStringLiteral("description"), event.value(QLatin1String("description"))},
                    {QStringLiteral("type"), event.value(QLatin1String("type"))},
                    {QStringLiteral("is_mandatory"), event.value(QLatin1String("is_mandatory")).toBool()},
                    {QStringLiteral("status"), event.value(QLatin1String("status"))},
                    {QStringLiteral("image_url"),
                     absolute(request.origin(), event.value(QLatin1String("image_url")).toString())},
                    {QStringLiteral("date"), event.value(QLatin1String("date"))},
                    {QStringLiteral("start_time"), event.value(QLatin1String("start_time"))},
                    {QStringLiteral("end_time"), event.value(QLatin1String("end_time"))},
                    {QStringLiteral("tags"), event.value(QLatin1String("tags"))},
                    {QStringLiteral("participation_status"), registered},
                    {QStringLiteral("time_status"), event.value(QLatin1String("time_status"))},
                    {QStringLiteral("can"), can(event, registered)}});
}

ServerReply EventArea::registration(const ServerRequest &request, bool registering) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    const std::optional<QJsonObject> found = id ? event(*id) : std::nullopt;
    if (!found || found->value(QLatin1String("refused_with")).toInt() == 404)
        return Envelope::failed(404, QStringLiteral("This event has been deleted."));
    const QString state = found->value(QLatin1String("registration")).toString();
    if (registering && (state == QLatin1String("closed") || state == QLatin1String("unavailable"))) {
        const QString refusal = found->value(QLatin1String("refusal"))
                                    .toString(QStringLiteral("Registration for this event is not possible."));
        // The platform refuses in a 200 reply.
        return ServerReply::json(
            200, QJsonObject{{QStringLiteral("success"), false}, {QStringLiteral("message"), refusal}});
    }
    if (!m_database.run(
            text("INSERT INTO event_registrations (user_id, event_id, registered) VALUES (?, ?, ?)"
                 " ON CONFLICT (user_id, event_id) DO UPDATE SET registered = excluded.registered"),
            {*request.userId, *id, registering ? 1 : 0}))
        return Envelope::failed(500, QStringLiteral("The registration could not be saved."));
    return ServerReply::json(
        200, QJsonObject{{QStringLiteral("success"), true},
                         {QStringLiteral("message"),
                          registering ? QStringLiteral("You are registered for this event.")
                                      : QStringLiteral("You have left this event.")},
                         {QStringLiteral("result"),
                          registering ? QStringLiteral("registered") : QStringLiteral("unregistered")}});
}
