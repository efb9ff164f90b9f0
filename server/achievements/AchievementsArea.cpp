#include "server/achievements/AchievementsArea.h"

#include "server/app/Database.h"
#include "server/course/CourseRows.h"
#include "server/kit/Router.h"
#include "server/kit/Text.h"

#include "server/app/ListRows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

#include <algorithm>

namespace {

// The periods as "timeline" names them, in the order of a colleague's credits.
const QStringList &periods()
{
    static const QStringList list{QStringLiteral("month"), QStringLiteral("lastmonth"),
                                  QStringLiteral("quarter"), QStringLiteral("year"),
                                  QStringLiteral("lifetime")};
    return list;
}

// A colleague's credits in one period, as text: whole and fractional values, with ties.
QString creditOf(qint64 index, qsizetype period)
{
    const qint64 points = (index * 37 + period * 53 + (index % 5) * period * 11) % 61;
    const qint64 scale = period == 4 ? 3 : 1;
    if ((index + period) % 4 == 0)
        return QStringLiteral("%1.5").arg(points * scale);
    if ((index + period) % 9 == 0)
        return QStringLiteral("%1.25").arg(points * scale);
    return QString::number(points * scale);
}

} // namespace

QStringList AchievementsArea::schema() const
{
    return {text("CREATE TABLE achievement_replies (user_id INTEGER NOT NULL, kind TEXT NOT NULL,"
                 " key INTEGER NOT NULL, payload TEXT NOT NULL, PRIMARY KEY (user_id, kind, key))"),
            text("CREATE TABLE leaderboard_members (user_id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
                 " group_name TEXT NOT NULL, credits TEXT NOT NULL)"),
            text("CREATE TABLE leaderboard_organisation (id INTEGER PRIMARY KEY, name TEXT NOT NULL)")};
}

bool AchievementsArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const auto insert = [&](qint64 user, const char *kind, qint64 key, const QJsonValue &payload) {
        const QByteArray body = payload.isArray()
                                    ? QJsonDocument(payload.toArray()).toJson(QJsonDocument::Compact)
                                    : QJsonDocument(payload.toObject()).toJson(QJsonDocument::Compact);
        return database.run(
            text("INSERT INTO achievement_replies (user_id, kind, key, payload) VALUES (?, ?, ?, ?)"),
            {user, QString::fromLatin1(kind), key, QString::fromUtf8(body)}, error);
    };
    for (const QJsonValue &value : seed.value(QLatin1String("learners")).toArray()) {
        const QJsonObject learner = value.toObject();
        const qint64 user = learner.value(QLatin1String("user_id")).toInteger();
        if (!insert(user, "achievements", 0, learner.value(QLatin1String("achievements")).toObject()) ||
            !insert(user, "certificates", 0, learner.value(QLatin1String("certificates")).toArray()))
            return false;
        const QJsonObject badges = learner.value(QLatin1String("badge_records")).toObject();
        for (auto it = badges.begin(); it != badges.end(); ++it)
            if (!insert(user, "badge", it.key().toLongLong(), it.value().toArray()))
                return false;
    }
    const QJsonObject board = seed.value(QLatin1String("leaderboard")).toObject();
    const QJsonObject organisation = board.value(QLatin1String("organisation")).toObject();
    if (!database.run(text("INSERT INTO leaderboard_organisation (id, name) VALUES (?, ?)"),
                      {organisation.value(QLatin1String("id")).toInteger(),
                       organisation.value(QLatin1String("name")).toString()},
                      error))
        return false;
    const QJsonArray first = board.value(QLatin1String("first_names")).toArray();
    const QJsonArray last = board.value(QLatin1String("last_names")).toArray();
    qint64 next = board.value(QLatin1String("colleague_ids_from")).toInteger();
    qint64 index = 0;
    for (const QJsonValue &value : board.value(QLatin1String("groups")).toArray()) {
        const QJsonObject group = value.toObject();
        for (qint64 member = 0; member < group.value(QLatin1String("size")).toInteger(); ++member, ++index) {
            QJsonArray credits;
            for (qsizetype period = 0; period < periods().size(); ++period)
                credits.append(creditOf(index, period));
            // One lifetime credit beyond what 64 bits hold, sent as the text it is.
            if (index == 7)
                credits[4] = board.value(QLatin1String("beyond_64_bits")).toString();
            const QString name = first.at(index % first.size()).toString() + QLatin1Char(' ') +
                                 last.at((index / first.size() + index) % last.size()).toString();
            if (!database.run(text("INSERT INTO leaderboard_members (user_id, name, group_name, credits) "
                                   "VALUES (?, ?, ?, ?)"),
                              {next++, name, group.value(QLatin1String("name")).toString(),
                               QString::fromUtf8(QJsonDocument(credits).toJson(QJsonDocument::Compact))},
                              error))
                return false;
        }
    }
    return true;
}

void AchievementsArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("allAchievements"), "GET", Router::mobile(QStringLiteral("/achievements")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return achievements(request); }});
    router.add({QStringLiteral("myCertificates"), "GET", Router::mobile(QStringLiteral("/my-certificates")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return certificates(request); }});
    router.add({QStringLiteral("myBadges"), "GET", Router::mobile(QStringLiteral("/badge/{id}")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return badge(request); }});
    router.add({QStringLiteral("leaderBoardMyGroup"), "GET",
                Router::mobile(QStringLiteral("/leaderboard/my-group")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return leaderBoard(request, false); }});
    router.add({QStringLiteral("leaderBoardParentGroup"), "GET",
                Router::mobile(QStringLiteral("/leaderboard/parent-group/{id}")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return leaderBoard(request, true); }});
}

std::optional<QJsonValue> AchievementsArea::stored(qint64 userId, const QString &kind, qint64 key)
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT payload FROM achievement_replies WHERE user_id = ? AND kind = ? AND key = ?"),
        {userId, kind, key});
    if (!rows || !rows->next())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(rows->value(0).toString().toUtf8());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

ServerReply AchievementsArea::achievements(const ServerRequest &request)
{
    const std::optional<QJsonValue> reply = stored(*request.userId, QStringLiteral("achievements"), 0);
    if (!reply)
        return Envelope::ok(QJsonObject{{QStringLiteral("badges"), QJsonArray()},
                                        {QStringLiteral("certificates"), QJsonValue::Null}});
    return Envelope::ok(CourseRows::withOrigin(*reply, request.origin()));
}

ServerReply AchievementsArea::certificates(const ServerRequest &request)
{
    const std::optional<QJsonValue> reply = stored(*request.userId, QStringLiteral("certificates"), 0);
    return Envelope::ok(reply ? CourseRows::withOrigin(*reply, request.origin()) : QJsonValue(QJsonArray()));
}

ServerReply AchievementsArea::badge(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id)
        return Envelope::notFound();
    const std::optional<QJsonValue> reply = stored(*request.userId, QStringLiteral("badge"), *id);
    return Envelope::ok(reply ? CourseRows::withOrigin(*reply, request.origin()) : QJsonValue(QJsonArray()));
}

ServerReply AchievementsArea::leaderBoard(const ServerRequest &request, bool parentGroup)
{
    QString error;
    const std::optional<ListRows::Paging> paging = ListRows::readPaging(request, 20, 100, &error);
    if (!paging)
        return Envelope::validation(error);
    const QString timeline = request.query.queryItemValue(QStringLiteral("timeline"));
    const qsizetype period = periods().indexOf(timeline.isEmpty() ? QStringLiteral("lifetime") : timeline);
    if (period < 0)
        return Envelope::validation(QStringLiteral("Unknown timeline"));
    if (parentGroup) {
        const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
        if (!id ||
            !m_database.scalar(text("SELECT COUNT(*) FROM leaderboard_organisation WHERE id = ?"), {*id})
                 .toLongLong())
            return Envelope::notFound();
    }
    // The learner's standing as leaderboard/me gives it for this period (else their lifetime one).
    QJsonObject standing;
    for (const QString &key : {periods().at(period), QStringLiteral("lifetime")}) {
        std::optional<Database::Rows> rows = m_database.run(
            text("SELECT payload FROM profile_replies WHERE user_id = ? AND kind = 'rank' AND key = ?"),
            {*request.userId, key});
        if (rows && rows->next()) {
            standing = QJsonDocument::fromJson(rows->value(0).toString().toUtf8()).object();
            break;
        }
    }
    const QJsonObject place =
        standing.value(parentGroup ? QLatin1String("organization") : QLatin1String("group")).toObject();
    // Without a group there is no group board.
    const bool noBoard = !parentGroup && place.isEmpty();
    struct Row {
        QJsonObject json;
        double credit = 0;
    };
    QList<Row> rows;
    if (!noBoard) {
        const QString groupName = place.value(QLatin1String("name")).toString();
        std::optional<Database::Rows> members =
            parentGroup
                ? m_database.run(text("SELECT user_id, name, group_name, credits FROM leaderboard_members "
                                      "ORDER BY user_id"))
                : m_database.run(text("SELECT user_id, name, group_name, credits FROM leaderboard_members "
                                      "WHERE group_name = ? ORDER BY user_id"),
                                 {groupName});
        while (members && members->next()) {
            const QString credit =
                QJsonDocument::fromJson(members->value(3).toString().toUtf8()).array().at(period).toString();
            const qint64 id = members->value(0).toLongLong();
            rows.append({QJsonObject{{QStringLiteral("user_id"), id},
                                     {QStringLiteral("name"), members->value(1).toString()},
                                     {QStringLiteral("email"),
                                      QStringLiteral("colleague.%1@fjordline.example").arg(id)},
                                     {QStringLiteral("reporting_to"), QStringLiteral("Fjordline Logistics")},
                                     {QStringLiteral("credit_score"), credit},
                                     {QStringLiteral("image"), QJsonValue::Null},
                                     {QStringLiteral("image_url_small"), QJsonValue::Null},
                                     {QStringLiteral("is_loggedin_user"), false},
                                     {QStringLiteral("belongs_to"), members->value(2).toString()}},
                         credit.toDouble()});
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return a.credit > b.credit; });
    // Ties share a rank; the learner takes the place leaderboard/me gives and moves the rest down.
    const qint64 ownRank = place.value(QLatin1String("rank")).toInteger();
    const bool ranked = !noBoard && ownRank > 0;
    if (ranked) {
        const qsizetype at = std::min<qsizetype>(ownRank - 1, rows.size());
        // The colleagues' generated credits are set around the learner's own, so that the board agrees
        // with the place leaderboard/me gives: those above have more, those below less. Their order
        // and ties are kept.
        const double own = standing.value(QLatin1String("credit_score")).toString().toDouble();
        double highestBelow = 0;
        // The one credit beyond what 64 bits hold stays the text it is.
        const auto beyond = [&](qsizetype i) {
            return rows.at(i).json.value(QLatin1String("credit_score")).toString().size() > 15;
        };
        for (qsizetype i = at; i < rows.size(); ++i) {
            if (!beyond(i))
                highestBelow = std::max(highestBelow, rows.at(i).credit);
        }
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (beyond(i))
                continue;
            const double top = std::max(0.0, own - 0.25);
            const double moved = i < at ? own + rows.at(i).credit + 1
                                        : (highestBelow > 0 ? rows.at(i).credit * top / highestBelow : 0);
            const double rounded = std::round(moved * 4) / 4;
            rows[i].credit = rounded;
            rows[i].json.insert(QStringLiteral("credit_score"), QString::number(rounded));
        }
        rows.insert(at, Row{QJsonObject{{QStringLiteral("user_id"), standing.value(QLatin1String("id"))},
                                        {QStringLiteral("name"), standing.value(QLatin1String("name"))},
                                        {QStringLiteral("credit_score"),
                                         standing.value(QLatin1String("credit_score"))},
                                        {QStringLiteral("image"), QJsonValue::Null},
                                        {QStringLiteral("image_url_small"), QJsonValue::Null},
                                        {QStringLiteral("is_loggedin_user"), true},
                                        {QStringLiteral("belongs_to"), place.value(QLatin1String("name"))}},
                            -1});
    }
    qint64 rank = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).json.value(QLatin1String("is_loggedin_user")).toBool()) {
            rows[i].json.insert(QStringLiteral("rank"), ownRank);
            continue;
        }
        const bool tie = i > 0 && !rows.at(i - 1).json.value(QLatin1String("is_loggedin_user")).toBool() &&
                         rows.at(i - 1).credit == rows.at(i).credit;
        rank = tie ? rank : i + 1;
        rows[i].json.insert(QStringLiteral("rank"), rank);
    }
    QJsonArray page;
    const qsizetype from = qsizetype((paging->page - 1) * paging->perPage);
    for (qsizetype i = from; i < rows.size() && i < from + paging->perPage; ++i)
        page.append(rows.at(i).json);
    const QString path =
        request.origin() + (parentGroup ? QStringLiteral("/api/mobile/leaderboard/parent-group/%1")
                                              .arg(request.integerParameter(QStringLiteral("id")).value_or(0))
                                        : QStringLiteral("/api/mobile/leaderboard/my-group"));
    return Envelope::ok(ListRows::pageObject(page, rows.size(), *paging, path));
}
