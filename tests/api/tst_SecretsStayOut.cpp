#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/RequestInterceptorService.h"
#include "api/ServiceCalls.h"
#include "auth/Credential.h"
#include "auth/UserLogout.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString password = QStringLiteral("Pa55-word!secret");
const QString loginToken = QStringLiteral("login-token-1f3a9c");
const QString refreshedTokenSecret = QStringLiteral("refreshed-token-8e2d47");

QStringList capturedMessages;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages.append(message);
}

} // namespace

// A whole session with the most verbose logging on: sign in, calls, an expired token refreshed, sign
// out. Nothing it prints and no file it leaves in its home holds a token or the password.
class TestSecretsStayOut : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings{QDir::homePath() + QStringLiteral("/secrets-test-XXXXXX")};
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    QString m_validToken;
    QStringList m_console;

    template <class T>
    std::optional<Result<T, ServiceError>> call(const API &route, ReplyKind kind = ReplyKind::payload)
    {
        std::optional<Result<T, ServiceError>> outcome;
        Service::urlResult<T>(
            route, true,
            [&outcome](Result<T, ServiceError> result, std::optional<int>) { outcome = std::move(result); },
            kind);
        if (!waitUntil([&] { return outcome.has_value(); }, 10000))
            qWarning("no answer");
        return outcome;
    }

    void handle(const RecordedRequest &request, const Responder &responder)
    {
        const QByteArray path = request.path();
        if (path == "/api/mobile/login") {
            const bool knownPassword = request.body.contains(QUrl::toPercentEncoding(password));
            m_validToken = loginToken;
            responder.respond(knownPassword
                                  ? TestResponse::json(200, QStringLiteral(R"({"success":true,"data":{
                "first_name":"Tomás","last_name":"Ortega","email":"tomas.ortega@example.com","token":"%1"}})")
                                                                .arg(loginToken)
                                                                .toUtf8())
                                  : TestResponse::json(200, R"({"message":"Invalid email or password"})"));
            return;
        }
        if (path == "/api/mobile/refresh-token") {
            m_validToken = refreshedTokenSecret;
            responder.respond(
                TestResponse::json(200, QStringLiteral(R"({"success":true,"result":{"token":"%1"}})")
                                            .arg(refreshedTokenSecret)
                                            .toUtf8()));
            return;
        }
        if (request.header("Authorization") != "Bearer " + m_validToken.toUtf8()) {
            responder.respond(TestResponse::json(401, R"({"message":"Unauthenticated."})"));
            return;
        }
        if (path == "/api/mobile/logout") {
            m_validToken.clear();
            responder.respond(TestResponse::json(200, R"({"success":true,"message":"Logged out"})"));
            return;
        }
        responder.respond(
            TestResponse::json(200, R"({"success":true,"data":{"granted":["courses","events"]}})"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.setHandler([this](const RecordedRequest &request, const Responder &responder) {
            handle(request, responder);
        });
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        RequestInterceptorService::install(Zv());
        RequestRunner::setLogsBodies(true);
        Console::setSink([this](const QString &line) { m_console.append(line); });
        qInstallMessageHandler(captureMessage);
    }

    void aWholeSessionLeavesNoSecretBehind()
    {
        auto signedIn =
            call<User>(API::login(Credential(QStringLiteral("tomas.ortega@example.com"), password)));
        QVERIFY(signedIn && signedIn->isSuccess());
        Auth::setUser(signedIn->value());
        QCOMPARE(Auth::user()->token, std::optional<QString>(loginToken));

        QVERIFY(call<JSONValue>(API::permissions())->isSuccess());
        // The server lets the token expire; the next call is refused, refreshed and retried.
        m_validToken = QStringLiteral("something-else");
        QVERIFY(call<JSONValue>(API::getLanguageList())->isSuccess());
        QCOMPARE(Auth::user()->token, std::optional<QString>(refreshedTokenSecret));
        QVERIFY(call<JSONValue>(API::permissions())->isSuccess());

        auto loggedOut = call<std::optional<UserLogout>>(API::logout(), ReplyKind::acknowledgement);
        QVERIFY(loggedOut && loggedOut->isSuccess());
        Auth::setUser(std::nullopt);
        SecureStore::shared().removeOwnSecrets();
        QVERIFY(!Auth::user());

        // The requests did carry the secrets: the test would be empty otherwise.
        bool sawToken = false;
        for (const RecordedRequest &request : m_server.requests())
            sawToken = sawToken || request.header("Authorization").contains(refreshedTokenSecret.toUtf8());
        QVERIFY(sawToken);
        QVERIFY(!m_console.isEmpty());

        const QStringList secrets{password, loginToken, refreshedTokenSecret,
                                  QString::fromUtf8(QUrl::toPercentEncoding(password))};
        const QString printed = (m_console + capturedMessages).join(QLatin1Char('\n'));
        for (const QString &secret : secrets)
            QVERIFY2(!printed.contains(secret), qPrintable(QStringLiteral("printed: ") + secret));

        QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int scanned = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            ++scanned;
            for (const QString &secret : secrets)
                QVERIFY2(!content.contains(secret.toUtf8()),
                         qPrintable(file.fileName() + QStringLiteral(": ") + secret));
        }
        QVERIFY(scanned > 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestSecretsStayOut)
#include "tst_SecretsStayOut.moc"
