#pragma once

#include "server/kit/Exchange.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <optional>

// The route table of the demo server. A route has a name (the client's name for the call, so tests
// and faults can refer to it), a method and a path pattern with "{name}" placeholders, one segment
// each. Every path may also carry the platform prefix "/brantholm/brantholmapi"; paths outside
// "/api/mobile" (such as "/api/tags/{tag}/landing-events" or "/storage/…") are routes like any other.
class Router {
public:
    using Handler = std::function<ServerReply(const ServerRequest &request)>;

    enum class Access {
        // Anyone may call it.
        open,
        // It needs a valid bearer token; the handler sees the signed-in user.
        signedIn,
    };

    struct Route {
        QString name;
        QByteArray method;
        QString pattern;
        Access access = Access::signedIn;
        Handler handler;
        // The handler only reads the tables (through the shared Database, which gives each thread a
        // connection of its own) and locks whatever else it shares: it may run on a worker thread.
        bool onWorkers = false;
        // The reply the route kept for this request, if it has one, found without reading the
        // tables: it goes out without the handler. Asked once the request is admitted (it names its
        // signed-in user), on the thread the handler would run on.
        std::function<std::optional<ServerReply>(const ServerRequest &request)> kept;
        // Work the handler needs that takes long and only reads the tables (a password checked
        // against its stored hash): it runs on a worker thread, so that the server's thread goes on
        // serving the other connections meanwhile, and the handler then runs on the server's thread
        // with its outcome in `request.prepared`. Without workers it runs in place, just before.
        std::function<std::any(const ServerRequest &request)> prepare;
    };

    // Who a bearer token belongs to; nothing for an unknown, expired or ended token.
    struct Identity {
        qint64 userId = 0;
        qint64 sessionId = 0;
    };
    using Authenticator = std::function<std::optional<Identity>(const QByteArray &token)>;

    // The mobile API's paths start with this.
    static QString mobile(const QString &path) { return QStringLiteral("/api/mobile") + path; }

    void add(Route route);
    void setAuthenticator(Authenticator authenticator) { m_authenticator = std::move(authenticator); }

    // A signed-in route that answers 403 to a learner whose granted permissions lack `permission`;
    // `applies`, when given, says which of its requests it guards. Routes are named, so a gate may be
    // set before or after its route is added.
    struct Gate {
        QString permission;
        std::function<bool(const ServerRequest &request)> applies;
    };
    using PermissionCheck = std::function<bool(qint64 userId, const QString &permission)>;
    void gate(const QString &routeName, Gate gate) { m_gates.insert(routeName, std::move(gate)); }
    void setPermissionCheck(PermissionCheck check) { m_permissionCheck = std::move(check); }

    struct Match {
        const Route *route = nullptr;
        QHash<QString, QString> parameters;
        // The path is known, but not with this method.
        bool wrongMethod = false;
    };
    Match match(const QByteArray &method, const QStringList &segments) const;

    // Names the request after its route and fills its path parameters; answers 404 or 405 itself
    // when no route takes it.
    Match resolve(ServerRequest &request) const;
    // Checks access and runs the handler.
    ServerReply dispatch(const Match &match, ServerRequest &request) const;
    // The refusal when no route takes the request or it may not call it; nothing when the handler
    // may run (the request then names its signed-in user).
    std::optional<ServerReply> admit(const Match &match, ServerRequest &request) const;

    const QList<Route> &routes() const { return m_routes; }

    // The decoded segments of an encoded path, without the platform prefix.
    static QStringList segmentsOf(const QString &encodedPath);

private:
    // A route's pattern cut into segments once, when the route is added.
    struct Pattern {
        QStringList segments;
        // The placeholder's name for a placeholder segment; a null string for a literal one.
        QStringList names;
        int placeholders = 0;
    };

    QList<Route> m_routes;
    QList<Pattern> m_patterns;
    // The routes' indexes by how many segments their patterns have, in the order they were added.
    QHash<qsizetype, QList<qsizetype>> m_bySegmentCount;
    Authenticator m_authenticator;
    QHash<QString, Gate> m_gates;
    PermissionCheck m_permissionCheck;
};
