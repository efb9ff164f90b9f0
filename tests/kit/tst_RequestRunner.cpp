#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "kit/NetworkAccessManager.h"
#include "kit/NetworkActivity.h"
#include "kit/NetworkError.h"
#include "kit/RequestRunner.h"

#include <QHostInfo>
#include <QSet>
#include <QtTest>

namespace {

// Records the attempts it sees; adds a header before each attempt and retries 401 up to a limit.
class CountingInterceptor : public RequestInterceptor {
public:
    int adaptCalls = 0;
    QList<int> retryCounts;
    int retryLimit = 0;
    std::optional<AnyError> replacement;

    void adapt(const URLRequest &request, AdaptCompletion completion) override
    {
        ++adaptCalls;
        URLRequest adapted = request;
        adapted.headers.update(QStringLiteral("X-Attempt"), QString::number(adaptCalls));
        completion(Result<URLRequest, AnyError>::success(adapted));
    }
    void retry(const RequestAttempt &attempt, const AnyError &, RetryCompletion completion) override
    {
        retryCounts.append(attempt.retryCount);
        const bool again =
            attempt.response && attempt.response->statusCode == 401 && attempt.retryCount < retryLimit;
        if (replacement && !again) {
            completion(RetryResult::doNotRetryWithError(*replacement));
            return;
        }
        completion(again ? RetryResult::retry() : RetryResult::doNotRetry());
    }
};

struct RunnerCourse {
    qint64 id = 0;
    QString title;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &RunnerCourse::id), JSONField("title", &RunnerCourse::title)};
    }
};

struct CourseReply {
    QList<RunnerCourse> courses;
    static constexpr auto jsonFields() { return std::tuple{JSONField("courses", &CourseReply::courses)}; }
};

// A route to the test server.
class TestRoute : public Route {
public:
    quint16 serverPort = 0;
    QString routePath;
    QString host() const override { return QStringLiteral("127.0.0.1"); }
    std::optional<int> port() const override { return serverPort; }
    QString path() const override { return routePath; }
};

struct Captured {
    bool called = false;
    int calls = 0;
    Delivery delivery;
};

} // namespace

class TestRequestRunner : public QObject {
    Q_OBJECT

    TestHttpsServer m_server;
    QStringList m_console;

    URLRequest request(const QString &path, const QString &method = QStringLiteral("GET")) const
    {
        URLRequest r(QUrl(m_server.baseUrl() + path));
        r.httpMethod = method;
        return r;
    }

    Delivery run(RequestRunner &service, const URLRequest &r, bool validate,
                 RequestRunner::Reading reading = RequestRunner::Reading::json)
    {
        Captured captured;
        service.dataTask(
            r, false, validate,
            [&captured](const Delivery &delivery) {
                ++captured.calls;
                captured.delivery = delivery;
            },
            reading);
        if (!waitUntil([&] { return captured.calls > 0; }, 10000))
            qWarning("no delivery");
        QTest::qWait(20);
        if (captured.calls != 1)
            qWarning("delivered %d times", captured.calls);
        return captured.delivery;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        Console::setSink([this](const QString &line) { m_console.append(line); });
    }

    void init()
    {
        m_console.clear();
        m_server.clearRequests();
    }

    // A request counts as network activity from the call until its answer has been handed over, so
    // that the tour never takes a screen whose data is still on its way.
    void requestsCountUntilAnswered()
    {
        RequestRunner service;
        // Counted against what other tests of this process may still have in flight.
        const int before = NetworkActivity::pending();
        int pendingInCompletion = -1;
        service.dataTask(
            request(QStringLiteral("/activity")), false, false,
            [&pendingInCompletion](const Delivery &) { pendingInCompletion = NetworkActivity::pending(); });
        QCOMPARE(NetworkActivity::pending(), before + 1);
        QTRY_COMPARE(pendingInCompletion, before + 1);
        QCOMPARE(NetworkActivity::pending(), before);
    }

    void repliesAreReadAsJson_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("validate");
        QTest::addColumn<QString>("expectedError");

        QTest::newRow("json object") << 200 << QByteArray(R"({"a":1})") << QByteArray("application/json")
                                     << true << QString();
        QTest::newRow("top-level string")
            << 200 << QByteArray(R"("text")") << QByteArray("application/json") << true << QString();
        QTest::newRow("top-level number")
            << 200 << QByteArray("42") << QByteArray("application/json") << false << QString();
        QTest::newRow("500 without validation") << 500 << QByteArray(R"({"message":"x"})")
                                                << QByteArray("application/json") << false << QString();
        QTest::newRow("404 with validation")
            << 404 << QByteArray(R"({"message":"x"})") << QByteArray("application/json") << true
            << "Response status code was unacceptable: 404.";
        QTest::newRow("empty 200") << 200 << QByteArray() << QByteArray("application/json") << false
                                   << "Response could not be serialized, input data was nil or zero length.";
        QTest::newRow("empty 204") << 204 << QByteArray() << QByteArray() << true << QString();
        QTest::newRow("html without validation")
            << 200 << QByteArray("<html>no</html>") << QByteArray("text/html") << false
            << "JSON could not be serialized because of error:";
        QTest::newRow("cut-off object") << 200 << QByteArray(R"({"a":)") << QByteArray("application/json")
                                        << true << "JSON could not be serialized because of error:";
        QTest::newRow("object and more")
            << 200 << QByteArray(R"({"a":1} {})") << QByteArray("application/json") << true
            << "JSON could not be serialized because of error:";
    }

    void repliesAreReadAsJson()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, validate);
        QFETCH(QString, expectedError);

        m_server.setResponder([&](const RecordedRequest &) {
            TestResponse response = contentType.isEmpty() ? TestResponse::empty(status)
                                                          : TestResponse::text(status, body, contentType);
            response.body = body;
            return response;
        });
        RequestRunner service;
        const Delivery delivery = run(service, request(QStringLiteral("/api/mobile/x")), validate);
        QVERIFY(delivery.response);
        QCOMPARE(delivery.response->statusCode, status);
        QCOMPARE(delivery.data.value_or(QByteArray()), body);
        if (expectedError.isEmpty()) {
            QVERIFY2(!delivery.error, qPrintable(delivery.error.localizedDescription()));
            QVERIFY(delivery.json);
        } else {
            QVERIFY(delivery.error);
            QVERIFY2(delivery.error.localizedDescription().startsWith(expectedError),
                     qPrintable(delivery.error.localizedDescription()));
            QVERIFY(!delivery.json);
        }

        // Asked for unread, a body comes as bytes alone; reading it later gives what the client
        // delivers when it reads the JSON itself, error text included.
        const Delivery unread =
            run(service, request(QStringLiteral("/api/mobile/x")), validate, RequestRunner::Reading::bytes);
        QCOMPARE(unread.jsonUnread,
                 !body.isEmpty() && !expectedError.startsWith(QLatin1String("Response status code")));
        if (unread.jsonUnread)
            QVERIFY(!unread.error && !unread.json);
        const Delivery read = unread.withJSONRead();
        QVERIFY(!read.jsonUnread);
        QCOMPARE(read.data, delivery.data);
        QCOMPARE(read.response.has_value(), delivery.response.has_value());
        QCOMPARE(read.error.localizedDescription(), delivery.error.localizedDescription());
        QCOMPARE(read.json, delivery.json);
    }

    // The content type a reply must have: one of the request's "Accept" types, by media type, without
    // regard to letter case; no "Accept" takes anything.
    void validationMatchesTheAcceptedMediaTypes_data()
    {
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("expectedError");

        const QString none;
        const QString missing =
            QStringLiteral("Response Content-Type was missing and acceptable content types");
        const QString unacceptable = QStringLiteral("Response Content-Type \"");
        QTest::newRow("no Accept, no type") << none << none << QString();
        QTest::newRow("no Accept, any type") << none << "image/png" << QString();
        QTest::newRow("same type") << "application/json"
                                   << "application/json" << QString();
        QTest::newRow("other case and parameters") << " Application/JSON ;q=1"
                                                   << "application/json; charset=utf-8" << QString();
        QTest::newRow("second of two") << "application/json, text/html;q=0.9"
                                       << "text/html" << QString();
        QTest::newRow("full wildcard without a type") << "*/*" << none << QString();
        QTest::newRow("bare wildcard with a type") << "*"
                                                   << "text/html" << QString();
        QTest::newRow("bare wildcard without a type") << "*" << none << missing;
        QTest::newRow("subtype wildcard") << "text/*"
                                          << "text/html" << QString();
        QTest::newRow("subtype wildcard, other type") << "text/*"
                                                      << "image/png" << unacceptable;
        QTest::newRow("other type") << "application/json"
                                    << "text/html" << unacceptable;
        QTest::newRow("no type") << "application/json" << none << missing;
        QTest::newRow("capital dotted I")
            << QStringLiteral("APPL\u0130CATION/JSON") << "application/json" << unacceptable;
    }

    void validationMatchesTheAcceptedMediaTypes()
    {
        QFETCH(QString, accept);
        QFETCH(QString, contentType);
        QFETCH(QString, expectedError);

        URLRequest r = request(QStringLiteral("/typed"));
        if (!accept.isNull())
            r.headers.update(QStringLiteral("Accept"), accept);
        HTTPURLResponse response;
        response.statusCode = 200;
        if (!contentType.isNull())
            response.headers.update(QStringLiteral("Content-Type"), contentType);
        const AnyError error = HTTPClient::validate(r, response, "{}");
        if (expectedError.isEmpty())
            QVERIFY2(!error, qPrintable(error.localizedDescription()));
        else
            QVERIFY2(error.localizedDescription().startsWith(expectedError),
                     qPrintable(error.localizedDescription()));
    }

    void validationRefusesAContentTypeTheRequestDoesNotAccept()
    {
        m_server.setResponder(
            [](const RecordedRequest &) { return TestResponse::text(200, "{}", "text/html"); });
        URLRequest r = request(QStringLiteral("/typed"));
        r.headers.update(QStringLiteral("Accept"), QStringLiteral("application/json"));
        RequestRunner service;
        const Delivery delivery = run(service, r, true);
        const HTTPError *error = delivery.error.as<HTTPError>();
        QVERIFY(error);
        QCOMPARE(error->localizedDescription(),
                 QStringLiteral("Response Content-Type \"text/html\" does not match any acceptable types: "
                                "application/json."));
    }

    void aRequestThatCannotBeBuiltIsAnsweredAtOnce()
    {
        URLComponents components;
        components.scheme = QStringLiteral("https");
        components.host = QStringLiteral("127.0.0.1");
        components.percentEncodedPath = QStringLiteral("relative");
        RequestRunner::RequestConvertible broken;
        broken.url = components.clone();
        RequestRunner service;
        for (bool log : {false, true}) {
            m_console.clear();
            int calls = 0;
            Delivery delivery;
            service.dataTask(broken, log, true, [&](const Delivery &d) {
                ++calls;
                delivery = d;
            });
            QCOMPARE(calls, 1); // before dataTask returned
            QVERIFY(!delivery.response && !delivery.data);
            QVERIFY(delivery.error.as<HTTPError>() && delivery.error.as<HTTPError>()->isInvalidURLError());
            QCOMPARE(m_console.size(), 1);
            QVERIFY(m_console.constFirst().startsWith(QStringLiteral("Error:\t\tInvalid url: ")));
        }
        QVERIFY(m_server.requests().isEmpty());
    }

    void aSentRequestIsNeverAnsweredInsideTheCall()
    {
        m_server.setResponder([](const RecordedRequest &) { return TestResponse::json(200, "{}"); });
        RequestRunner service;
        int calls = 0;
        service.dataTask(request(QStringLiteral("/later")), false, false, [&](const Delivery &) { ++calls; });
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
    }

    // A GET without a body goes out as a plain GET: no body framing at all. Other methods say their
    // body's length, also when it is empty; a body always goes out with its method.
    void requestsGoOutWithTheirMethodAndBody_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("framed");

        QTest::newRow("GET") << "GET" << QByteArray() << false;
        QTest::newRow("GET with an empty body") << "GET" << QByteArray("") << false;
        QTest::newRow("GET with a body") << "GET" << QByteArray(R"({"q":1})") << true;
        QTest::newRow("POST") << "POST" << QByteArray("a=1") << true;
        QTest::newRow("PATCH without a body") << "PATCH" << QByteArray() << true;
    }

    void requestsGoOutWithTheirMethodAndBody()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, body);
        QFETCH(bool, framed);

        m_server.setResponder([](const RecordedRequest &) { return TestResponse::json(200, "{}"); });
        URLRequest r = request(QStringLiteral("/method"), method);
        if (!body.isNull())
            r.httpBody = body;
        RequestRunner service;
        const Delivery delivery = run(service, r, false);
        QVERIFY2(!delivery.error, qPrintable(delivery.error.localizedDescription()));
        QCOMPARE(m_server.requests().size(), 1);
        const RecordedRequest &sent = m_server.requests().constFirst();
        QCOMPARE(sent.method, method.toLatin1());
        QCOMPARE(sent.body, framed ? body : QByteArray());
        const bool hasFraming = sent.hasHeader("Content-Length") || sent.hasHeader("Transfer-Encoding");
        QCOMPARE(hasFraming, framed);
    }

    // The same address asked again and again with other fields, and the same request again: each goes
    // out with exactly its own fields, in its own order, whatever went out before it.
    void aRepeatedRequestGoesOutWithItsOwnFields()
    {
        m_server.setResponder([](const RecordedRequest &) { return TestResponse::json(200, "{}"); });
        RequestRunner service;
        const auto withFields = [this](const QList<std::pair<QString, QString>> &fields) {
            URLRequest r = request(QStringLiteral("/repeated"));
            for (const auto &[name, value] : fields)
                r.headers.add(name, value);
            return r;
        };
        const QList<QList<std::pair<QString, QString>>> sequence{
            {{"Authorization", "Bearer first"}, {"Accept", "application/json"}},
            {{"Authorization", "Bearer second"}, {"Accept", "application/json"}},
            {{"Authorization", "Bearer first"}, {"Accept", "application/json"}},
            {{"Accept", "application/json"}, {"Authorization", "Bearer first"}},
            {{"Accept", "application/json"}},
            {},
            {{"Authorization", "Bearer first"}, {"Accept", "application/json"}},
            {{"Authorization", "Bearer first"}, {"Accept", "application/json"}, {"X-Probe", "1"}},
        };
        for (const auto &fields : sequence) {
            const Delivery delivery = run(service, withFields(fields), false);
            QVERIFY2(!delivery.error, qPrintable(delivery.error.localizedDescription()));
        }
        QCOMPARE(m_server.requests().size(), sequence.size());
        for (qsizetype i = 0; i < sequence.size(); ++i) {
            // The fields the request carries, in its order, among those the network stack adds.
            QList<std::pair<QString, QString>> carried;
            for (const auto &field : m_server.requests().at(i).headers) {
                const QString name = QString::fromLatin1(field.first);
                for (const auto &sent : sequence.at(i)) {
                    if (sent.first.compare(name, Qt::CaseInsensitive) == 0)
                        carried.append({sent.first, QString::fromLatin1(field.second)});
                }
            }
            QCOMPARE(carried, sequence.at(i));
        }
        // The same request twice is the same bytes twice.
        QCOMPARE(m_server.requests().at(2).headers, m_server.requests().at(0).headers);
        QCOMPARE(m_server.requests().at(6).headers, m_server.requests().at(0).headers);
    }

    // What ends before it is sent is answered one turn later; a reply in the turn that finished it, so
    // that nothing else queued on the event loop runs between the two.
    void anAnswerComesInTheTurnOfItsReply()
    {
        m_server.setResponder([](const RecordedRequest &) { return TestResponse::json(200, "{}"); });
        RequestRunner service;
        int answered = 0;
        int queuedAfterReply = 0;
        // A marker queued from the reply's own signal would run after an answer delivered in a later
        // turn.
        QObject watcher;
        connect(&HTTPClient::shared().networkAccessManager(), &QNetworkAccessManager::finished, &watcher,
                [&](QNetworkReply *) {
                    QMetaObject::invokeMethod(
                        &watcher, [&] { queuedAfterReply = answered == 0 ? -1 : 1; }, Qt::QueuedConnection);
                });
        service.dataTask(request(QStringLiteral("/turn")), false, false,
                         [&](const Delivery &) { ++answered; });
        QCOMPARE(answered, 0);
        QTRY_COMPARE(answered, 1);
        QVERIFY(waitUntil([&] { return queuedAfterReply != 0; }, 5000));
        QCOMPARE(queuedAfterReply, 1);
    }

    void transportFailuresComeWithoutResponse()
    {
        // A port nothing listens on.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        URLRequest r(QUrl(QStringLiteral("https://127.0.0.1:%1/x").arg(port)));
        RequestRunner service;
        const Delivery delivery = run(service, r, true);
        QVERIFY(!delivery.response);
        QVERIFY(delivery.error.as<NetworkError>());
    }

    // A server that closes the connection without an answer: the request fails at once, also when the
    // host's name has an IPv4 and an IPv6 address and the server listens on both (the system decides
    // whether "localhost" has both).
    void aDroppedConnectionFailsAtOnce_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("address") << QStringLiteral("127.0.0.1");
        QTest::newRow("name with both address families") << QStringLiteral("localhost");
    }

    void aDroppedConnectionFailsAtOnce()
    {
        QFETCH(QString, host);
        if (QHostAddress(host).isNull()) {
            QSet<QAbstractSocket::NetworkLayerProtocol> families;
            for (const QHostAddress &address : QHostInfo::fromName(host).addresses())
                families.insert(address.protocol());
            if (families.size() < 2)
                QSKIP("this system gives the name one address family only");
        }
        TestHttpsServer server;
        QString error;
        QVERIFY2(server.start(&error, TestHttpsServer::Addresses::ipv4AndIPv6), qPrintable(error));
        server.setHandler([](const RecordedRequest &, const Responder &responder) { responder.drop(); });
        for (const QString &method : {QStringLiteral("GET"), QStringLiteral("POST")}) {
            URLRequest r(QUrl(QStringLiteral("https://%1:%2/x").arg(host).arg(server.port())));
            r.httpMethod = method;
            if (method == QStringLiteral("POST"))
                r.httpBody = QByteArray("{}");
            RequestRunner service;
            const Delivery delivery = run(service, r, true);
            QVERIFY(!delivery.response);
            const NetworkError *failure = delivery.error.as<NetworkError>();
            QVERIFY2(failure, qPrintable(method));
            QVERIFY(!failure->isTimeout());
        }
        // The pictures, downloads, media relay and identity sign-in send through the same manager.
        NetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(
            QNetworkRequest(QUrl(QStringLiteral("https://%1:%2/y").arg(host).arg(server.port())))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::RemoteHostClosedError);
    }

    void aStalledReplyTimesOut()
    {
        QList<Responder> held;
        m_server.setHandler(
            [&](const RecordedRequest &, const Responder &responder) { held.append(responder); });
        URLRequest r = request(QStringLiteral("/slow"));
        r.timeoutInterval = 0.3;
        RequestRunner service;
        const Delivery delivery = run(service, r, false);
        QVERIFY(!delivery.response);
        const NetworkError *error = delivery.error.as<NetworkError>();
        QVERIFY(error);
        QVERIFY(error->isTimeout());
    }

    void theInterceptorAdaptsEveryAttemptAndRetries401()
    {
        int served = 0;
        m_server.setResponder([&](const RecordedRequest &) {
            ++served;
            return served < 3 ? TestResponse::json(401, R"({"message":"Unauthenticated."})")
                              : TestResponse::json(200, R"({"ok":true})");
        });
        auto interceptor = std::make_shared<CountingInterceptor>();
        interceptor->retryLimit = 2;
        RequestRunner service;
        service.setInterceptorFactory([interceptor] { return interceptor; });
        const Delivery delivery = run(service, request(QStringLiteral("/retry")), true);
        QVERIFY2(!delivery.error, qPrintable(delivery.error.localizedDescription()));
        QCOMPARE(delivery.response->statusCode, 200);
        QCOMPARE(interceptor->adaptCalls, 3);
        QCOMPARE(interceptor->retryCounts, (QList<int>{0, 1}));
        QCOMPARE(m_server.requests().size(), 3);
        QCOMPARE(m_server.requests().at(2).header("X-Attempt"), QByteArray("3"));
    }

    void theLastAttemptIsWhatTheCompletionSees()
    {
        m_server.setResponder(
            [](const RecordedRequest &) { return TestResponse::json(401, R"({"message":"no"})"); });
        auto interceptor = std::make_shared<CountingInterceptor>();
        interceptor->retryLimit = 1;
        RequestRunner service;
        service.setInterceptorFactory([interceptor] { return interceptor; });
        const Delivery delivery = run(service, request(QStringLiteral("/refused")), true);
        QCOMPARE(delivery.response->statusCode, 401);
        QCOMPARE(delivery.error.as<HTTPError>()->responseCode(), std::optional<int>(401));
        QCOMPARE(m_server.requests().size(), 2);
    }

    void theRetryStepCanEndARequestWithAnotherError()
    {
        m_server.setResponder(
            [](const RecordedRequest &) { return TestResponse::json(401, R"({"message":"no"})"); });
        auto interceptor = std::make_shared<CountingInterceptor>();
        interceptor->replacement =
            AnyError(NetworkError(QNetworkReply::TimeoutError, QStringLiteral("timed out")));
        RequestRunner service;
        service.setInterceptorFactory([interceptor] { return interceptor; });
        const Delivery delivery = run(service, request(QStringLiteral("/replaced")), true);
        QVERIFY(!delivery.response);
        QVERIFY(!delivery.data);
        QVERIFY(delivery.error.as<NetworkError>());
    }

    void listRequestsUseTheInterceptorOnlyWhenTheCallerAsks()
    {
        m_server.setResponder(
            [](const RecordedRequest &) { return TestResponse::json(404, R"({"message":"x"})"); });
        auto interceptor = std::make_shared<CountingInterceptor>();
        RequestRunner service;
        service.setInterceptorFactory([interceptor] { return interceptor; });
        for (bool validated : {true, false}) {
            Captured captured;
            service.dataTaskQueriesAsArray(request(QStringLiteral("/list")), false, validated,
                                           [&](const Delivery &d) {
                                               ++captured.calls;
                                               captured.delivery = d;
                                           });
            QTRY_COMPARE(captured.calls, 1);
            QCOMPARE(bool(captured.delivery.error), validated);
        }
        QCOMPARE(interceptor->adaptCalls, 1);
    }

    void typedResultsDecodeAndDiagnoseTheirReply()
    {
        TestRoute route;
        route.serverPort = m_server.port();
        route.routePath = QStringLiteral("/courses");
        RequestRunner service;

        m_server.setResponder([](const RecordedRequest &) {
            return TestResponse::json(200, R"({"courses":[{"id":1,"title":"Safety"}]})");
        });
        std::optional<Result<CourseReply, AnyError>> ok;
        service.result<CourseReply>(route, false,
                                    [&](Result<CourseReply, AnyError> r) { ok = std::move(r); });
        QVERIFY(waitUntil([&] { return ok.has_value(); }, 5000));
        QVERIFY(ok->isSuccess());
        QCOMPARE(ok->value().courses.constFirst().title, QStringLiteral("Safety"));

        m_console.clear();
        m_server.setResponder(
            [](const RecordedRequest &) { return TestResponse::json(200, R"({"courses":[{"id":1}]})"); });
        std::optional<Result<CourseReply, AnyError>> missing;
        service.result<CourseReply>(route, false,
                                    [&](Result<CourseReply, AnyError> r) { missing = std::move(r); });
        QVERIFY(waitUntil([&] { return missing.has_value(); }, 5000));
        QVERIFY(missing->isFailure());
        QVERIFY(missing->error().as<DecodingError>());
        QCOMPARE(m_console.value(0), QStringLiteral("Decoding Error:-"));
        QCOMPARE(m_console.value(1), QStringLiteral("\tKey:\t\t\"courses\""));
        QVERIFY(m_console.last().startsWith(QStringLiteral("\tDescription: ")));

        // A refused status reaches the typed result as its error.
        m_server.setResponder([](const RecordedRequest &) { return TestResponse::json(500, "{}"); });
        std::optional<Result<CourseReply, AnyError>> refused;
        service.result<CourseReply>(route, false,
                                    [&](Result<CourseReply, AnyError> r) { refused = std::move(r); });
        QVERIFY(waitUntil([&] { return refused.has_value(); }, 5000));
        QCOMPARE(refused->error().as<HTTPError>()->responseCode(), std::optional<int>(500));
    }

    // A completion may end the client that answered it (a signed-out session's last call); the
    // request's own bookkeeping is then gone with it and nothing of it is touched again.
    void aCompletionMayEndItsClient_data()
    {
        QTest::addColumn<bool>("validated");
        QTest::newRow("plain") << false;
        QTest::newRow("validated, with the interceptor") << true;
    }
    void aCompletionMayEndItsClient()
    {
        QFETCH(bool, validated);
        m_server.setResponder([](const RecordedRequest &) { return TestResponse::json(200, "{}"); });
        auto *client = new HTTPClient;
        QPointer<HTTPClient> watched(client);
        RequestRunner service(*client);
        service.setInterceptorFactory([] { return std::make_shared<CountingInterceptor>(); });
        int answered = 0;
        service.dataTask(request(QStringLiteral("/last")), false, validated, [&](const Delivery &delivery) {
            ++answered;
            QVERIFY(!delivery.error);
            delete client;
        });
        QTRY_COMPARE(answered, 1);
        QVERIFY(!watched);
        // Nothing of the request answers again once what was posted has run.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(answered, 1);
    }

    void sessionHeadersGoOnRequestsThatLackThem()
    {
        HTTPClient client;
        HTTPHeaders shared{{QStringLiteral("User-Agent"), QStringLiteral("Velmora-test")},
                           {QStringLiteral("Accept"), QStringLiteral("*/*")}};
        client.configuration.setHeaders(shared);
        QCOMPARE(client.configuration.headers().value(QStringLiteral("user-agent")),
                 std::optional<QString>(QStringLiteral("Velmora-test")));
        m_server.setResponder([](const RecordedRequest &) { return TestResponse::json(200, "{}"); });
        RequestRunner service(client);
        URLRequest r = request(QStringLiteral("/session"));
        r.headers.update(QStringLiteral("Accept"), QStringLiteral("application/json"));
        run(service, r, false);
        const RecordedRequest &sent = m_server.requests().constLast();
        QCOMPARE(sent.header("User-Agent"), QByteArray("Velmora-test"));
        QCOMPARE(sent.header("Accept"), QByteArray("application/json"));

        URLSessionConfiguration mixed;
        mixed.httpAdditionalHeaders.insert(QStringLiteral("X-Count"), 3);
        QVERIFY(mixed.headers().isEmpty());
    }

    void theLogKeepsSecretsOut()
    {
        RequestRunner service;
        URLRequest r = request(QStringLiteral("/login"), QStringLiteral("POST"));
        r.headers.update(QStringLiteral("Authorization"), QStringLiteral("Bearer very-secret-token"));
        r.httpBody = QByteArray("email=a%40b.c&password=hunter2");
        HTTPURLResponse ok;
        ok.statusCode = 200;
        service.logSession(false, r, ok, AnyError(), QByteArray(R"({"result":{"token":"abc"}})"));
        QVERIFY(m_console.isEmpty());

        HTTPURLResponse notFound;
        notFound.statusCode = 404;
        service.logSession(false, r, notFound, AnyError(), QByteArray(R"({"result":{"token":"abc"}})"));
        const QString all = m_console.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("Status Code: \t404")));
        QVERIFY(all.contains(QStringLiteral("POST:\t\t")));
        QVERIFY(!all.contains(QStringLiteral("very-secret-token")));
        QVERIFY(!all.contains(QStringLiteral("hunter2")));
        QVERIFY(!all.contains(QStringLiteral("abc")));

        m_console.clear();
        RequestRunner::setLogsBodies(true);
        service.logSession(true, r, notFound, AnyError(),
                           QByteArray(R"({"result":{"token":"abc","name":"Ann"}})"));
        RequestRunner::setLogsBodies(false);
        const QString verbose = m_console.join(QLatin1Char('\n'));
        QVERIFY(verbose.contains(QStringLiteral("Ann")));
        QVERIFY(!verbose.contains(QStringLiteral("hunter2")));
        QVERIFY(!verbose.contains(QStringLiteral("\"abc\"")));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestRequestRunner)
#include "tst_RequestRunner.moc"
