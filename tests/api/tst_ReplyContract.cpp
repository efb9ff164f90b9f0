#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/ServiceCalls.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "kit/NetworkError.h"
#include "state/AppState.h"

#include <QtTest>

namespace {

struct Item {
    qint64 id = 0;
    QString name;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Item::id), JSONField("name", &Item::name)};
    }
};

// A route that goes to the test server with the validation the test asks for.
struct TestRoute : URLRequestConvertible {
    QUrl url;
    bool validated = true;
    Result<URLRequest, AnyError> asURLRequest() const override
    {
        URLRequest request(url);
        request.httpMethod = QStringLiteral("GET");
        return Result<URLRequest, AnyError>::success(request);
    }
    bool applyValidation() const { return validated; }
};

QString render(const Item &item)
{
    return QStringLiteral("Item(%1,%2)").arg(item.id).arg(item.name);
}
QString render(int value)
{
    return QString::number(value);
}
QString render(const QList<Item> &items)
{
    QStringList parts;
    for (const Item &item : items)
        parts.append(render(item));
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}
QString render(const std::optional<bool> &flag)
{
    return flag ? (*flag ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("none");
}

// One completion as the caller saw it.
struct Outcome {
    bool success = false;
    QString value;
    ServiceError::Kind kind = ServiceError::Kind::serverError;
    QString message;
    QString serverMessage;
    QString errorText;
    // What a screen shows for the failure.
    QString description;
    bool hasError = false;
    std::optional<int> status;
};

template <class T> Outcome outcomeOf(const Result<T, ServiceError> &result, std::optional<int> status)
{
    Outcome outcome;
    outcome.status = status;
    outcome.success = result.isSuccess();
    if (result.isSuccess()) {
        outcome.value = render(result.value());
    } else {
        outcome.kind = result.error().kind();
        outcome.message = result.error().message();
        outcome.serverMessage = result.error().serverMessage();
        outcome.hasError = bool(result.error().error());
        outcome.errorText = result.error().error().localizedDescription();
        outcome.description = result.error().localizedDescription();
    }
    return outcome;
}

} // namespace

class TestReplyContract : public QObject {
    Q_OBJECT

    TestHttpsServer m_server;
    QStringList m_console;
    TestResponse m_next;

    // Waits for the first completion, then until the call is over, to catch a second one.
    template <class T> QList<Outcome> typedCall(bool validated, ReplyKind kind)
    {
        QList<Outcome> outcomes;
        TestRoute route;
        route.url = QUrl(m_server.baseUrl() + QStringLiteral("/api/mobile/typed"));
        route.validated = validated;
        Service::urlResult<T>(
            route, true,
            [&outcomes](Result<T, ServiceError> result, std::optional<int> status) {
                outcomes.append(outcomeOf(result, status));
            },
            kind);
        if (!waitUntil([&] { return !outcomes.isEmpty(); }, 10000) || !waitUntilRequestsEnd())
            qWarning("no answer");
        return outcomes;
    }

    template <class T> QList<Outcome> listCall()
    {
        QList<Outcome> outcomes;
        URLRequest request(QUrl(m_server.baseUrl() + QStringLiteral("/api/mobile/list")));
        Service::urlResultWithQueriesAsArray<T>(
            request, false, [&outcomes](Result<T, ServiceError> result, std::optional<int> status) {
                outcomes.append(outcomeOf(result, status));
            });
        if (!waitUntil([&] { return !outcomes.isEmpty(); }, 10000) || !waitUntilRequestsEnd())
            qWarning("no answer");
        return outcomes;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.setResponder([this](const RecordedRequest &) { return m_next; });
        Console::setSink([this](const QString &line) { m_console.append(line); });
    }

    void init() { m_console.clear(); }

    void typedCallsAnswerOnce_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("validated");
        QTest::addColumn<bool>("acknowledgement");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("valueOrMessage");
        QTest::addColumn<int>("status");

        const bool ack = true;
        const bool payload = false;
        QTest::newRow("data payload")
            << "item" << 200 << QByteArray(R"({"success":true,"data":{"id":1,"name":"a"}})") << true
            << payload << true << "Item(1,a)" << 200;
        QTest::newRow("result wins over data, once")
            << "item" << 200 << QByteArray(R"({"result":{"id":1,"name":"r"},"data":{"id":2,"name":"d"}})")
            << true << payload << true << "Item(1,r)" << 200;
        QTest::newRow("success false beside a payload is still the payload")
            << "item" << 200 << QByteArray(R"({"success":false,"result":{"id":3,"name":"c"}})") << true
            << payload << true << "Item(3,c)" << 200;
        QTest::newRow("INACTIVE") << "item" << 200 << QByteArray(R"({"success":false,"message":"INACTIVE"})")
                                  << true << payload << false << "Inactive user" << 403;
        QTest::newRow("fixed message beside a payload is only the failure")
            << "item" << 200 << QByteArray(R"({"result":{"id":1,"name":"a"},"message":"INVALID"})") << true
            << payload << false << "Invalid or expired code" << 405;
        QTest::newRow("invalid credentials with full stop")
            << "item" << 401 << QByteArray(R"({"message":"Invalid email or password."})") << false << payload
            << false << "Invalid email or password" << 401;
        QTest::newRow("fixed messages match case-sensitively")
            << "item" << 200 << QByteArray(R"({"message":"inactive"})") << true << payload << false
            << "No Data Found" << 402;
        QTest::newRow("no payload is no data")
            << "item" << 200 << QByteArray(R"({"success":true,"message":"Done"})") << true << payload << false
            << "No Data Found" << 402;
        QTest::newRow("unvalidated 404 keeps its status")
            << "item" << 404 << QByteArray(R"({"success":false,"message":"gone"})") << false << payload
            << false << "" << 404;
        QTest::newRow("unvalidated 400 keeps its status")
            << "item" << 400 << QByteArray(R"({"success":false})") << false << payload << false << "" << 400;
        QTest::newRow("204 is no data")
            << "item" << 204 << QByteArray() << true << payload << false << "No Data Found" << 402;
        QTest::newRow("empty list is a success")
            << "list" << 200 << QByteArray(R"({"result":[]})") << true << payload << true << "[]" << 200;
        QTest::newRow("integer") << "int" << 200 << QByteArray(R"({"result":12})") << true << payload << true
                                 << "12" << 200;
        QTest::newRow("acknowledged without payload")
            << "flag" << 200 << QByteArray(R"({"success":true,"message":"Enrolled"})") << true << ack << true
            << "none" << 200;
        QTest::newRow("acknowledgement refused")
            << "flag" << 200 << QByteArray(R"({"success":false,"message":"Not allowed"})") << true << ack
            << false << "Not allowed" << 200;
        QTest::newRow("acknowledged by 204")
            << "flag" << 204 << QByteArray() << true << ack << true << "none" << 204;
        QTest::newRow("acknowledgement with null result")
            << "flag" << 200 << QByteArray(R"({"result":null})") << true << ack << true << "none" << 200;
        QTest::newRow("optional flag payload")
            << "flag" << 200 << QByteArray(R"({"result":true})") << true << ack << true << "true" << 200;
        QTest::newRow("optional flag null without acknowledgement")
            << "flag" << 200 << QByteArray(R"({"result":null})") << true << payload << false
            << "No Data Found" << 402;
        QTest::newRow("undecodable body with a failure message")
            << "int" << 200 << QByteArray(R"({"success":false,"message":"Course gone","result":"x"})") << true
            << payload << false << "Course gone" << 200;
    }

    void typedCallsAnswerOnce()
    {
        QFETCH(QString, type);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(bool, validated);
        QFETCH(bool, acknowledgement);
        QFETCH(bool, success);
        QFETCH(QString, valueOrMessage);
        QFETCH(int, status);

        m_next = body.isEmpty() ? TestResponse::empty(httpStatus) : TestResponse::json(httpStatus, body);
        const ReplyKind kind = acknowledgement ? ReplyKind::acknowledgement : ReplyKind::payload;
        QList<Outcome> outcomes;
        if (type == QLatin1String("item"))
            outcomes = typedCall<Item>(validated, kind);
        else if (type == QLatin1String("list"))
            outcomes = typedCall<QList<Item>>(validated, kind);
        else if (type == QLatin1String("int"))
            outcomes = typedCall<int>(validated, kind);
        else
            outcomes = typedCall<std::optional<bool>>(validated, kind);

        QCOMPARE(outcomes.size(), 1);
        const Outcome &outcome = outcomes.constFirst();
        QCOMPARE(outcome.success, success);
        QCOMPARE(outcome.success ? outcome.value : outcome.message, valueOrMessage);
        QCOMPARE(outcome.status, std::optional<int>(status));
        if (!success)
            QCOMPARE(outcome.kind, ServiceError::Kind::serverError);
    }

    // The server's fixed refusals keep their fixed message and status, and a screen shows them in the
    // learner's language, not in the English of the message.
    void fixedRefusalsAreShownInTheLearnersLanguage_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status");
        for (const SelectedLanguage language : {SelectedLanguage::spanish, SelectedLanguage::hindi}) {
            const QByteArray code = SelectedLanguageType::rawValue(language).toLatin1();
            QTest::addRow("%s INACTIVE", code.constData())
                << language << QByteArray(R"({"message":"INACTIVE"})") << "Inactive user"
                << "inactiveUser" << 403;
            QTest::addRow("%s INVALID", code.constData())
                << language << QByteArray(R"({"message":"INVALID"})") << "Invalid or expired code"
                << "invalidOrExpiredCode" << 405;
            QTest::addRow("%s wrong password", code.constData())
                << language << QByteArray(R"({"message":"Invalid email or password."})")
                << "Invalid email or password"
                << "invalidEmailOrPassword" << 401;
        }
    }

    void fixedRefusalsAreShownInTheLearnersLanguage()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(QString, key);
        QFETCH(int, status);

        LocalizationManager &localization = LocalizationManager::shared();
        const SelectedLanguage before = localization.language();
        localization.setLanguage(language);
        const auto restore = qScopeGuard([&] { localization.setLanguage(before); });
        const QString shown = localized(key);
        QVERIFY2(shown != key && shown != message, qPrintable(shown));

        m_next = TestResponse::json(200, body);
        const QList<Outcome> outcomes = typedCall<Item>(false, ReplyKind::payload);
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes.constFirst().message, message);
        QCOMPARE(outcomes.constFirst().status, std::optional<int>(status));
        QCOMPARE(outcomes.constFirst().description, shown);
    }

    void refusalsAndUnreadableRepliesCarryTheClientsError()
    {
        m_next = TestResponse::json(404, R"({"success":false,"message":"gone"})");
        QList<Outcome> outcomes = typedCall<Item>(true, ReplyKind::payload);
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes.constFirst().status, std::optional<int>(404));
        QCOMPARE(outcomes.constFirst().errorText,
                 QStringLiteral("Response status code was unacceptable: 404."));

        m_next = TestResponse::text(200, "<html>maintenance</html>", "text/html");
        outcomes = typedCall<Item>(false, ReplyKind::payload);
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes.constFirst().status, std::optional<int>(200));
        QVERIFY(outcomes.constFirst().hasError);
        QVERIFY(outcomes.constFirst().errorText.startsWith(QStringLiteral("JSON could not be serialized")));
    }

    void anEnvelopeThatDoesNotDecodeIsReportedAndDiagnosed()
    {
        // Neither the record nor a failure envelope: the failure carries the second decoding error.
        m_next = TestResponse::json(200, R"({"result":{"id":"7","name":"a"}})");
        QList<Outcome> outcomes = typedCall<Item>(true, ReplyKind::payload);
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.constFirst().success);
        QVERIFY(outcomes.constFirst().hasError);
        QCOMPARE(outcomes.constFirst().status, std::optional<int>(200));
        const QString console = m_console.join(QLatin1Char('\n'));
        QVERIFY2(console.contains(QStringLiteral("Type 'Int' mismatch:")), qPrintable(console));
        QVERIFY2(console.contains(QStringLiteral("codingPath:")), qPrintable(console));

        // A failure envelope that says success: the first decoding error, logged with "Error:".
        m_console.clear();
        m_next = TestResponse::json(200, R"({"success":true,"message":"ok","result":"x"})");
        outcomes = typedCall<int>(true, ReplyKind::payload);
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(outcomes.constFirst().hasError);
        QVERIFY(m_console.join(QLatin1Char('\n')).contains(QStringLiteral("Error:")));
    }

    void transportFailuresAreNoInternetConnectionWithStatusZero()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QList<Outcome> outcomes;
        TestRoute route;
        route.url = QUrl(QStringLiteral("https://127.0.0.1:%1/api/mobile/x").arg(port));
        Service::urlResult<Item>(route, false,
                                 [&](Result<Item, ServiceError> result, std::optional<int> status) {
                                     outcomes.append(outcomeOf(result, status));
                                 });
        QTRY_COMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes.constFirst().kind, ServiceError::Kind::noInternetConnection);
        QCOMPARE(outcomes.constFirst().status, std::optional<int>(0));
    }

    void listCallsMapNoMessages_data()
    {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("valueOrMessage");
        QTest::addColumn<int>("status");

        QTest::newRow("page") << 200 << QByteArray(R"({"data":[{"id":1,"name":"a"}]})") << true
                              << "[Item(1,a)]" << 200;
        QTest::newRow("both payloads, one answer")
            << 200 << QByteArray(R"({"result":[{"id":1,"name":"r"}],"data":[{"id":2,"name":"d"}]})") << true
            << "[Item(1,r)]" << 200;
        QTest::newRow("INACTIVE is no data here")
            << 200 << QByteArray(R"({"success":false,"message":"INACTIVE"})") << false << "No Data Found"
            << 402;
        QTest::newRow("undecodable with failure message")
            << 200 << QByteArray(R"({"success":false,"message":"Filter unknown","data":"x"})") << false
            << "Filter unknown" << 200;
        QTest::newRow("no body") << 204 << QByteArray() << false << "No Data Found" << 402;
    }

    void listCallsMapNoMessages()
    {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(QString, valueOrMessage);
        QFETCH(int, status);

        m_next = body.isEmpty() ? TestResponse::empty(httpStatus) : TestResponse::json(httpStatus, body);
        const QList<Outcome> outcomes = listCall<QList<Item>>();
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes.constFirst().success, success);
        QCOMPARE(success ? outcomes.constFirst().value : outcomes.constFirst().message, valueOrMessage);
        QCOMPARE(outcomes.constFirst().status, std::optional<int>(status));
    }

    void listCallsOutsideTheStandaloneEditionAreNotValidated()
    {
        AppState::shared().setIsBrantholmStandalone(false);
        m_next = TestResponse::json(404, R"({"success":true,"message":"No such page"})");
        const QList<Outcome> outcomes = listCall<QList<Item>>();
        AppState::shared().setIsBrantholmStandalone(true);
        QCOMPARE(outcomes.size(), 1);
        // Unvalidated: the envelope is read, and its status is kept rather than made "no data".
        QVERIFY(!outcomes.constFirst().hasError);
        QCOMPARE(outcomes.constFirst().message, QStringLiteral("No such page"));
        QCOMPARE(outcomes.constFirst().status, std::optional<int>(404));
    }

    // A status outside 2xx never becomes "no data" (402) or an acknowledgement: the caller gets the
    // real status and the server's message, whatever the envelope without payload says.
    void failureStatusesAreFailures_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("valueOrMessage");
        QTest::addColumn<int>("status");

        const QList<QPair<const char *, QByteArray>> shapes{
            {"success false", R"({"success":false,"message":"Server is down"})"},
            {"success true", R"({"success":true,"message":"Server is down"})"},
            {"no success", R"({"message":"Server is down"})"},
            {"null payload", R"({"success":false,"message":"Server is down","result":null,"data":null})"},
        };
        for (const char *call : {"typed", "acknowledgement", "list"}) {
            for (const int httpStatus : {500, 502, 503, 402, 409}) {
                for (const auto &[shape, body] : shapes)
                    QTest::addRow("%s %d %s", call, httpStatus, shape)
                        << call << httpStatus << body << false << "Server is down" << httpStatus;
                QTest::addRow("%s %d empty envelope", call, httpStatus)
                    << call << httpStatus << QByteArray("{}") << false << "" << httpStatus;
                QTest::addRow("%s %d empty body", call, httpStatus)
                    << call << httpStatus << QByteArray() << false << "" << httpStatus;
            }
            // A fixed server message still decides the status on the typed calls.
            if (qstrcmp(call, "list") != 0)
                QTest::addRow("%s 500 INACTIVE", call)
                    << call << 500 << QByteArray(R"({"success":false,"message":"INACTIVE"})") << false
                    << "Inactive user" << 403;
        }
        // The 404/400 pass-through of the typed calls keeps its status without a message.
        QTest::newRow("typed 404 passes through")
            << "typed" << 404 << QByteArray(R"({"success":false,"message":"gone"})") << false << "" << 404;
        QTest::newRow("typed 400 passes through")
            << "typed" << 400 << QByteArray(R"({"success":false,"message":"bad"})") << false << "" << 400;
        QTest::newRow("acknowledgement 404 keeps the message")
            << "acknowledgement" << 404 << QByteArray(R"({"success":false,"message":"gone"})") << false
            << "gone" << 404;
        QTest::newRow("list 404 keeps the message")
            << "list" << 404 << QByteArray(R"({"success":false,"message":"gone"})") << false << "gone" << 404;
        // A payload is the payload, whatever the status.
        QTest::newRow("typed 500 with a payload")
            << "typed" << 500 << QByteArray(R"({"result":{"id":1,"name":"a"}})") << true << "Item(1,a)"
            << 500;
        // Only 2xx is "no data" or an acknowledgement.
        QTest::newRow("typed 200 without payload")
            << "typed" << 200 << QByteArray(R"({"success":false,"message":"Server is down"})") << false
            << "No Data Found" << 402;
        QTest::newRow("typed 205 without body")
            << "typed" << 205 << QByteArray() << false << "No Data Found" << 402;
        QTest::newRow("acknowledgement 200 without payload")
            << "acknowledgement" << 200 << QByteArray(R"({"message":"Saved"})") << true << "none" << 200;
        QTest::newRow("acknowledgement 205 without body")
            << "acknowledgement" << 205 << QByteArray() << true << "none" << 205;
        QTest::newRow("list 200 without payload")
            << "list" << 200 << QByteArray(R"({"success":false,"message":"Server is down"})") << false
            << "No Data Found" << 402;
    }

    void failureStatusesAreFailures()
    {
        QFETCH(QString, call);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(QString, valueOrMessage);
        QFETCH(int, status);

        m_next = body.isEmpty() ? TestResponse::empty(httpStatus) : TestResponse::json(httpStatus, body);
        QList<Outcome> outcomes;
        if (call == QLatin1String("typed")) {
            outcomes = typedCall<Item>(false, ReplyKind::payload);
        } else if (call == QLatin1String("acknowledgement")) {
            outcomes = typedCall<std::optional<bool>>(false, ReplyKind::acknowledgement);
        } else {
            // Hand-built list requests are unvalidated outside the standalone edition.
            AppState::shared().setIsBrantholmStandalone(false);
            outcomes = listCall<QList<Item>>();
            AppState::shared().setIsBrantholmStandalone(true);
        }

        QCOMPARE(outcomes.size(), 1);
        const Outcome &outcome = outcomes.constFirst();
        QCOMPARE(outcome.success, success);
        QCOMPARE(outcome.success ? outcome.value : outcome.message, valueOrMessage);
        QCOMPARE(outcome.status, std::optional<int>(status));
        if (!success) {
            QCOMPARE(outcome.kind, ServiceError::Kind::serverError);
            // An empty body that should have held JSON is a reading failure, with its status.
            if (httpStatus != 400)
                QCOMPARE(outcome.hasError, body.isEmpty() && httpStatus != 205);
        }
    }

    // A validated route refuses the status before the body is read.
    void validatedCallsRefuseFailureStatuses()
    {
        m_next = TestResponse::json(503, R"({"success":true,"message":"Server is down"})");
        const QList<Outcome> outcomes = typedCall<std::optional<bool>>(true, ReplyKind::acknowledgement);
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.constFirst().success);
        QCOMPARE(outcomes.constFirst().status, std::optional<int>(503));
        QCOMPARE(outcomes.constFirst().errorText,
                 QStringLiteral("Response status code was unacceptable: 503."));
    }

    // A refused status keeps the reason of its failure body beside the error, for screens that show
    // it; the error and what it reads as stay the status's.
    void aRefusedStatusKeepsTheServersReason_data()
    {
        QTest::addColumn<bool>("validated");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        const QByteArray closed = R"({"success":false,"message":"Registration for this course is closed."})";
        QTest::newRow("validated, a failure body")
            << true << 422 << closed << QStringLiteral("Registration for this course is closed.");
        QTest::newRow("unvalidated, a failure body")
            << false << 422 << closed << QStringLiteral("Registration for this course is closed.");
        QTest::newRow("a body saying success")
            << true << 422 << QByteArray(R"({"success":true,"message":"ok"})") << QString();
        QTest::newRow("not JSON") << true << 422 << QByteArray("<html>refused</html>") << QString();
    }

    void aRefusedStatusKeepsTheServersReason()
    {
        QFETCH(bool, validated);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        m_next = TestResponse::json(httpStatus, body);
        const QList<Outcome> outcomes = typedCall<std::optional<bool>>(validated, ReplyKind::acknowledgement);
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.constFirst().success);
        QCOMPARE(outcomes.constFirst().status, std::optional<int>(httpStatus));
        QCOMPARE(outcomes.constFirst().serverMessage, reason);
        if (validated)
            QCOMPARE(outcomes.constFirst().description,
                     QStringLiteral("Response status code was unacceptable: 422."));
    }

    // Typed calls take the reply's body unread and decode straight from its bytes. Whatever the body
    // is, the answer and the console lines are those of the body read as JSON first.
    void answersFromUnreadBytesAreThoseOfTheReadJson_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");

        const QList<std::pair<const char *, QByteArray>> bodies{
            {"payload", R"({"success":true,"result":{"id":1,"name":"a"}})"},
            {"data payload with spaces", " {\n \"data\" : { \"name\":\"\\u00e9t\u00e9\", \"id\":2 } }\n"},
            {"list payload", R"({"result":[{"id":1,"name":"a"},{"id":2,"name":"b"}]})"},
            {"no payload", R"({"success":true,"message":"Done"})"},
            {"fixed message", R"({"success":false,"message":"INACTIVE"})"},
            {"wrong type in payload", R"({"result":{"id":"7","name":"a"}})"},
            {"failure envelope", R"({"success":false,"message":"Course gone","result":"x"})"},
            {"failure envelope saying success", R"({"success":true,"message":"ok","result":"x"})"},
            {"html", "<html>maintenance</html>"},
            {"cut off", R"({"result":{"id":1,)"},
            {"object and more", R"({"result":{"id":1,"name":"a"}} [])"},
            {"bare number", "12"},
            {"duplicate keys", R"({"result":{"id":1,"id":2,"name":"a"}})"},
            {"byte order mark", "\xEF\xBB\xBF{\"result\":{\"id\":1,\"name\":\"a\"}}"},
            {"control character in a string", "{\"result\":{\"id\":1,\"name\":\"a\tb\"}}"},
            {"number with leading zero", R"({"result":{"id":01,"name":"a"}})"},
            {"not an object", R"(["result"])"},
        };
        for (const char *type : {"item", "list", "bare item"}) {
            for (const auto &[name, body] : bodies) {
                QTest::addRow("%s, %s", type, name) << QString::fromLatin1(type) << 200 << body;
                if (QByteArray(name) == "failure envelope")
                    QTest::addRow("%s, %s, 404", type, name) << QString::fromLatin1(type) << 404 << body;
            }
        }
    }

    void answersFromUnreadBytesAreThoseOfTheReadJson()
    {
        QFETCH(QString, type);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);

        HTTPURLResponse response;
        response.statusCode = httpStatus;
        const Delivery unread{body, response, AnyError(), std::nullopt, true};
        const Delivery read = unread.withJSONRead();
        const auto answered = [&](const Delivery &delivery) {
            m_console.clear();
            QList<Outcome> outcomes;
            const auto record = [&outcomes](auto result, std::optional<int> status) {
                outcomes.append(outcomeOf(result, status));
            };
            if (type == QLatin1String("item"))
                ReplyStep::answer<Item>(delivery, true, ReplyStep::typedCallRules(ReplyKind::payload),
                                        Service::ServiceCompletion<Item>(record));
            else if (type == QLatin1String("list"))
                ReplyStep::answer<QList<Item>>(delivery, true, ReplyStep::listCallRules(),
                                               Service::ServiceCompletion<QList<Item>>(record));
            else
                ReplyStep::answerWithoutEnvelope<Item>(delivery, true,
                                                       Service::ServiceCompletion<Item>(record));
            return std::pair{outcomes, m_console};
        };
        const auto [fromBytes, bytesConsole] = answered(unread);
        const auto [fromJson, jsonConsole] = answered(read);
        QCOMPARE(fromBytes.size(), 1);
        QCOMPARE(fromJson.size(), 1);
        const Outcome &a = fromBytes.constFirst();
        const Outcome &b = fromJson.constFirst();
        QCOMPARE(a.success, b.success);
        QCOMPARE(a.value, b.value);
        QCOMPARE(a.kind, b.kind);
        QCOMPARE(a.message, b.message);
        QCOMPARE(a.hasError, b.hasError);
        QCOMPARE(a.errorText, b.errorText);
        QCOMPARE(a.status, b.status);
        QCOMPARE(bytesConsole, jsonConsole);
    }

    void serviceErrorTexts()
    {
        QCOMPARE(
            ServiceError::noInternetConnection(
                NetworkError(QNetworkReply::HostNotFoundError, "lookup failed"), QStringLiteral("ignored"))
                .localizedDescription(),
            localized(QStringLiteral("noNetwork")));
        QVERIFY(localized(QStringLiteral("noNetwork")) != QStringLiteral("noNetwork"));
        QCOMPARE(ServiceError::serverError(
                     HTTPError::responseValidationFailed(
                         HTTPError::ResponseValidationFailureReason::unacceptableStatusCode(500)),
                     QStringLiteral("ignored"))
                     .localizedDescription(),
                 QStringLiteral("Response status code was unacceptable: 500."));
        QCOMPARE(ServiceError::serverError(AnyError(), QString()).localizedDescription(), QString());
        QCOMPARE(
            ServiceError::serverError(AnyError(), QStringLiteral("No Data Found")).localizedDescription(),
            QStringLiteral("No Data Found"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestReplyContract)
#include "tst_ReplyContract.moc"
