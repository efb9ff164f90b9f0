#include "server/app/ServerOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

QString ServerOptions::defaultDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base.isEmpty() ? QDir::homePath() : base).filePath(QStringLiteral("velmora-demo-server"));
}

ServerOptions::Outcome ServerOptions::parse(const QStringList &arguments, ServerOptions *options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The demo Brantholm platform server for Velmora: the platform's REST API over HTTPS on "
        "127.0.0.1, from a seeded SQLite database."));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("Port to listen on; 0 (the default) picks a free one. The "
                       "server prints \"velmora-demo-server listening on "
                       "https://localhost:PORT\" once it is ready."),
        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption dataOption(
        QStringLiteral("data"),
        QStringLiteral("Data folder: the local CA (ca.crt), the server certificate and the database, made on "
                       "first run. Default: %1.")
            .arg(defaultDataFolder()),
        QStringLiteral("dir"));
    const QCommandLineOption lifetimeOption(
        QStringLiteral("token-lifetime"),
        QStringLiteral("Seconds a bearer token stays valid; an expired token of a live session can still be "
                       "refreshed. Default: 3600."),
        QStringLiteral("seconds"), QStringLiteral("3600"));
    const QCommandLineOption graceOption(
        QStringLiteral("token-grace"),
        QStringLiteral("Seconds a token replaced by a refresh still works, for calls and for a refresh "
                       "(a client whose refresh reply was lost still holds it). Default: 60."),
        QStringLiteral("seconds"), QStringLiteral("60"));
    // For tests that watch tokens expire or a grace period end, without waiting whole seconds.
    const QCommandLineOption lifetimeMsOption(
        QStringLiteral("token-lifetime-ms"),
        QStringLiteral("Milliseconds a bearer token stays valid; overrides --token-lifetime."),
        QStringLiteral("ms"));
    const QCommandLineOption graceMsOption(
        QStringLiteral("token-grace-ms"),
        QStringLiteral("Milliseconds a token replaced by a refresh still works; overrides --token-grace."),
        QStringLiteral("ms"));
    const QCommandLineOption handshakeOption(
        QStringLiteral("handshake-timeout"),
        QStringLiteral("Milliseconds a connection may take for its TLS handshake. Default: 10000."),
        QStringLiteral("ms"), QStringLiteral("10000"));
    const QCommandLineOption pendingOption(
        QStringLiteral("max-pending-handshakes"),
        QStringLiteral("Connections in their TLS handshake at once; a new one closes the oldest. "
                       "Default: 64."),
        QStringLiteral("count"), QStringLiteral("64"));
    const QCommandLineOption idleOption(
        QStringLiteral("idle-timeout"),
        QStringLiteral("Milliseconds a connection may stay silent between requests. Default: 120000."),
        QStringLiteral("ms"), QStringLiteral("120000"));
    const QCommandLineOption headOption(
        QStringLiteral("head-timeout"),
        QStringLiteral("Milliseconds a request's line and header fields may take to arrive. Default: 10000."),
        QStringLiteral("ms"), QStringLiteral("10000"));
    const QCommandLineOption bodyOption(
        QStringLiteral("body-timeout"),
        QStringLiteral("Milliseconds a request's body may take to arrive after its header fields. "
                       "Default: 30000."),
        QStringLiteral("ms"), QStringLiteral("30000"));
    const QCommandLineOption perPeerOption(
        QStringLiteral("max-connections-per-peer"),
        QStringLiteral("Connections open at once from one address; more are closed at once. Default: 256."),
        QStringLiteral("count"), QStringLiteral("256"));
    const QCommandLineOption logLimitOption(
        QStringLiteral("request-log-limit"),
        QStringLiteral("Bytes of the request log of the test endpoints (as JSON text); the oldest entries "
                       "go first. Default: 4194304."),
        QStringLiteral("bytes"), QStringLiteral("4194304"));
    const QCommandLineOption testControlOption(
        QStringLiteral("test-control"),
        QStringLiteral(
            "Serve the test endpoints under /__test/ (faults, request log, token expiry, reset) to "
            "loopback clients."));
    const QCommandLineOption otherCaOption(
        QStringLiteral("other-ca-listener"),
        QStringLiteral("Also listen on a free loopback port with a certificate of another authority "
                       "(other-ca/ in the data folder), printed on start, to check that clients refuse it."));
    const QCommandLineOption identitySecretOption(
        QStringLiteral("idp-secret"),
        QStringLiteral("Secret that signs the demo identity provider's tokens (HS256) for the Microsoft and "
                       "Google sign-in, and checks them at sign-in. Default: \"%1\" (a demo value: anyone "
                       "who knows it can mint tokens).")
            .arg(QString::fromLatin1(defaultIdentitySecret())),
        QStringLiteral("text"));
    const QCommandLineOption resetOption(QStringLiteral("reset"),
                                         QStringLiteral("Rebuild the database from the seed files."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"),
                                         QStringLiteral("Do not print a line per request."));
    const QCommandLineOption seedScaleOption(
        QStringLiteral("seed-scale"),
        QStringLiteral("Seed the home feed's items, the learners' to-dos, the courses, events, snippets, "
                       "the search's events and a topic's long lists this many times over, for measuring "
                       "pages against the size of their table. Default: 1."),
        QStringLiteral("times"), QStringLiteral("1"));
    const QCommandLineOption hashOption(
        QStringLiteral("hash-password"),
        QStringLiteral("Read a password from standard input, print its stored (PBKDF2) form for a seed file, "
                       "and exit."));
    parser.addOptions({portOption,       dataOption,           lifetimeOption,    graceOption,
                       lifetimeMsOption, graceMsOption,        handshakeOption,   pendingOption,
                       idleOption,       headOption,           bodyOption,        perPeerOption,
                       logLimitOption,   identitySecretOption, testControlOption, resetOption,
                       quietOption,      hashOption,           otherCaOption,     seedScaleOption});
    const QCommandLineOption helpOption = parser.addHelpOption();

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "velmora-demo-server: %s\n", qPrintable(parser.errorText()));
        return Outcome::exitFailure;
    }
    if (parser.isSet(helpOption)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return Outcome::exitSuccess;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "velmora-demo-server: unexpected argument \"%s\"\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return Outcome::exitFailure;
    }

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "velmora-demo-server: invalid port \"%s\"\n",
                     qPrintable(parser.value(portOption)));
        return Outcome::exitFailure;
    }
    const qint64 lifetime = parser.value(lifetimeOption).toLongLong(&ok);
    if (!ok || lifetime < 1 || lifetime > 365LL * 24 * 3600) {
        std::fprintf(stderr, "velmora-demo-server: invalid token lifetime \"%s\"\n",
                     qPrintable(parser.value(lifetimeOption)));
        return Outcome::exitFailure;
    }
    // A whole number within bounds, or a complaint naming the option.
    const auto bounded = [&parser](const QCommandLineOption &option, qint64 low, qint64 high, qint64 *value) {
        bool valid = false;
        const qint64 number = parser.value(option).toLongLong(&valid);
        if (!valid || number < low || number > high) {
            std::fprintf(stderr, "velmora-demo-server: invalid %s \"%s\"\n",
                         qPrintable(option.names().constFirst()), qPrintable(parser.value(option)));
            return false;
        }
        *value = number;
        return true;
    };
    qint64 grace = 0, handshake = 0, pending = 0, idle = 0, head = 0, body = 0, perPeer = 0, logLimit = 0;
    qint64 lifetimeMs = lifetime * 1000;
    if (parser.isSet(lifetimeMsOption) &&
        !bounded(lifetimeMsOption, 1, 365LL * 24 * 3600 * 1000, &lifetimeMs))
        return Outcome::exitFailure;
    if (!bounded(graceOption, 0, 24 * 3600, &grace))
        return Outcome::exitFailure;
    qint64 graceMs = grace * 1000;
    if (parser.isSet(graceMsOption) && !bounded(graceMsOption, 0, 24LL * 3600 * 1000, &graceMs))
        return Outcome::exitFailure;
    if (!bounded(handshakeOption, 1, 600000, &handshake) || !bounded(pendingOption, 1, 100000, &pending) ||
        !bounded(idleOption, 1, 3600000, &idle) || !bounded(headOption, 1, 600000, &head) ||
        !bounded(bodyOption, 1, 3600000, &body) || !bounded(perPeerOption, 1, 100000, &perPeer) ||
        !bounded(logLimitOption, 1024, qint64(1) << 30, &logLimit))
        return Outcome::exitFailure;
    qint64 seedScale = 1;
    if (!bounded(seedScaleOption, 1, 10000, &seedScale))
        return Outcome::exitFailure;
    options->seedScale = int(seedScale);
    options->tokenGraceMs = graceMs;
    options->handshakeTimeoutMs = int(handshake);
    options->maxPendingHandshakes = int(pending);
    options->idleTimeoutMs = int(idle);
    options->headTimeoutMs = int(head);
    options->bodyTimeoutMs = int(body);
    options->maxConnectionsPerPeer = int(perPeer);
    options->requestLogBytes = logLimit;
    if (parser.isSet(identitySecretOption)) {
        const QByteArray secret = parser.value(identitySecretOption).toUtf8();
        if (secret.isEmpty()) {
            std::fputs("velmora-demo-server: the identity secret must not be empty\n", stderr);
            return Outcome::exitFailure;
        }
        options->identitySecret = secret;
    }
    options->port = quint16(port);
    options->tokenLifetimeMs = lifetimeMs;
    options->dataFolder = parser.isSet(dataOption) ? parser.value(dataOption) : defaultDataFolder();
    options->testControl = parser.isSet(testControlOption);
    options->otherCaListener = parser.isSet(otherCaOption);
    options->resetData = parser.isSet(resetOption);
    options->quiet = parser.isSet(quietOption);
    options->hashPassword = parser.isSet(hashOption);
    return Outcome::run;
}
