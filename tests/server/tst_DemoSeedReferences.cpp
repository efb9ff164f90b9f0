#include "DemoServerProcess.h"
#include "TestMain.h"

#include "kit/Console.h"
#include "server/app/SeedDates.h"

#include <QtTest>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <TestPaths.h>
#include <functional>

namespace {

// The seed files, read from the source tree: every file of the folder, so that a new one is walked too.
QDir seedFolder()
{
    return QDir(VELMORA_TEST_DATA("/../../../server/seed"));
}

// Calls `visit` with every string of a seed and where it lies ("todos[3].details.materials[0].url").
void walkStrings(const QJsonValue &value, const QString &at,
                 const std::function<void(const QString &text, const QString &at)> &visit)
{
    if (value.isString()) {
        visit(value.toString(), at);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            walkStrings(array.at(i), QStringLiteral("%1[%2]").arg(at).arg(i), visit);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            walkStrings(it.value(), at.isEmpty() ? it.key() : at + QLatin1Char('.') + it.key(), visit);
    }
}

// A string that names a file, a page or a picture: a path on the server that sent it, or an address.
bool isAddress(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("^(/[A-Za-z0-9_-]|https?://|file:)"));
    return address.match(text).hasMatch();
}

// Addresses on other hosts that the seed may name: the video services, whose own players the app
// hands them to, and the organisations' web sites, the base of their copy links.
const QSet<QString> outsideHosts{
    QStringLiteral("vimeo.com"),
    QStringLiteral("player.vimeo.com"),
    QStringLiteral("www.youtube.com"),
    QStringLiteral("youtu.be"),
    QStringLiteral("dai.ly"),
    QStringLiteral("learn.fjordline.example"),
    QStringLiteral("learn.harbourline.example"),
};

// The addresses that point nowhere on purpose, each for the state a screen shows for it, and what
// fetching them gives (0: nothing answers).
struct DeadEnd {
    int status;
    const char *state;
};
const QHash<QString, DeadEnd> deadEnds{
    {QStringLiteral("/storage/viewer-docs/retired-policy.pdf"),
     {404, "a document removed since it was given"}},
    {QStringLiteral("/storage/viewers-content/c5-missing.png"),
     {404, "a picture material whose file is gone"}},
    {QStringLiteral("/storage/course-media/missing-signed-form.pdf"),
     {404, "a to-do's upload that never came"}},
    {QStringLiteral("/media/pictures/announcement-missing.png"),
     {404, "an announcement's picture whose file is gone"}},
    {QStringLiteral("http://127.0.0.1:9/missing.png"),
     {0, "a feed card's picture on a host that does not answer"}},
    {QStringLiteral("file:///etc/hostname"),
     {0, "an attachment's file address, which the app never fetches"}},
};

} // namespace

// Every reference of the demo seed resolves: what a to-do names (its course, the course's unit and
// item, its event, snippet and learning path), what a learning path's activity opens, and every media,
// picture and page address, which the server serves or which is one of the few dead ends named above
// for the state it stands for. And the states the seed is dated for hold on the day it is made: events
// still to come open for registration and past ones not, sessions of the courses still to come ahead,
// a session running now, to-dos overdue and to come, assignments open.
class TestDemoSeedReferences : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QString m_token;
    // By file name, with their dates resolved to today, as the server seeds them.
    QMap<QString, QJsonObject> m_seeds;

    DemoServerProcess::Reply get(const QString &path, int port = 0)
    {
        if (port != 0) {
            // The media host: the same server's files on a port of their own.
            DemoServerProcess::Reply reply;
            QNetworkAccessManager network;
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificates(QSslCertificate::fromPath(m_server.caFile()));
            QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path)));
            request.setSslConfiguration(tls);
            QNetworkReply *answer = network.get(request);
            QSignalSpy done(answer, &QNetworkReply::finished);
            if (!answer->isFinished() && !done.wait(15000))
                return reply;
            reply.status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            answer->deleteLater();
            return reply;
        }
        return m_server.send("GET", path, {}, {{"Authorization", "Bearer " + m_token.toLatin1()}});
    }

    QJsonObject result(const QString &path)
    {
        return get(QStringLiteral("/api/mobile") + path).json().value(QStringLiteral("result")).toObject();
    }

    // Why an address does not resolve; empty when it does.
    QString unresolved(const QString &address)
    {
        if (const auto dead = deadEnds.constFind(address); dead != deadEnds.cend()) {
            if (dead->status == 0)
                return QString();
            const int status = get(address).status;
            return status == dead->status ? QString()
                                          : QStringLiteral("answers %1, not the %2 of %3")
                                                .arg(status)
                                                .arg(dead->status)
                                                .arg(QLatin1String(dead->state));
        }
        if (!address.startsWith(QLatin1Char('/'))) {
            const QUrl url(address);
            return outsideHosts.contains(url.host()) ? QString()
                                                     : QStringLiteral("names a host the demo does not know");
        }
        const QLatin1String mediaHost("/media-host/");
        const bool onMediaHost = address.startsWith(mediaHost);
        const int status = onMediaHost
                               ? get(address.mid(mediaHost.size() - 1), m_server.mediaHostPort()).status
                               : get(address).status;
        return status / 100 == 2 ? QString() : QStringLiteral("answers %1").arg(status);
    }

    static QList<QJsonObject> objects(const QJsonValue &list)
    {
        QList<QJsonObject> out;
        for (const QJsonValue &value : list.toArray())
            out.append(value.toObject());
        return out;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_token = m_server.signIn();
        QVERIFY(!m_token.isEmpty());
        const QStringList files = seedFolder().entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        QVERIFY2(files.contains(QStringLiteral("todo.json")), qPrintable(seedFolder().absolutePath()));
        for (const QString &name : files) {
            QFile file(seedFolder().filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QJsonParseError parseError;
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
            QVERIFY2(document.isObject(), qPrintable(name + QStringLiteral(": ") + parseError.errorString()));
            m_seeds.insert(name.chopped(5), SeedDates::resolved(document.object(), SeedDates::today()));
        }
    }

    // Every address of every seed file, and the attachments of assignments and of their submissions,
    // whose file name is their address.
    void everyAddressResolves()
    {
        QMap<QString, QStringList> addresses;
        for (auto seed = m_seeds.cbegin(); seed != m_seeds.cend(); ++seed)
            walkStrings(seed.value(), QString(), [&](const QString &text, const QString &at) {
                if (isAddress(text))
                    addresses[text].append(seed.key() + QLatin1Char(':') + at);
            });
        QStringList failures;
        for (const QJsonObject &course : objects(m_seeds.value(QStringLiteral("course")).value("courses")))
            for (const QJsonObject &unit : objects(course.value("units")))
                for (const QJsonObject &item : objects(unit.value("items")))
                    for (const QJsonObject &material :
                         objects(item.value("assignment").toObject().value("materials")))
                        if (!isAddress(material.value("file_name").toString()))
                            failures.append(
                                QStringLiteral("course %1 item %2: the attachment \"%3\" has no address")
                                    .arg(course.value("id").toInteger())
                                    .arg(item.value("id").toInteger())
                                    .arg(material.value("file_name").toString()));
        for (const QJsonObject &submission :
             objects(m_seeds.value(QStringLiteral("course")).value("submissions")))
            for (const QJsonObject &material : objects(submission.value("material")))
                if (!isAddress(material.value("file_name").toString()))
                    failures.append(QStringLiteral("submission %1: the file \"%2\" has no address")
                                        .arg(submission.value("id").toInteger())
                                        .arg(material.value("file_name").toString()));
        QVERIFY(addresses.size() > 50);
        for (auto it = addresses.cbegin(); it != addresses.cend(); ++it)
            if (const QString why = unresolved(it.key()); !why.isEmpty())
                failures.append(QStringLiteral("%1 %2 (%3)").arg(it.key(), why, it.value().first()));
        // The dead ends are still in the seed, each for its state.
        for (auto it = deadEnds.cbegin(); it != deadEnds.cend(); ++it)
            if (!addresses.contains(it.key()))
                failures.append(QStringLiteral("%1 is no longer in the seed").arg(it.key()));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The addresses the server makes itself (an author's picture, a path item's) are served too.
    void everyAddressARepliesMakesResolves()
    {
        const QString origin = m_server.baseUrl();
        QStringList failures;
        for (const QString &path :
             {QStringLiteral("/learning-snippets?page=1"), QStringLiteral("/learning-snippets/107/details"),
              QStringLiteral("/users/learning-home-feed?page=1"), QStringLiteral("/browse-events?page=1"),
              QStringLiteral("/courses/101"), QStringLiteral("/courses/110")}) {
            const DemoServerProcess::Reply reply = get(QStringLiteral("/api/mobile") + path);
            QVERIFY2(reply.status == 200, qPrintable(path));
            walkStrings(reply.json(), QString(), [&](const QString &text, const QString &at) {
                QString address;
                if (text.startsWith(origin + QLatin1Char('/')))
                    address = text.mid(origin.size());
                else if (text.startsWith(m_server.mediaHostUrl() + QLatin1Char('/')))
                    address = QStringLiteral("/media-host") + text.mid(m_server.mediaHostUrl().size());
                else
                    return;
                if (const QString why = unresolved(address); !why.isEmpty())
                    failures.append(QStringLiteral("%1 %2 (%3 %4)").arg(address, why, path, at));
            });
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // What a to-do names is there: its course, the course's unit and the unit's item (for a session or
    // an assignment), its event, snippet and learning paths. One to-do keeps an item taken out of its
    // course since, for the screens' "no longer in the course" state: its course and unit are there.
    void everyTodoPointsAtItsRows()
    {
        QHash<qint64, QHash<qint64, QHash<qint64, QString>>> courses;
        for (const QJsonObject &course : objects(m_seeds.value(QStringLiteral("course")).value("courses"))) {
            auto &units = courses[course.value("id").toInteger()];
            for (const QJsonObject &unit : objects(course.value("units"))) {
                auto &items = units[unit.value("id").toInteger()];
                for (const QJsonObject &item : objects(unit.value("items")))
                    items.insert(item.value("id").toInteger(), item.value("type").toString());
            }
        }
        const auto ids = [this](const QString &seed, const char *list) {
            QSet<qint64> out;
            for (const QJsonObject &row : objects(m_seeds.value(seed).value(QLatin1String(list))))
                out.insert(row.value("id").toInteger());
            return out;
        };
        const QSet<qint64> events = ids(QStringLiteral("event"), "events");
        const QSet<qint64> snippets = ids(QStringLiteral("snippet"), "snippets");
        const QSet<qint64> paths = ids(QStringLiteral("learningpath"), "paths");

        QStringList failures;
        int removed = 0;
        for (const QJsonObject &todo : objects(m_seeds.value(QStringLiteral("todo")).value("todos"))) {
            const qint64 id = todo.value("id").toInteger();
            const QString type = todo.value("type").toString();
            const QJsonObject fields = todo.value("fields").toObject();
            const auto fail = [&](const QString &why) {
                failures.append(QStringLiteral("to-do %1: %2").arg(id).arg(why));
            };
            const auto named = [&](const char *key) { return fields.value(QLatin1String(key)).toInteger(0); };
            if (fields.contains("course_id") && !courses.contains(named("course_id")))
                fail(QStringLiteral("no course %1").arg(named("course_id")));
            if (type == QLatin1String("structure_secondary_session") ||
                type == QLatin1String("structure_secondary_assignment")) {
                const auto units = courses.value(named("course_id"));
                const auto items = units.value(named("primary_id"));
                if (!units.contains(named("primary_id")))
                    fail(QStringLiteral("course %1 has no unit %2")
                             .arg(named("course_id"))
                             .arg(named("primary_id")));
                const bool itemThere = items.contains(named("secondary_id"));
                if (todo.value("item_removed_from_course").toBool()) {
                    ++removed;
                    if (itemThere)
                        fail(QStringLiteral("its removed item %1 is still there").arg(named("secondary_id")));
                } else if (!itemThere) {
                    fail(QStringLiteral("unit %1 has no item %2")
                             .arg(named("primary_id"))
                             .arg(named("secondary_id")));
                }
            }
            if (fields.contains("event_id") && !events.contains(named("event_id")))
                fail(QStringLiteral("no event %1").arg(named("event_id")));
            if (fields.contains("snippet_id") && !snippets.contains(named("snippet_id")))
                fail(QStringLiteral("no snippet %1").arg(named("snippet_id")));
            if (fields.contains("learning_path_id") && !paths.contains(named("learning_path_id")))
                fail(QStringLiteral("no learning path %1").arg(named("learning_path_id")));
            for (const QJsonObject &prerequisite :
                 objects(todo.value("details").toObject().value("learning_path_prerequisite")))
                if (!paths.contains(prerequisite.value("learning_path_id").toInteger()))
                    fail(QStringLiteral("no prerequisite path %1")
                             .arg(prerequisite.value("learning_path_id").toInteger()));
        }
        QCOMPARE(removed, 1);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A learning path's activity opens the learner's item of that path, as "Meet your buddy" does.
    void everyPathActivityOpens()
    {
        QHash<qint64, qint64> itemPaths;
        for (const QJsonObject &item :
             objects(m_seeds.value(QStringLiteral("todo")).value("learning_path_items")))
            itemPaths.insert(item.value("id").toInteger(), item.value("learning_path_id").toInteger());
        QStringList failures;
        int activities = 0;
        for (const QJsonObject &path : objects(m_seeds.value(QStringLiteral("learningpath")).value("paths")))
            for (const QJsonObject &item : objects(path.value("items"))) {
                if (item.value("type").toString() != QLatin1String("learning_activity"))
                    continue;
                ++activities;
                const qint64 id = item.value("id").toInteger();
                if (itemPaths.value(id, -1) != path.value("id").toInteger())
                    failures.append(QStringLiteral("path %1's activity %2 is no item of that path")
                                        .arg(path.value("id").toInteger())
                                        .arg(id));
            }
        QVERIFY(activities > 0);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        // As the learner opens it from the path.
        const QJsonObject buddy = result(QStringLiteral("/learning-path-item/801/preview"));
        QCOMPARE(buddy.value("title").toString(), QStringLiteral("Meet your buddy"));
    }

    // Events still to come are open for registration and every past one is not; both kinds are there.
    void eventsToComeAndPastHoldToday()
    {
        const QString today = SeedDates::today().toString(Qt::ISODate);
        int toCome = 0;
        int past = 0;
        QStringList failures;
        for (int page = 1; page <= 10; ++page) {
            const QJsonObject list = result(QStringLiteral("/browse-events?page=%1").arg(page));
            const QList<QJsonObject> events = objects(list.value("data"));
            if (events.isEmpty())
                break;
            for (const QJsonObject &event : events) {
                const bool open = event.value("can").toObject().value("register") == QJsonValue(true);
                const bool ahead = event.value("date").toString() >= today;
                (ahead ? toCome : past) += 1;
                if (open && !ahead)
                    failures.append(QStringLiteral("event %1 on %2 is past and open for registration")
                                        .arg(event.value("id").toInteger())
                                        .arg(event.value("date").toString()));
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QVERIFY(toCome > 10);
        QVERIFY(past > 0);
    }

    // The instructor-led courses still to come have their sessions ahead and those that are over have
    // them behind; there are both; and one attendance session is running now.
    void sessionsHoldToday()
    {
        const QString today = SeedDates::today().toString(Qt::ISODate);
        QStringList failures;
        int ahead = 0;
        int over = 0;
        for (const QJsonObject &course : objects(m_seeds.value(QStringLiteral("course")).value("courses"))) {
            if (course.value("type").toString() != QLatin1String("instructor_led") ||
                !course.contains("start_date"))
                continue;
            const QString start = course.value("start_date").toString();
            const QString end = course.value("end_date").toString();
            if (end < today)
                ++over;
            else if (start >= today)
                ++ahead;
            // A course still to come has its sessions ahead, one that is over has them behind it.
            for (const QJsonObject &unit : objects(course.value("units")))
                for (const QJsonObject &item : objects(unit.value("items"))) {
                    const QString day = item.value("section").toObject().value("date").toString();
                    if (day.isEmpty() || (start < today && end >= today))
                        continue;
                    if ((day < today) != (end < today))
                        failures.append(QStringLiteral("course %1 (%2 to %3) has its session %4 on %5")
                                            .arg(course.value("id").toInteger())
                                            .arg(start, end)
                                            .arg(item.value("id").toInteger())
                                            .arg(day));
                }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QVERIFY(ahead > 5);
        QVERIFY(over > 0);

        bool running = false;
        for (const QJsonObject &session :
             objects(m_seeds.value(QStringLiteral("feedback")).value("sessions"))) {
            const qint64 starts = session.value("starts_in_minutes").toInteger();
            running = running || (starts <= 0 && starts + session.value("minutes").toInteger() > 0);
        }
        QVERIFY(running);
    }

    // The learner has to-dos overdue and to come; the assignments are open; a path's due days are ahead.
    void dueDaysHoldToday()
    {
        const QString today = SeedDates::today().toString(Qt::ISODate);
        const QJsonObject list = result(QStringLiteral("/todo?filters[status]=incomplete"));
        const QList<QJsonObject> overdue = objects(list.value("overdue").toObject().value("data"));
        const QList<QJsonObject> upcoming = objects(list.value("upcoming"));
        QVERIFY(!overdue.isEmpty());
        QVERIFY(!upcoming.isEmpty());
        for (const QJsonObject &todo : overdue)
            QVERIFY(todo.value("due_date").toString() < today);

        QStringList failures;
        for (const QJsonObject &course : objects(m_seeds.value(QStringLiteral("course")).value("courses")))
            for (const QJsonObject &unit : objects(course.value("units")))
                for (const QJsonObject &item : objects(unit.value("items"))) {
                    const QJsonObject assignment = item.value("assignment").toObject();
                    if (assignment.isEmpty())
                        continue;
                    if (assignment.value("publish_date").toString() > today ||
                        assignment.value("submit_before").toString() < today)
                        failures.append(QStringLiteral("assignment %1 is not open today")
                                            .arg(item.value("id").toInteger()));
                }
        for (const QJsonObject &path : objects(m_seeds.value(QStringLiteral("learningpath")).value("paths")))
            for (const QJsonObject &item : objects(path.value("items")))
                if (item.value("due_date").isString() && item.value("due_date").toString() < today &&
                    !item.value("is_completed").toBool())
                    failures.append(QStringLiteral("path %1's item %2 was due on %3")
                                        .arg(path.value("id").toInteger())
                                        .arg(item.value("id").toInteger())
                                        .arg(item.value("due_date").toString()));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

VELMORA_TEST_MAIN(TestDemoSeedReferences)
#include "tst_DemoSeedReferences.moc"
