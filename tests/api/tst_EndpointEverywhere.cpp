#include "EventWait.h"
#include "SharedOverride.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ApiEndpoint.h"
#include "api/AppSettings.h"
#include "api/RequestInterceptorService.h"
#include "api/ServiceCalls.h"
#include "api/TokenManager.h"
#include "auth/Credential.h"
#include "auth/PushQuery.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "course/CoursesViewModel.h"
#include "kit/Console.h"
#include "kit/RequestRunner.h"
#include "snippet/AddSnippetQuery.h"
#include "todo/TodoListingViewModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every place that forms a request to the API: the builders, and the callers that build their own
// (the filtered course list and the to-do list), each through its own code.
enum class Builder {
    routeTable,
    urlRequest,
    multipartRequest,
    tokenRefresh,
    interceptor,
    courseFilters,
    todoList
};

const QList<std::pair<const char *, Builder>> builders{
    {"route table", Builder::routeTable},     {"URL request", Builder::urlRequest},
    {"multipart", Builder::multipartRequest}, {"token refresh", Builder::tokenRefresh},
    {"interceptor", Builder::interceptor},    {"filtered courses", Builder::courseFilters},
    {"to-do list", Builder::todoList}};

struct Acknowledgement {
    bool success = false;
    static constexpr auto jsonFields() { return std::tuple{JSONField("success", &Acknowledgement::success)}; }
};

const QString bearer = QStringLiteral("session-token");
const QString partnerToken = QStringLiteral("partner-token");

int authorizationCount(const URLRequest &request)
{
    int count = 0;
    for (const HTTPHeader &header : request.headers)
        count += header.name.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    return count;
}

int authorizationCount(const RecordedRequest &request)
{
    int count = 0;
    for (const auto &field : request.headers)
        count += field.first.compare("authorization", Qt::CaseInsensitive) == 0 ? 1 : 0;
    return count;
}

// The request as the runner sends it: validated requests pass the interceptor.
std::optional<URLRequest> intercepted(const URLRequest &request)
{
    RequestInterceptorService interceptor;
    std::optional<URLRequest> adapted;
    interceptor.adapt(request, [&adapted](Result<URLRequest, AnyError> result) {
        if (result.isSuccess())
            adapted = result.value();
    });
    return adapted;
}

} // namespace

Q_DECLARE_METATYPE(Builder)

// The route table, both hand-built requests, the lists that build their own, the token refresh and the
// interceptor all ask the API endpoint where the API lives and which token goes there: whatever the
// edition and the port, they agree on scheme, host, port and path prefix, carry the session's token
// exactly once and only to the session's server, and the partnerToken hand-off carries the
// partnerToken token instead.
class tst_EndpointEverywhere : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    ApiEndpoint m_endpoint;
    AppSettings m_appSettings{AppType::velmoraRelease, QStringLiteral("127.0.0.1")};
    std::unique_ptr<SharedOverride<ApiEndpoint>> m_endpointOverride;
    std::unique_ptr<SharedOverride<AppSettings>> m_settingsOverride;

    std::optional<int> portFor(bool otherPort) const
    {
        return otherPort ? std::optional<int>(m_server.port()) : std::nullopt;
    }

    // Builds the request of one builder for the endpoint as it is; for the refresh, absent when it is
    // not sent.
    std::optional<URLRequest> build(Builder builder) const
    {
        const QString path = QStringLiteral("/todo");
        switch (builder) {
        case Builder::routeTable:
            return intercepted(API::permissions().asURLRequest().value());
        case Builder::urlRequest:
            return intercepted(
                *Service::makeURLRequest(path, {{QStringLiteral("page"), QStringLiteral("1")}}));
        case Builder::multipartRequest:
            return intercepted(*Service::makeFormURLRequest(path, AddSnippetQuery{}));
        case Builder::tokenRefresh: {
            TokenManager manager(HTTPClient::shared());
            const Result<URLRequest, AnyError> request = manager.refreshRequest();
            return request.isSuccess() ? std::optional<URLRequest>(request.value()) : std::nullopt;
        }
        case Builder::interceptor:
            return intercepted(URLRequest(*m_endpoint.routeURL(path)));
        case Builder::courseFilters:
            return intercepted(*CoursesViewModel(CourseStatus::all).filteredRequest(1));
        case Builder::todoList:
            return intercepted(*TodoListingViewModel(ToDoTypes::all).listRequest(1));
        }
        return std::nullopt;
    }

    static std::optional<QString> refreshedToken(const URLRequest &request)
    {
        if (!request.httpBody)
            return std::nullopt;
        const QJsonValue token = QJsonDocument::fromJson(*request.httpBody).object().value("token");
        return token.isString() ? std::optional<QString>(token.toString()) : std::nullopt;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.setResponder([](const RecordedRequest &request) {
            if (request.path().endsWith("/refresh-token"))
                return TestResponse::json(200, R"({"success":true,"result":{"token":"session-token"}})");
            return TestResponse::json(200, R"({"success":true})");
        });
        m_endpointOverride = std::make_unique<SharedOverride<ApiEndpoint>>(m_endpoint);
        m_settingsOverride = std::make_unique<SharedOverride<AppSettings>>(m_appSettings);
        RequestInterceptorService::install(Zv());
    }

    void cleanupTestCase()
    {
        m_settingsOverride.reset();
        m_endpointOverride.reset();
        SecureStore::setShared(nullptr);
    }

    void init()
    {
        m_server.clearRequests();
        User user;
        user.email = QStringLiteral("ada@example.com");
        user.token = bearer;
        Auth::setUser(user);
        m_appSettings.setToken(partnerToken);
    }

    void everyBuilderFollowsTheEndpoint_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<bool>("otherPort");
        for (const auto &[name, builder] : builders) {
            for (const bool standalone : {true, false}) {
                for (const bool otherPort : {false, true}) {
                    QTest::addRow("%s, %s, %s", name, standalone ? "standalone" : "edition",
                                  otherPort ? "another port" : "default port")
                        << builder << standalone << otherPort;
                }
            }
        }
    }

    void everyBuilderFollowsTheEndpoint()
    {
        QFETCH(Builder, builder);
        QFETCH(bool, standalone);
        QFETCH(bool, otherPort);
        m_endpoint.setStandalone(standalone);
        m_endpoint.moveTo(QStringLiteral("127.0.0.1"), portFor(otherPort));
        m_endpoint.adoptAsSessionServer();

        const std::optional<URLRequest> request = build(builder);
        QVERIFY(request && request->url);
        const QUrl url = *request->url;
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(url.port(-1), otherPort ? int(m_server.port()) : -1);
        const QString prefix = standalone ? QStringLiteral("/api/mobile/")
                                          : QStringLiteral("/brantholm/brantholmapi/api/mobile/");
        QVERIFY2(url.path().startsWith(prefix), qPrintable(url.path()));
        if (builder == Builder::tokenRefresh) {
            // The refresh carries the token in its body, never as a header.
            QCOMPARE(authorizationCount(*request), 0);
            QCOMPARE(refreshedToken(*request), std::optional<QString>(bearer));
        } else {
            QCOMPARE(authorizationCount(*request), 1);
            QCOMPARE(request->headers.value(QStringLiteral("Authorization")),
                     std::optional<QString>(QStringLiteral("Bearer ") + bearer));
        }
        if (!otherPort)
            return;

        // On the other port a server listens: the request goes there as built, with one Authorization.
        if (builder == Builder::tokenRefresh) {
            std::optional<TokenManager::Outcome::Kind> outcome;
            TokenManager manager(HTTPClient::shared());
            manager.refreshToken([&outcome](const TokenManager::Outcome &o) { outcome = o.kind; });
            QVERIFY(waitUntil([&] { return outcome.has_value(); }, 15000));
            QCOMPARE(*outcome, TokenManager::Outcome::Kind::refreshed);
        } else {
            bool answered = false;
            auto done = [&answered](Result<Acknowledgement, ServiceError>, std::optional<int>) {
                answered = true;
            };
            if (builder == Builder::routeTable)
                Service::urlResult<Acknowledgement>(API::permissions(), false, done,
                                                    ReplyKind::acknowledgement);
            else
                Service::urlResultWithQueriesAsArray<Acknowledgement>(*build(builder), false, done);
            QVERIFY(waitUntil([&] { return answered; }, 15000));
        }
        QCOMPARE(m_server.requests().size(), 1);
        const RecordedRequest &arrived = m_server.requests().first();
        QVERIFY2(arrived.path().startsWith(prefix.toUtf8()), arrived.path().constData());
        QCOMPARE(authorizationCount(arrived), builder == Builder::tokenRefresh ? 0 : 1);
    }

    // Routes with a fixed path keep it whatever the edition.
    void fixedPathsKeepTheirForm_data()
    {
        QTest::addColumn<bool>("standalone");
        QTest::newRow("standalone") << true;
        QTest::newRow("edition") << false;
    }

    void fixedPathsKeepTheirForm()
    {
        QFETCH(bool, standalone);
        m_endpoint.setStandalone(standalone);
        m_endpoint.moveTo(QStringLiteral("127.0.0.1"), m_server.port());
        QCOMPARE(API::login(Credential()).asURLRequest().value().url->path(),
                 QStringLiteral("/api/mobile/login"));
        QCOMPARE(API::quorvexLogin(PushQuery{}).asURLRequest().value().url->path(),
                 QStringLiteral("/brantholm/brantholmapi/api/mobile/validate-token"));
    }

    void theHandOffCarriesThePartnerTokenOnly_data()
    {
        QTest::addColumn<bool>("sessionServer");
        QTest::newRow("at the session's server") << true;
        QTest::newRow("at another server") << false;
    }

    void theHandOffCarriesThePartnerTokenOnly()
    {
        QFETCH(bool, sessionServer);
        m_endpoint.setStandalone(false);
        m_endpoint.moveTo(QStringLiteral("127.0.0.1"), m_server.port());
        Auth::setSessionServer(sessionServer ? m_endpoint.authority() : QStringLiteral("127.0.0.1:1"));

        const std::optional<URLRequest> request =
            intercepted(API::quorvexLogin(PushQuery{}).asURLRequest().value());
        QVERIFY(request);
        QCOMPARE(authorizationCount(*request), 1);
        QCOMPARE(request->headers.value(QStringLiteral("Authorization")),
                 std::optional<QString>(QStringLiteral("Bearer ") + partnerToken));

        bool answered = false;
        Service::urlResult<Acknowledgement>(
            API::quorvexLogin(PushQuery{}), false,
            [&answered](Result<Acknowledgement, ServiceError>, std::optional<int>) { answered = true; },
            ReplyKind::acknowledgement);
        QVERIFY(waitUntil([&] { return answered; }, 15000));
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(authorizationCount(m_server.requests().first()), 1);
        QCOMPARE(m_server.requests().first().header("Authorization"), "Bearer " + partnerToken.toUtf8());
    }

    // One call made again and again while what it is made from changes between calls: each goes out
    // to the endpoint as it is then, with the token in force then, and the same call under the same
    // parts is the same request, byte for byte.
    void aRepeatedCallFollowsEveryChange()
    {
        m_endpoint.setStandalone(true);
        m_endpoint.moveTo(QStringLiteral("127.0.0.1"), m_server.port());
        m_endpoint.adoptAsSessionServer();
        const auto call = [] {
            bool answered = false;
            Service::urlResult<Acknowledgement>(
                API::permissions(), false,
                [&answered](Result<Acknowledgement, ServiceError>, std::optional<int>) { answered = true; },
                ReplyKind::acknowledgement);
            return waitUntil([&] { return answered; }, 15000);
        };
        const auto signInWith = [](const QString &token) {
            User user;
            user.email = QStringLiteral("ada@example.com");
            user.token = token;
            Auth::setUser(user);
        };
        const QByteArray standalonePath = "/api/mobile/user-profile/permissions";
        const QByteArray editionPath = "/brantholm/brantholmapi/api/mobile/user-profile/permissions";
        struct Expected {
            QByteArray path;
            QByteArray authorization;
        };
        QList<Expected> expected;

        QVERIFY(call());
        QVERIFY(call());
        expected << Expected{standalonePath, "Bearer " + bearer.toUtf8()}
                 << Expected{standalonePath, "Bearer " + bearer.toUtf8()};
        signInWith(QStringLiteral("renewed-token"));
        QVERIFY(call());
        expected << Expected{standalonePath, "Bearer renewed-token"};
        m_endpoint.setStandalone(false);
        QVERIFY(call());
        expected << Expected{editionPath, "Bearer renewed-token"};
        m_endpoint.setStandalone(true);
        QVERIFY(call());
        expected << Expected{standalonePath, "Bearer renewed-token"};
        // Another account's server: no token goes.
        Auth::setSessionServer(QStringLiteral("127.0.0.1:1"));
        QVERIFY(call());
        expected << Expected{standalonePath, QByteArray()};
        m_endpoint.adoptAsSessionServer();
        QVERIFY(call());
        expected << Expected{standalonePath, "Bearer renewed-token"};
        Auth::setUser(std::nullopt);
        QVERIFY(call());
        expected << Expected{standalonePath, QByteArray()};
        signInWith(bearer);
        m_endpoint.adoptAsSessionServer();
        QVERIFY(call());
        expected << Expected{standalonePath, "Bearer " + bearer.toUtf8()};

        const QList<RecordedRequest> arrived = m_server.requests();
        QCOMPARE(arrived.size(), expected.size());
        for (qsizetype i = 0; i < arrived.size(); ++i) {
            QCOMPARE(arrived.at(i).path(), expected.at(i).path);
            QCOMPARE(authorizationCount(arrived.at(i)), expected.at(i).authorization.isEmpty() ? 0 : 1);
            QCOMPARE(arrived.at(i).header("Authorization"), expected.at(i).authorization);
        }
        QCOMPARE(arrived.at(1).headers, arrived.at(0).headers);
        QCOMPARE(arrived.last().headers, arrived.at(0).headers);

        // Moved to another host, the call is formed for it.
        m_endpoint.moveTo(QStringLiteral("localhost"), m_server.port());
        m_endpoint.adoptAsSessionServer();
        QCOMPARE(API::permissions().asURLRequest().value().url->host(), QStringLiteral("localhost"));
        m_endpoint.moveTo(QStringLiteral("127.0.0.1"), m_server.port());
        QCOMPARE(API::permissions().asURLRequest().value().url->host(), QStringLiteral("127.0.0.1"));
    }

    // An endpoint moved away from the session's server (another account's, or --host/--port naming
    // another) gets no token from any builder, and the refresh is not sent at all.
    void noBuilderGivesTheTokenToAnotherServer_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QString>("sessionServer");
        for (const auto &[name, builder] : builders) {
            QTest::addRow("%s, another port", name) << builder << QStringLiteral("127.0.0.1:1");
            QTest::addRow("%s, another host", name) << builder << QStringLiteral("localhost");
        }
    }

    void noBuilderGivesTheTokenToAnotherServer()
    {
        QFETCH(Builder, builder);
        QFETCH(QString, sessionServer);
        m_endpoint.setStandalone(true);
        m_endpoint.moveTo(QStringLiteral("127.0.0.1"), m_server.port());
        Auth::setSessionServer(sessionServer);

        QVERIFY(!m_endpoint.bearerToken());
        const std::optional<URLRequest> request = build(builder);
        if (builder == Builder::tokenRefresh) {
            QVERIFY(!request);
            return;
        }
        QVERIFY(request);
        QCOMPARE(authorizationCount(*request), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_EndpointEverywhere)
#include "tst_EndpointEverywhere.moc"
