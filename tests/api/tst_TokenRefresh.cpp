#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/RequestInterceptorService.h"
#include "api/ServiceCalls.h"
#include "api/TokenManager.h"
#include "auth/PushQuery.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QTemporaryDir>

#include <QtTest>

namespace {

struct Pong {
    int n = 0;
    static constexpr auto jsonFields() { return std::tuple{JSONField("n", &Pong::n)}; }
};

// A validated call to the test server's API path.
struct PingRoute : URLRequestConvertible {
    QUrl url;
    Result<URLRequest, AnyError> asURLRequest() const override
    {
        URLRequest request(url);
        request.httpMethod = QStringLiteral("GET");
        return Result<URLRequest, AnyError>::success(request);
    }
    bool applyValidation() const { return true; }
};

struct Answer {
    int calls = 0;
    bool success = false;
    ServiceError::Kind kind = ServiceError::Kind::serverError;
    std::optional<int> status;
};

} // namespace

class TestTokenRefresh : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    TestHttpsServer m_server;
    MemorySecureStore m_secrets;
    // The token the server accepts; empty accepts none.
    QString m_validToken;
    // What the refresh route does.
    QString m_refreshMode = QStringLiteral("ok");
    // Refresh requests that reached the server (the network stack resends a request whose connection
    // closed before any answer) and refreshes the client started.
    int m_refreshes = 0;
    int m_refreshesStarted = 0;
    int m_issued = 0;
    int m_apiStatus = 200;
    // Refusals are held until no request has arrived for a quiet moment, so that a whole wave of
    // requests is refused together.
    bool m_holdRefusals = false;
    // Run once the refresh request has been answered, before its reply reaches the client.
    std::function<void()> m_onRefresh;
    QList<Responder> m_held;
    QTimer m_quiet;

    QList<Answer> callAll(int count)
    {
        QList<Answer> answers(count);
        PingRoute route;
        route.url = QUrl(m_server.baseUrl() + QStringLiteral("/api/mobile/ping"));
        for (int i = 0; i < count; ++i) {
            Service::urlResult<Pong>(
                route, false, [&answers, i](Result<Pong, ServiceError> result, std::optional<int> status) {
                    Answer &answer = answers[i];
                    ++answer.calls;
                    answer.success = result.isSuccess();
                    if (result.isFailure())
                        answer.kind = result.error().kind();
                    answer.status = status;
                });
        }
        const bool done = waitUntil(
            [&] {
                return std::all_of(answers.cbegin(), answers.cend(),
                                   [](const Answer &a) { return a.calls > 0; });
            },
            20000);
        if (!done || !waitUntilRequestsEnd())
            qWarning("not every call was answered");
        return answers;
    }

    void signIn(const QString &token)
    {
        User user;
        user.firstName = QStringLiteral("Ada");
        user.lastName = QStringLiteral("Lovelace");
        user.email = QStringLiteral("ada@example.com");
        user.token = token;
        Auth::setUser(user);
    }

    void handle(const RecordedRequest &request, const Responder &responder)
    {
        if (request.path() == "/api/mobile/refresh-token") {
            ++m_refreshes;
            if (m_refreshMode == QLatin1String("ok")) {
                m_validToken = QStringLiteral("fresh-%1").arg(++m_issued);
                responder.respond(
                    TestResponse::json(200, QStringLiteral(R"({"success":true,"result":{"token":"%1"}})")
                                                .arg(m_validToken)
                                                .toUtf8()));
            } else if (m_refreshMode == QLatin1String("rotate")) {
                // Issues a new token that the API then refuses all the same.
                responder.respond(TestResponse::json(
                    200, QStringLiteral(R"({"success":true,"result":{"token":"never-%1"}})")
                             .arg(++m_issued)
                             .toUtf8()));
            } else if (m_refreshMode == QLatin1String("drop")) {
                responder.drop();
            } else if (m_refreshMode == QLatin1String("stall")) {
                // never answered
            } else if (m_refreshMode == QLatin1String("500")) {
                responder.respond(TestResponse::empty(500));
            } else if (m_refreshMode == QLatin1String("html")) {
                responder.respond(TestResponse::text(200, "<html>maintenance</html>", "text/html"));
            } else if (m_refreshMode == QLatin1String("401")) {
                responder.respond(
                    TestResponse::json(401, R"({"success":false,"message":"Unauthenticated."})"));
            } else if (m_refreshMode == QLatin1String("no token")) {
                responder.respond(TestResponse::json(200, R"({"success":false,"message":"Session ended"})"));
            }
            if (m_onRefresh)
                std::exchange(m_onRefresh, {})();
            return;
        }
        if (m_apiStatus != 200) {
            responder.respond(TestResponse::json(m_apiStatus, R"({"success":false})"));
            return;
        }
        const QByteArray authorization = request.header("Authorization");
        if (!m_validToken.isEmpty() && authorization == "Bearer " + m_validToken.toUtf8()) {
            responder.respond(TestResponse::json(200, R"({"success":true,"data":{"n":1}})"));
            return;
        }
        if (m_holdRefusals) {
            m_held.append(responder);
            m_quiet.start();
            return;
        }
        responder.respond(TestResponse::json(401, R"({"message":"Unauthenticated."})"));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.setHandler(
            [this](const RecordedRequest &r, const Responder &responder) { handle(r, responder); });
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(250);
        connect(&m_quiet, &QTimer::timeout, this, [this] {
            m_holdRefusals = false;
            const QList<Responder> held = std::exchange(m_held, {});
            for (const Responder &responder : held)
                responder.respond(TestResponse::json(401, R"({"message":"Unauthenticated."})"));
        });
        SettingsStore::standard().setFolder(m_settings.path());
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        RequestInterceptorService::install(Zv());
        Console::setSink([this](const QString &line) {
            if (line.startsWith(QStringLiteral("🔄 Starting refresh token request")))
                ++m_refreshesStarted;
        });
    }

    void init()
    {
        m_server.clearRequests();
        m_validToken.clear();
        m_refreshMode = QStringLiteral("ok");
        m_refreshes = 0;
        m_refreshesStarted = 0;
        m_apiStatus = 200;
        m_holdRefusals = false;
        m_onRefresh = {};
        TokenManager::shared().setTimeoutInterval(60);
        signIn(QStringLiteral("expired"));
    }

    void fiftyRefusedCallsShareOneRefresh()
    {
        m_holdRefusals = true;
        const QList<Answer> answers = callAll(50);
        for (const Answer &answer : answers) {
            QCOMPARE(answer.calls, 1);
            QVERIFY(answer.success);
            QCOMPARE(answer.status, std::optional<int>(200));
        }
        QCOMPARE(m_refreshes, 1);
        QCOMPARE(Auth::user()->token, std::optional<QString>(QStringLiteral("fresh-1")));
        // Every call reached the server again with the new token.
        int accepted = 0;
        for (const RecordedRequest &request : m_server.requests())
            accepted += request.header("Authorization") == "Bearer fresh-1" ? 1 : 0;
        QCOMPARE(accepted, 50);
    }

    void aRefusalAfterARefreshStartsAnother()
    {
        QVERIFY(callAll(1).constFirst().success);
        m_validToken = QStringLiteral("rotated-by-server");
        QVERIFY(callAll(1).constFirst().success);
        QCOMPARE(m_refreshes, 2);
    }

    void refreshOutcomes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("userKept");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");

        const int server = int(ServiceError::Kind::serverError);
        const int offline = int(ServiceError::Kind::noInternetConnection);
        QTest::newRow("transport error keeps the learner") << "drop" << true << offline << 0;
        QTest::newRow("time-out keeps the learner") << "stall" << true << offline << 0;
        QTest::newRow("5xx keeps the learner") << "500" << true << server << 500;
        QTest::newRow("2xx that is not JSON keeps the learner") << "html" << true << server << 200;
        QTest::newRow("4xx signs out") << "401" << false << server << 401;
        QTest::newRow("2xx without a token signs out") << "no token" << false << server << 401;
    }

    void refreshOutcomes()
    {
        QFETCH(QString, mode);
        QFETCH(bool, userKept);
        QFETCH(int, kind);
        QFETCH(int, status);

        m_refreshMode = mode;
        TokenManager::shared().setTimeoutInterval(0.5);
        m_holdRefusals = true;
        const QList<Answer> answers = callAll(5);
        for (const Answer &answer : answers) {
            QCOMPARE(answer.calls, 1);
            QVERIFY(!answer.success);
            QCOMPARE(int(answer.kind), kind);
            QCOMPARE(answer.status, std::optional<int>(status));
        }
        QCOMPARE(m_refreshesStarted, 1);
        QCOMPARE(Auth::user().has_value(), userKept);
        if (userKept)
            QCOMPARE(Auth::user()->token, std::optional<QString>(QStringLiteral("expired")));
    }

    // A refresh outlived by its session (the learner signed out, or in again) touches neither the
    // session now in force nor, for a signed-out learner, says 401: that would raise the signed-out alert.
    void aSessionThatChangesDuringTheRefreshIsLeftAlone_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("signInAgain");
        QTest::newRow("sign-in while the refresh is refused") << "401" << true;
        QTest::newRow("sign-in while the refresh issues a token") << "ok" << true;
        QTest::newRow("sign-out while the refresh is refused") << "401" << false;
        QTest::newRow("sign-out while the refresh issues a token") << "ok" << false;
    }

    void aSessionThatChangesDuringTheRefreshIsLeftAlone()
    {
        QFETCH(QString, mode);
        QFETCH(bool, signInAgain);
        m_refreshMode = mode;
        m_onRefresh = [this, signInAgain] {
            if (signInAgain) {
                m_validToken = QStringLiteral("second");
                signIn(m_validToken);
            } else {
                Auth::setUser(std::nullopt);
            }
        };

        const Answer answer = callAll(1).constFirst();

        QCOMPARE(m_refreshesStarted, 1);
        if (signInAgain) {
            // The waiting request goes again, as the new session's.
            QVERIFY(answer.success);
            QCOMPARE(Auth::user()->token, std::optional<QString>(QStringLiteral("second")));
            QCOMPARE(m_server.requests().constLast().header("Authorization"), QByteArray("Bearer second"));
        } else {
            QVERIFY(!answer.success);
            QCOMPARE(answer.kind, ServiceError::Kind::noInternetConnection);
            QCOMPARE(answer.status, std::optional<int>(0));
            QCOMPARE(Auth::user(), std::nullopt);
        }
    }

    // A 401 that arrives once the learner has signed out ends the request without a refresh.
    void aRefusalAfterSignOutIsNotRefreshed()
    {
        m_holdRefusals = true;
        QTimer::singleShot(0, this, [] { Auth::setUser(std::nullopt); });
        const Answer answer = callAll(1).constFirst();
        QVERIFY(!answer.success);
        QCOMPARE(answer.status, std::optional<int>(0));
        QCOMPARE(m_refreshes, 0);
    }

    void aServerThatRefusesEveryTokenEndsIn401AfterThreeRefreshes()
    {
        m_refreshMode = QStringLiteral("rotate");
        const QList<Answer> answers = callAll(1);
        QCOMPARE(answers.constFirst().status, std::optional<int>(401));
        QCOMPARE(m_refreshes, 3);
        int pings = 0;
        for (const RecordedRequest &request : m_server.requests())
            pings += request.path() == "/api/mobile/ping" ? 1 : 0;
        QCOMPARE(pings, 4);
    }

    void otherRefusalsAreNeitherRefreshedNorRetried_data()
    {
        QTest::addColumn<int>("apiStatus");
        QTest::newRow("403") << 403;
        QTest::newRow("404") << 404;
    }

    void otherRefusalsAreNeitherRefreshedNorRetried()
    {
        QFETCH(int, apiStatus);
        m_apiStatus = apiStatus;
        const QList<Answer> answers = callAll(1);
        QCOMPARE(answers.constFirst().status, std::optional<int>(apiStatus));
        QCOMPARE(m_refreshes, 0);
        QCOMPARE(m_server.requests().size(), 1);
    }

    void theBearerTokenGoesOnlyToTheApiHost_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("carriesToken");
        const QString port = QString::number(m_server.port());
        QTest::newRow("API host and port") << "https://127.0.0.1:" + port + "/api/mobile/x" << true;
        QTest::newRow("another host") << "https://images.example.com/a.png" << false;
        QTest::newRow("another port") << "https://127.0.0.1:1/api/mobile/x" << false;
        QTest::newRow("plain http") << "http://127.0.0.1:" + port + "/api/mobile/x" << false;
    }

    void theBearerTokenGoesOnlyToTheApiHost()
    {
        QFETCH(QString, url);
        QFETCH(bool, carriesToken);
        RequestInterceptorService interceptor;
        std::optional<URLRequest> adapted;
        interceptor.adapt(URLRequest(QUrl(url)),
                          [&adapted](Result<URLRequest, AnyError> result) { adapted = result.value(); });
        QVERIFY(adapted);
        QCOMPARE(adapted->headers.value(QStringLiteral("Authorization")).has_value(), carriesToken);
        QCOMPARE(adapted->headers.value(QStringLiteral("Accept")).has_value(), carriesToken);
        if (carriesToken)
            QCOMPARE(*adapted->headers.value(QStringLiteral("Authorization")),
                     QStringLiteral("Bearer expired"));
    }

    void thePartnerHandOffKeepsItsOwnToken()
    {
        RequestInterceptorService interceptor;
        URLRequest request(
            QUrl(m_server.baseUrl() + QStringLiteral("/brantholm/brantholmapi/api/mobile/validate-token")));
        request.headers.update(QStringLiteral("Authorization"), QStringLiteral("Bearer partner-token"));
        request.keepsAuthorization = true;
        std::optional<URLRequest> adapted;
        interceptor.adapt(request,
                          [&adapted](Result<URLRequest, AnyError> result) { adapted = result.value(); });
        QCOMPARE(adapted->headers.value(QStringLiteral("Authorization")),
                 std::optional<QString>(QStringLiteral("Bearer partner-token")));

        // Its refusal refreshes nothing: the partner token is not the signed-in account's.
        HTTPURLResponse refused;
        refused.statusCode = 401;
        std::optional<RetryResult> decision;
        interceptor.retry(RequestAttempt{request, 0, refused}, AnyError(),
                          [&decision](const RetryResult &result) { decision = result; });
        QVERIFY(decision);
        QCOMPARE(decision->kind, RetryResult::Kind::doNotRetry);
        QVERIFY(!TokenManager::shared().isRefreshing());

        // Only the partner hand-off of the route table is such a request.
        QVERIFY(API::quorvexLogin(PushQuery{}).asURLRequest().value().keepsAuthorization);
        QVERIFY(!API::permissions().asURLRequest().value().keepsAuthorization);
    }

    // Every request reads the stored user for its token; whatever changes the stored user, or the
    // server its session belongs to, is what the next request carries.
    void aChangedStoredUserGoesOnTheNextRequest_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("email");
        QTest::newRow("sign-in as another account") << "sign-in"
                                                    << "second"
                                                    << "grace@example.com";
        QTest::newRow("change in place") << "modify"
                                         << "changed"
                                         << "ada@example.com";
        QTest::newRow("refreshed token") << "secret"
                                         << "rotated"
                                         << "ada@example.com";
        QTest::newRow("sign-out") << "sign-out"
                                  << ""
                                  << "";
        QTest::newRow("record written over, not decodable") << "undecodable"
                                                            << ""
                                                            << "";
        QTest::newRow("record written over by hand") << "by hand"
                                                     << "first"
                                                     << "hopper@example.com";
        QTest::newRow("another settings file") << "folder"
                                               << ""
                                               << "";
        QTest::newRow("session moved to another server") << "server"
                                                         << ""
                                                         << "ada@example.com";
    }

    void aChangedStoredUserGoesOnTheNextRequest()
    {
        QFETCH(QString, change);
        QFETCH(QString, token);
        QFETCH(QString, email);

        const QUrl url(m_server.baseUrl() + QStringLiteral("/api/mobile/x"));
        const auto sentAuthorization = [&url] {
            RequestInterceptorService interceptor;
            std::optional<QString> authorization;
            interceptor.adapt(URLRequest(url), [&authorization](Result<URLRequest, AnyError> result) {
                authorization = result.value().headers.value(QStringLiteral("Authorization"));
            });
            return authorization;
        };
        signIn(QStringLiteral("first"));
        Auth::setSessionServer(std::nullopt);
        QCOMPARE(sentAuthorization(), std::optional<QString>(QStringLiteral("Bearer first")));
        QCOMPARE(Auth::user()->email, QStringLiteral("ada@example.com"));

        QTemporaryDir otherFolder;
        const auto restoreFolder =
            qScopeGuard([this] { SettingsStore::standard().setFolder(m_settings.path()); });
        if (change == QLatin1String("sign-in")) {
            User other;
            other.firstName = QStringLiteral("Grace");
            other.email = QStringLiteral("grace@example.com");
            other.token = QStringLiteral("second");
            Auth::setUser(other);
        } else if (change == QLatin1String("modify")) {
            Auth::modifyUser([](User &user) { user.token = QStringLiteral("changed"); });
        } else if (change == QLatin1String("secret")) {
            m_secrets.setValue(SecureStore::bearerTokenAccount(), QStringLiteral("rotated"));
        } else if (change == QLatin1String("sign-out")) {
            Auth::setUser(std::nullopt);
        } else if (change == QLatin1String("undecodable")) {
            SettingsStore::standard().setValue(Auth::userKey(), QByteArray("{\"email\": 7"));
        } else if (change == QLatin1String("by hand")) {
            SettingsStore::standard().setValue(
                Auth::userKey(),
                QByteArray(R"({"firstName":"Grace","lastName":"Hopper","email":"hopper@example.com"})"));
        } else if (change == QLatin1String("folder")) {
            SettingsStore::standard().setFolder(otherFolder.path());
        } else if (change == QLatin1String("server")) {
            Auth::setSessionServer(QStringLiteral("elsewhere.example.com:8443"));
        }

        QCOMPARE(sentAuthorization(),
                 token.isEmpty() ? std::nullopt : std::optional<QString>(QStringLiteral("Bearer ") + token));
        QCOMPARE(Auth::user() ? Auth::user()->email : QString(), email);
    }

    void withoutAStoredUserNothingIsAdded()
    {
        Auth::setUser(std::nullopt);
        RequestInterceptorService interceptor;
        std::optional<URLRequest> adapted;
        interceptor.adapt(URLRequest(QUrl(m_server.baseUrl() + QStringLiteral("/api/mobile/x"))),
                          [&adapted](Result<URLRequest, AnyError> result) { adapted = result.value(); });
        QVERIFY(adapted->headers.isEmpty());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestTokenRefresh)
#include "tst_TokenRefresh.moc"
