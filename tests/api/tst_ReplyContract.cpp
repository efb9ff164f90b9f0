#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/ServiceCalls.h"
#include "base/LocalizationManager.h"
#include "course/Course.h"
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

// A record holding records, to show which failure of several the answer names.
struct Shelf {
    qint64 id = 0;
    Item head;
    QList<Item> items;
    std::optional<Item> spare;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Shelf::id), JSONField("head", &Shelf::head),
                          JSONField("items", &Shelf::items), JSONField("spare", &Shelf::spare)};
    }
};

// A course as the course list sends it; `i` varies the optional fields.
QByteArray courseJson(int i)
{
    QByteArray json =
        "{\"id\":" + QByteArray::number(100000 + i) + ",\"name\":\"Course " + QByteArray::number(i) +
        "\",\"created_at\":\"2023-04-01T10:15:30.000000Z\",\"category\":\"Sales\","
        "\"level\":\"Beginner\",\"access_right\":\"open\",\"is_published\":true,"
        "\"new_status\":false,\"image_url\":\"https://cdn.example.com/c/" +
        QByteArray::number(i) + ".png\",\"type\":\"self_paced\",\"sort_order\":" + QByteArray::number(i);
    if (i % 2 == 0)
        json += ",\"progress\":" + QByteArray::number(i % 101) + ",\"credit_score\":\"2.5\"";
    if (i % 3 == 0)
        json += ",\"is_completed\":false,\"is_overdue_course\":null";
    return json + "}";
}

// A course-list reply of `count` courses; `course` may change each course's bytes.
QByteArray coursePage(int count, const std::function<QByteArray(int, QByteArray)> &course = {})
{
    QByteArray data;
    for (int i = 0; i < count; ++i) {
        if (i)
            data += ',';
        data += course ? course(i, courseJson(i)) : courseJson(i);
    }
    return "{\"success\":true,\"message\":\"Courses\",\"data\":{\"data\":[" + data +
           "],\"current_page\":1,\"per_page\":300,\"total\":3000,\"path\":"
           "\"https://mobile.example.com/api/mobile/courses\",\"next_page_url\":null}}";
}

// A course's bytes with one field's value replaced (the field added when it is not there).
QByteArray withField(QByteArray course, const QByteArray &key, const QByteArray &value)
{
    const QByteArray quoted = "\"" + key + "\":";
    const qsizetype at = course.indexOf(quoted);
    if (at < 0)
        return course.chopped(1) + "," + quoted + value + "}";
    const qsizetype start = at + quoted.size();
    qsizetype end = start;
    if (course.at(start) == '"')
        end = course.indexOf('"', start + 1) + 1;
    else
        while (end < course.size() && course.at(end) != ',' && course.at(end) != '}')
            ++end;
    return course.replace(start, end - start, value);
}

// A course's bytes without one field (never the first).
QByteArray withoutField(QByteArray course, const QByteArray &key)
{
    const qsizetype at = course.indexOf("\"" + key + "\":");
    const qsizetype start = at + key.size() + 3;
    qsizetype end = start;
    if (course.at(start) == '"')
        end = course.indexOf('"', start + 1) + 1;
    else
        while (course.at(end) != ',' && course.at(end) != '}')
            ++end;
    return course.remove(at - 1, end - at + 1);
}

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

    // A reply the direct reader leaves in one place (a record it does not take, a value of a type the
    // record does not take) answers as the body read as JSON first, record for record and failure for
    // failure, whatever comes before and after that place.
    void pagesTheDirectReaderLeavesInPlacesAnswerAsTheReadJson_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("body");

        const auto page = [](const std::function<QByteArray(int, QByteArray)> &course) {
            return coursePage(300, course);
        };
        const auto courses = [](const char *name, const QByteArray &body) {
            QTest::newRow(name) << QStringLiteral("courses") << body;
        };
        courses("plain page", coursePage(300));
        courses("one record in a hundred carries its credit as a number", page([](int i, QByteArray c) {
                    return i % 100 == 99 ? withField(c, "credit_score", "4.5") : c;
                }));
        courses("the last record carries an unexpected type",
                page([](int i, QByteArray c) { return i == 299 ? withField(c, "is_published", "1") : c; }));
        courses("a record carries a surrogate-pair escape", page([](int i, QByteArray c) {
                    return i == 150 ? withField(c, "name", R"("\ud83d\ude00 Course")") : c;
                }));
        courses("a record carries a NUL escape", page([](int i, QByteArray c) {
                    return i == 10 ? withField(c, "level", R"("a\u0000b")") : c;
                }));
        courses("the envelope's message carries a surrogate-pair escape",
                coursePage(300).replace("\"message\":\"Courses\"", R"("message":"\ud83d\ude00 Courses")"));
        courses("a key no record names carries a surrogate-pair escape", page([](int i, QByteArray c) {
                    return i == 7 ? c.chopped(1) + R"(,"meta":{"note":"\ud83d\ude00"}})" : c;
                }));
        courses("a record names a key twice",
                page([](int i, QByteArray c) { return i == 42 ? c.chopped(1) + R"(,"name":"Again"})" : c; }));
        courses("a record names a key twice, once with a value of another type",
                page([](int i, QByteArray c) { return i == 42 ? c.chopped(1) + R"(,"name":5})" : c; }));
        courses("a record misses a required key",
                page([](int i, QByteArray c) { return i == 77 ? withoutField(c, "name") : c; }));
        courses("a record misses a required key after a field that fails", page([](int i, QByteArray c) {
                    return i == 77 ? withField(withoutField(c, "name"), "is_published", "1") : c;
                }));
        courses("two fields fail, the one declared first comes later in the bytes",
                page([](int i, QByteArray c) {
                    if (i != 5)
                        return c;
                    return withoutField(c, "is_published")
                        .replace("{\"id\":100005,", "{\"is_published\":1,\"id\":true,");
                }));
        courses("a record that is no object",
                page([](int i, QByteArray c) { return i == 8 ? QByteArray("\"course\"") : c; }));
        courses("an unknown enumeration case", page([](int i, QByteArray c) {
                    return i == 200 ? withField(c, "access_right", "\"closed\"") : c;
                }));
        courses("the page's address is no URL",
                withField(coursePage(300), "path", "\"https://mobile.example.com/a b\""));
        courses("a failing record, then a surrogate-pair escape further on", page([](int i, QByteArray c) {
                    if (i == 20)
                        return withField(c, "is_published", "\"yes\"");
                    return i == 250 ? withField(c, "name", R"("\ud83d\ude00")") : c;
                }));
        courses("a failing record, then bytes that are no JSON further on", page([](int i, QByteArray c) {
                    if (i == 20)
                        return withField(c, "is_published", "2");
                    return i == 250 ? withField(c, "name", "\"a\x01b\"") : c;
                }));
        courses("a failing record, then a cut-off page", coursePage(300, [](int i, QByteArray c) {
                                                             return i == 20 ? withField(c, "id", "\"x\"") : c;
                                                         }).chopped(40));
        courses(
            "a failing record, then a field of the page that fails too",
            withField(coursePage(
                          300, [](int i, QByteArray c) { return i == 20 ? withField(c, "id", "\"x\"") : c; }),
                      "current_page", "\"one\""));
        courses("an envelope flag of the wrong type after a failing record",
                coursePage(300, [](int i, QByteArray c) { return i == 20 ? withField(c, "id", "1.5") : c; })
                        .replace("{\"success\":true,", "{")
                        .chopped(1) +
                    ",\"success\":\"yes\"}");

        // With the flags a failure body names, so that the answer carries the decoding error itself.
        const auto shelf = [](const char *name, const QByteArray &body) {
            QTest::newRow(name) << QStringLiteral("shelf")
                                << "{\"success\":true,\"message\":\"ok\"," + body.mid(1);
        };
        shelf(
            "a nested record fails after a later-declared list fails",
            R"({"result":{"id":1,"items":[{"id":1,"name":"a"},{"id":2,"name":2}],"head":{"id":"h","name":"h"}}})");
        shelf("a nested record is missing, a later list fails",
              R"({"result":{"items":[{"id":"x","name":"a"}],"id":1}})");
        shelf(
            "an optional record with a surrogate escape",
            R"({"result":{"id":1,"head":{"id":1,"name":"a"},"items":[],"spare":{"id":3,"name":"\ud83d\ude00"}}})");
        shelf("an optional record of the wrong kind after a failing list",
              R"({"result":{"id":1,"head":{"id":1,"name":"a"},"items":[{"id":1}],"spare":[1]}})");
        shelf(
            "a list element that fails and then one the reader leaves",
            R"({"result":{"id":1,"head":{"id":1,"name":"a"},"items":[{"id":true,"name":"a"},{"id":1,"id":2,"name":"\ud83d\ude00"}]}})");
    }

    void pagesTheDirectReaderLeavesInPlacesAnswerAsTheReadJson()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, body);

        HTTPURLResponse response;
        response.statusCode = 200;
        const Delivery unread{body, response, AnyError(), std::nullopt, true};
        JSONEncoder encoder;
        encoder.outputFormatting = JSONSerialization::sortedKeys;
        const auto answered = [&](const Delivery &delivery) {
            m_console.clear();
            QStringList answers;
            const auto record = [&](auto result, std::optional<int> status) {
                answers << QString::number(status.value_or(-1));
                if (result.isSuccess()) {
                    answers << QString::fromUtf8(encoder.encode(Encodable::of(result.value())).value());
                    return;
                }
                const ServiceError &error = result.error();
                answers << QString::number(int(error.kind())) << error.message() << error.serverMessage()
                        << error.error().localizedDescription() << error.localizedDescription();
                if (const DecodingError *decoding = error.error().template as<DecodingError>())
                    answers << decoding->codingPathDescription() << decoding->debugDescription();
            };
            if (type == QLatin1String("courses"))
                ReplyStep::answer<CourseResult>(delivery, true, ReplyStep::typedCallRules(ReplyKind::payload),
                                                Service::ServiceCompletion<CourseResult>(record));
            else
                ReplyStep::answer<Shelf>(delivery, true, ReplyStep::listCallRules(),
                                         Service::ServiceCompletion<Shelf>(record));
            return std::pair{answers, m_console};
        };
        const auto [fromBytes, bytesConsole] = answered(unread);
        const auto [fromJson, jsonConsole] = answered(unread.withJSONRead());
        QVERIFY(!fromJson.isEmpty());
        QCOMPARE(fromBytes, fromJson);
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
