#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The command line of velmora-demo-server.
struct ServerOptions {
    // 0: a free port, printed on start.
    quint16 port = 0;
    // Certificates and the database; made on first run.
    QString dataFolder;
    // How long a bearer token works, and one replaced by a refresh still does, in milliseconds (the
    // command line takes seconds, or milliseconds for tests that watch tokens expire).
    qint64 tokenLifetimeMs = 3600 * 1000;
    qint64 tokenGraceMs = 60 * 1000;
    // Bounds on a client: a TLS handshake not done in time, handshakes pending at once (the oldest
    // makes room), a connection silent between requests, a request head not complete in time, open
    // connections from one address, a request body not complete in time.
    int handshakeTimeoutMs = 10000;
    int maxPendingHandshakes = 64;
    int idleTimeoutMs = 120000;
    int headTimeoutMs = 10000;
    int bodyTimeoutMs = 30000;
    int maxConnectionsPerPeer = 256;
    // The request log's size as JSON text.
    qint64 requestLogBytes = 4 * 1024 * 1024;
    // The fault-injection and request-log endpoints under "/__test/".
    bool testControl = false;
    // A second listener whose certificate comes from another authority (other-ca/ in the data folder),
    // for clients to show that they refuse it; it serves one page.
    bool otherCaListener = false;
    // Signs the demo identity provider's tokens (HS256) and checks them at sign-in.
    QByteArray identitySecret = defaultIdentitySecret();
    // Rebuild the database from the seed files before starting.
    bool resetData = false;
    // Each paged list's seeded rows this many times over (the home feed's items and the learners'
    // to-dos), for measuring what a page costs as its table grows; 1 is the seed as written.
    int seedScale = 1;
    bool quiet = false;
    // Print the stored form of a password read from standard input, and exit.
    bool hashPassword = false;

    enum class Outcome { run, exitSuccess, exitFailure };
    // Parses the arguments (the first is the program); help and errors are printed here.
    static Outcome parse(const QStringList &arguments, ServerOptions *options);

    static QString defaultDataFolder();
    // A demo value, printed by --help; anyone can mint tokens with it.
    static QByteArray defaultIdentitySecret() { return QByteArrayLiteral("velmora-demo-identity-secret"); }
};
