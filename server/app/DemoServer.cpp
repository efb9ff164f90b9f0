#include "server/app/DemoServer.h"

#include "server/achievements/AchievementsArea.h"
#include "server/announcement/AnnouncementArea.h"
#include "server/app/AppArea.h"
#include "server/app/Certificates.h"
#include "server/app/SeedDates.h"
#include "server/app/TestControl.h"
#include "server/assessment/AssessmentArea.h"
#include "server/assign/AssignArea.h"
#include "server/auth/AuthArea.h"
#include "server/auth/IdentityProviderArea.h"
#include "server/book/BookArea.h"
#include "server/course/CourseArea.h"
#include "server/event/EventArea.h"
#include "server/feedback/FeedbackArea.h"
#include "server/filter/FilterArea.h"
#include "server/home/HomeArea.h"
#include "server/journal/JournalArea.h"
#include "server/kit/HttpsServer.h"
#include "server/learningpath/LearningPathArea.h"
#include "server/localisation/LocalisationArea.h"
#include "server/media/MediaArea.h"
#include "server/player/LearningTimeArea.h"
#include "server/player/PlayerArea.h"
#include "server/profile/ProfileArea.h"
#include "server/search/SearchArea.h"
#include "server/shell/HostChecksArea.h"
#include "server/shell/ShellArea.h"
#include "server/snippet/SnippetArea.h"
#include "server/todo/TodoArea.h"
#include "server/topic/TopicArea.h"
#include "server/viewers/ContentViewersArea.h"
#include "server/viewers/ViewerDocumentsArea.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>

namespace {
// Threads for the routes that only read.
constexpr int maxWorkers = 8;

// The rows `row` again with an id of their own (each copy a million above the one before), without
// the members named in `dropped` (rows of their own, keyed by ids that would clash).
QJsonArray copiedRows(const QJsonArray &rows, int times, const QStringList &dropped = {})
{
    QJsonArray scaled = rows;
    for (int copy = 1; copy < times; ++copy) {
        for (const QJsonValue &row : rows) {
            QJsonObject again = row.toObject();
            if (again.contains(QLatin1String("id")))
                again.insert(QStringLiteral("id"),
                             again.value(QLatin1String("id")).toInteger() + copy * 1000000LL);
            for (const QString &key : dropped)
                again.remove(key);
            scaled.append(again);
        }
    }
    return scaled;
}

// An area's seed with its paged lists' rows `times` over: the home feed's items again as they are,
// the to-dos, courses (without their units), events (listed after the seeded ones, in the same
// order), snippets and the search's own events again with ids of their own, and the topic page's
// many rows that many times.
QJsonObject scaledSeed(const QString &area, QJsonObject seed, int times)
{
    if (times <= 1)
        return seed;
    const auto scale = [&](const QString &key, const QStringList &dropped = {}) {
        seed.insert(key, copiedRows(seed.value(key).toArray(), times, dropped));
    };
    if (area == QLatin1String("home")) {
        scale(QStringLiteral("feed"));
    } else if (area == QLatin1String("todo")) {
        scale(QStringLiteral("todos"));
    } else if (area == QLatin1String("course")) {
        scale(QStringLiteral("courses"), {QStringLiteral("units"), QStringLiteral("learning_paths")});
    } else if (area == QLatin1String("event")) {
        scale(QStringLiteral("events"));
        const QJsonArray listing = seed.value(QLatin1String("listing")).toArray();
        QJsonArray scaled = listing;
        for (int copy = 1; copy < times; ++copy)
            for (const QJsonValue &id : listing)
                scaled.append(id.toInteger() + copy * 1000000LL);
        seed.insert(QStringLiteral("listing"), scaled);
    } else if (area == QLatin1String("snippet")) {
        scale(QStringLiteral("snippets"));
    } else if (area == QLatin1String("search")) {
        scale(QStringLiteral("events"));
    } else if (area == QLatin1String("topic")) {
        QJsonObject many = seed.value(QLatin1String("many")).toObject();
        for (auto it = many.begin(); it != many.end(); ++it) {
            QJsonObject kind = it.value().toObject();
            kind.insert(QStringLiteral("count"), kind.value(QLatin1String("count")).toInteger() * times);
            it.value() = kind;
        }
        seed.insert(QStringLiteral("many"), many);
    }
    return seed;
}
} // namespace

DemoServer::DemoServer(ServerOptions options)
    : m_options(std::move(options)),
      m_sessions(m_database, m_options.tokenLifetimeMs, m_options.tokenGraceMs), m_http(m_router)
{
    HttpsServer::Limits limits;
    limits.handshakeTimeoutMs = m_options.handshakeTimeoutMs;
    limits.maxPendingHandshakes = m_options.maxPendingHandshakes;
    limits.idleTimeoutMs = m_options.idleTimeoutMs;
    limits.headTimeoutMs = m_options.headTimeoutMs;
    limits.bodyTimeoutMs = m_options.bodyTimeoutMs;
    limits.maxConnectionsPerPeer = m_options.maxConnectionsPerPeer;
    m_http.setLimits(limits);
    RequestLog::Limits logLimits;
    logLimits.maxTotalBytes = m_options.requestLogBytes;
    m_http.requestLog().setLimits(logLimits);

    // Seeded in this order: later areas may refer to the rows of earlier ones.
    auto auth = std::make_unique<AuthArea>(m_database, m_sessions);
    AuthArea *authArea = auth.get();
    m_areas.push_back(std::move(auth));
    auto identity = std::make_unique<IdentityProviderArea>(m_database, m_options.identitySecret);
    authArea->setIdentityProvider(identity.get());
    m_identity = identity.get();
    m_areas.push_back(std::move(identity));
    m_areas.push_back(std::make_unique<ShellArea>(m_database));
    m_areas.push_back(std::make_unique<AppArea>(m_database));
    m_areas.push_back(std::make_unique<LocalisationArea>(m_database));
    auto snippets = std::make_unique<SnippetArea>(m_database, m_pageRepeat);
    snippets->setMediaHostPort([this] { return m_media ? m_media->mediaHostPort() : quint16(0); });
    m_areas.push_back(std::move(snippets));
    auto course = std::make_unique<CourseArea>(m_database, m_pageRepeat);
    course->setMediaHostPort([this] { return m_media ? m_media->mediaHostPort() : quint16(0); });
    m_areas.push_back(std::move(course));
    m_areas.push_back(std::make_unique<AssessmentArea>(m_database));
    m_areas.push_back(std::make_unique<PlayerArea>(m_database));
    m_areas.push_back(std::make_unique<TodoArea>(m_database, m_pageRepeat));
    // After the course area, whose categories and levels it lists.
    m_areas.push_back(std::make_unique<FilterArea>(m_database));
    m_areas.push_back(std::make_unique<FeedbackArea>(m_database));
    m_areas.push_back(std::make_unique<BookArea>(m_database, m_pageRepeat));
    m_areas.push_back(std::make_unique<LearningPathArea>(m_database, m_pageRepeat));
    // After the areas whose content its items point at.
    m_areas.push_back(std::make_unique<HomeArea>(m_database, m_pageRepeat));
    m_areas.push_back(std::make_unique<EventArea>(m_database, m_pageRepeat));
    m_areas.push_back(std::make_unique<AssignArea>(m_database));
    auto topics = std::make_unique<TopicArea>(m_database);
    topics->setMediaHostPort([this] { return m_media ? m_media->mediaHostPort() : quint16(0); });
    m_areas.push_back(std::move(topics));
    // After every area whose rows it searches.
    m_areas.push_back(std::make_unique<SearchArea>(m_database, m_pageRepeat));
    // After the to-do area, whose to-dos its entries link.
    m_areas.push_back(std::make_unique<JournalArea>(m_database));
    m_areas.push_back(std::make_unique<AchievementsArea>(m_database));
    m_areas.push_back(std::make_unique<ProfileArea>(m_database));
    auto announcements = std::make_unique<AnnouncementArea>(m_database, m_pageRepeat);
    announcements->setMediaHostPort([this] { return m_media ? m_media->mediaHostPort() : quint16(0); });
    m_areas.push_back(std::move(announcements));
    auto learningTime = std::make_unique<LearningTimeArea>(m_database);
    LearningTimeArea *learningTimeArea = learningTime.get();
    m_areas.push_back(std::move(learningTime));
    m_areas.push_back(std::make_unique<HostChecksArea>(m_database, m_appInfo));
    m_areas.push_back(std::make_unique<ViewerDocumentsArea>());
    auto media = std::make_unique<MediaArea>();
    m_media = media.get();
    m_areas.push_back(std::move(media));
    m_areas.push_back(std::make_unique<ContentViewersArea>());
    for (const auto &area : m_areas)
        area->addRoutes(m_router);
    m_router.setAuthenticator([this](const QByteArray &token) { return m_sessions.authenticate(token); });
    m_http.setTokenExpirer([this](const QByteArray &token) { m_sessions.expire(token); });
    m_http.setAccessLog(!m_options.quiet);
    if (m_options.testControl) {
        m_testControl = std::make_unique<TestControl>(
            m_http, m_sessions, m_pageRepeat, m_appInfo,
            [this](QString *error) { return rebuildDatabase(error); },
            [authArea](const QString &email) { return authArea->pendingLoginCode(email); });
        m_testControl->addReader(QStringLiteral("learning-time"),
                                 [learningTimeArea] { return QJsonValue(learningTimeArea->records()); });
        m_testControl->addReader(QStringLiteral("media-host"),
                                 [this] { return QJsonValue(m_media->mediaHostRequests()); });
        // The route table: each route's name, method and path pattern.
        m_testControl->addReader(QStringLiteral("routes"), [this] {
            QJsonArray routes;
            for (const Router::Route &route : m_router.routes())
                routes.append(QJsonObject{{QStringLiteral("name"), route.name},
                                          {QStringLiteral("method"), QString::fromLatin1(route.method)},
                                          {QStringLiteral("pattern"), route.pattern}});
            return QJsonValue(routes);
        });
        m_http.setControlHandler([this](ServerRequest &request) { return m_testControl->handle(request); });
    }
    // The connections are served on a few threads, where the routes that only read run, each with
    // its own connection: a reset replaces the database's files, so every worker lets go of its
    // connection before this one closes.
    m_http.setAfterJob([] { Database::finishThreadStatements(); });
    m_http.startWorkers(std::clamp(QThread::idealThreadCount(), 1, maxWorkers));
    m_database.setBeforeClose(
        [this] { m_http.onEachWorker([this] { m_database.closeThreadConnection(); }); });
}

DemoServer::~DemoServer()
{
    // The workers end, with their connections, before the database.
    m_database.setBeforeClose({});
    m_http.startWorkers(0);
}

QString DemoServer::caFile() const
{
    return QDir(m_options.dataFolder).filePath(QStringLiteral("ca.crt"));
}

quint16 DemoServer::mediaHostPort() const
{
    return m_media->mediaHostPort();
}

quint16 DemoServer::otherCaPort() const
{
    return m_otherCa ? m_otherCa->port() : 0;
}

QByteArray DemoServer::seedFile(const QString &area)
{
    QFile file(QStringLiteral(":/seed/%1.json").arg(area));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray DemoServer::fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto &area : m_areas) {
        hash.addData(area->name().toUtf8());
        for (const QString &statement : area->schema())
            hash.addData(statement.toUtf8());
        hash.addData(seedFile(area->name()));
    }
    if (m_options.seedScale != 1)
        hash.addData("scale " + QByteArray::number(m_options.seedScale));
    return hash.result().toHex();
}

bool DemoServer::start(QString *error)
{
    QSslConfiguration tls;
    if (!Certificates::ensure(m_options.dataFolder, error) ||
        !HttpsServer::loadTls(m_options.dataFolder, &tls, error))
        return false;
    if (!prepareDatabase(m_options.resetData, error))
        return false;
    m_port = m_http.listenOnLoopback(tls, m_options.port, error);
    // The media host: the same media files on a port of their own, with no token.
    if (m_port != 0 && m_media->startMediaHost(tls, error) == 0)
        return false;
    if (m_port != 0 && m_options.otherCaListener) {
        // One page behind a certificate no client trusts: a client that shows it has accepted an
        // authority it should not.
        QSslConfiguration otherTls;
        const QString folder = Certificates::otherAuthorityFolder(m_options.dataFolder);
        if (!Certificates::ensureOtherAuthority(m_options.dataFolder, error) ||
            !HttpsServer::loadTls(folder, &otherTls, error))
            return false;
        m_otherCa = std::make_unique<HttpsServer>();
        m_otherCa->setHandler([](const HttpRequest &, const HttpResponder &responder) {
            HttpResponse page;
            page.headers.append(
                {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/html; charset=utf-8")});
            page.body = "<!DOCTYPE html><html><head><title>other authority</title></head>"
                        "<body><p id=\"reached\">This page's certificate comes from another authority.</p>"
                        "</body></html>";
            responder.respond(page);
        });
        if (m_otherCa->listenOnLoopback(otherTls, 0, error) == 0)
            return false;
    }
    // The address the server announces, as its identity provider's issuer.
    m_identity->setOrigin(QStringLiteral("https://localhost:%1").arg(m_port));
    return m_port != 0;
}

bool DemoServer::rebuildDatabase(QString *error)
{
    return prepareDatabase(true, error);
}

bool DemoServer::prepareDatabase(bool rebuild, QString *error)
{
    const QString file = QDir(m_options.dataFolder).filePath(QStringLiteral("demo.sqlite"));
    const QByteArray expected = fingerprint();
    if (!m_database.open(file, error))
        return false;
    // A database from another build of the seed files or tables is made again from scratch.
    const bool hasMeta =
        m_database
            .scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'meta'"))
            .isValid();
    if (!rebuild && hasMeta &&
        m_database.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'fingerprint'")).toByteArray() ==
            expected)
        return true;

    m_database.close();
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
    // Seeding parses every seed file and inserts row by row; the copy of what it made last time
    // takes a fraction of that. Tests rebuild before nearly every test function.
    if (!m_seededCopy.isEmpty() && m_seededFingerprint == expected && QFile::copy(m_seededCopy, file))
        return m_database.open(file, error);
    if (!m_database.open(file, error))
        return false;
    m_database.transaction();
    bool ok = bool(
        m_database.run(QStringLiteral("CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT)"), {}, error));
    for (const auto &area : m_areas) {
        for (const QString &statement : area->schema()) {
            if (ok)
                ok = bool(m_database.run(statement, {}, error));
        }
    }
    // Every area's dates count from the same day.
    const QDate seedDay = SeedDates::today();
    for (const auto &area : m_areas) {
        if (!ok)
            break;
        const QByteArray bytes = seedFile(area->name());
        QJsonObject seed;
        if (!bytes.isEmpty()) {
            QJsonParseError parseError;
            const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
            if (!document.isObject()) {
                *error = QStringLiteral("seed/%1.json: %2").arg(area->name(), parseError.errorString());
                ok = false;
                break;
            }
            seed = scaledSeed(area->name(), SeedDates::resolved(document.object(), seedDay),
                              m_options.seedScale);
        }
        QString reason;
        ok = area->seed(m_database, seed, &reason);
        if (!ok)
            *error = QStringLiteral("seed/%1.json: %2").arg(area->name(), reason);
    }
    if (ok)
        ok = bool(m_database.run(QStringLiteral("INSERT INTO meta (key, value) VALUES ('fingerprint', ?)"),
                                 {QString::fromLatin1(expected)}, error));
    if (!ok) {
        m_database.rollback();
        return false;
    }
    if (!m_database.commit())
        return false;
    // Without a copy the next rebuild seeds again, as this one did.
    const QString copy = file + QLatin1String(".seeded");
    QFile::remove(copy);
    m_seededCopy.clear();
    m_database.finishIdleStatements();
    if (m_database.run(QStringLiteral("VACUUM INTO ?"), {copy})) {
        m_seededCopy = copy;
        m_seededFingerprint = expected;
    }
    return true;
}
