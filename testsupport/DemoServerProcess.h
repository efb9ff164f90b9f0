#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// A misbehaviour to ask of the demo server for one route (its client name, such as "permissions")
// or for every route ("*"). Mirrors the server's fault record.
struct DemoFault {
    QString route;
    // Only requests with this query item ("type=todo_course" matches "filters[type][0]=todo_course").
    QString query;
    int delayMs = 0;
    std::optional<int> status;
    // "normal", "empty", "malformed", "html" or "custom".
    QString body = QStringLiteral("normal");
    QByteArray customBody;
    QByteArray contentType;
    bool drop = false;
    bool expireToken = false;
    int holdCount = 0;
    int holdQuietMs = 0;
    // How many requests it applies to; -1 until cleared.
    int times = -1;

    static DemoFault delay(const QString &route, int milliseconds);
    static DemoFault forcedStatus(const QString &route, int status);
    static DemoFault brokenBody(const QString &route, const QString &kind);
    static DemoFault droppedConnection(const QString &route);
    static DemoFault expiredToken(const QString &route);
    static DemoFault holdUntilCount(const QString &route, int requests);
    static DemoFault holdUntilQuiet(const QString &route, int milliseconds);

    QJsonObject toJson() const;
};
Q_DECLARE_METATYPE(DemoFault)

// One entry of the server's request log, secrets already replaced by the server.
struct LoggedRequest {
    qint64 sequence = 0;
    QString method;
    QString path;
    QString query;
    QString body;
    QString route;
    QList<QPair<QString, QString>> headers;

    QString header(const QString &name) const;
    bool hasHeader(const QString &name) const;
};

// The real velmora-demo-server as a child process for end-to-end tests: a fresh data folder (with
// the test fixture's certificates when there are any, so no keys are made), a free port and the
// test endpoints; it is stopped when the object goes.
class DemoServerProcess : public QObject {
    Q_OBJECT

public:
    struct Options {
        // How long a token works, in milliseconds.
        qint64 tokenLifetimeMs = 3600 * 1000;
        // How long a token replaced by a refresh still works, in milliseconds; the server's default
        // when unset.
        std::optional<qint64> tokenGraceMs;
        bool testControl = true;
        // A second listener whose certificate comes from an authority nothing trusts.
        bool otherCaListener = false;
        QStringList extraArguments;
        // How long the server may take to seed and listen (a seed many times over takes long).
        int startDeadlineMs = 30000;
    };

    // What clients have cost the server (GET /__test/usage).
    struct Usage {
        qint64 maxBodyBytes = 0;
        // The most body bytes it ever held at once for one request.
        qint64 peakBodyBytes = 0;
        qint64 requestLogBytes = 0;
        qint64 requestLogLimit = 0;
    };

    explicit DemoServerProcess(QObject *parent = nullptr);
    ~DemoServerProcess() override;

    // Starts the server and waits for its "listening" line; false with a reason.
    bool start(QString *error = nullptr);
    bool start(const Options &options, QString *error = nullptr);
    void stop();
    // Starts the stopped server again as it was: the same options, data folder (accounts, codes and
    // sessions kept) and port, so that a client still pointing at it finds it back.
    bool restart(QString *error = nullptr);
    bool isRunning() const;

    quint16 port() const { return m_port; }
    // The listener with the other authority's certificate (Options::otherCaListener); 0 without one.
    quint16 otherCaPort() const { return m_otherCaPort; }
    // The media host: the media files without a token, on a port of their own.
    quint16 mediaHostPort() const { return m_mediaHostPort; }
    // The loopback address itself. Where "localhost" also names ::1, Qt's network stack may leave a
    // request whose connection was dropped twice hanging until its time-out; tests avoid that.
    QString host() const { return QStringLiteral("127.0.0.1"); }
    QString baseUrl() const;
    // The media host's address, as baseUrl() is the API host's.
    QString mediaHostUrl() const;
    // The address the server announces ("https://localhost:PORT"), the base of its identity
    // provider's issuer.
    QString announcedOrigin() const;
    QString dataFolder() const;
    QString caFile() const;

    // Points AppState at the server (host, port, bare paths) and trusts its CA in this process.
    bool useForApp(QString *error = nullptr) const;

    // The test endpoints; each call waits for the server's answer.
    std::optional<int> addFault(const DemoFault &fault, QString *error = nullptr);
    bool clearFaults(QString *error = nullptr);
    int heldReplies();
    QList<LoggedRequest> requests(QString *error = nullptr);
    // The logged requests of one route (its client name, such as "getCourses"), oldest first.
    QList<LoggedRequest> requestsTo(const QString &route);
    // The raw JSON text of the request log, to check that no secret is in it.
    QByteArray requestLogText();
    bool clearRequests(QString *error = nullptr);
    std::optional<Usage> usage(QString *error = nullptr);
    // Expires every live token, or those of one user; returns how many.
    int expireTokens(const QString &email = QString());
    bool reset(QString *error = nullptr);
    // Makes every page after the first of a paged route (its client name, such as "getCourses", or
    // "*") start with the last `rows` rows of the page before; 0 switches it off for that route.
    // A reset switches it off everywhere.
    bool repeatRows(const QString &route, int rows, QString *error = nullptr);
    bool clearRepeatRows(QString *error = nullptr);
    // Which answer the app-information route gives ("none", "optional", "mandatory", …); a reset
    // goes back to "none".
    bool setAppInfoAnswer(const QString &answer, QString *error = nullptr);
    // The e-mail sign-in code the server is waiting for from this address; empty when none.
    QString loginCode(const QString &email);

    struct Reply {
        int status = 0;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        QString errorString;
        QJsonObject json() const;
        // The first header field of this name (any case); empty when there is none.
        QByteArray header(const QByteArray &name) const;
    };
    // A plain HTTPS exchange with the server (its CA trusted for this call only); redirects are not
    // followed.
    Reply send(const QByteArray &method, const QString &path, const QByteArray &body = QByteArray(),
               const QList<QPair<QByteArray, QByteArray>> &headers = {}, int timeoutMs = 15000);
    // Signs in with a form body, as the app does; the bearer token, or empty.
    QString signIn(const QString &email = demoEmail(), const QString &password = demoPassword());
    // Signs in each named demo learner ("ana", "ravi", "lucia", "jonas": the first part of their
    // address) and gives their tokens by that name; one that could not sign in is missing from it.
    QHash<QString, QString> signInLearners(const QStringList &names);

    static QString demoEmail() { return QStringLiteral("ana.lindqvist@fjordline.example"); }
    static QString demoPassword() { return QStringLiteral("velmora-demo"); }
    static QString inactiveEmail() { return QStringLiteral("tomasz.nowak@fjordline.example"); }
    // The server program: VELMORA_DEMO_SERVER, else the one built with the tests.
    static QString program();

private:
    // Runs the server on the data folder in place; port 0 lets it choose one.
    bool launch(quint16 port, QString *error);

    std::unique_ptr<QTemporaryDir> m_folder;
    Options m_options;
    QProcess m_process;
    QNetworkAccessManager m_network;
    quint16 m_port = 0;
    quint16 m_otherCaPort = 0;
    quint16 m_mediaHostPort = 0;
    // The port of the last start, kept across stop() for restart().
    quint16 m_lastPort = 0;
};
