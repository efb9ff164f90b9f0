#include "DemoRecords.h"
#include "DemoServerProcess.h"
#include "ServiceCallProbe.h"
#include "TestMain.h"

#include "api/RefreshTokenModel.h"
#include "base/Permissions.h"
#include "kit/Console.h"

#include <QtTest>

using Languages = QList<DemoLanguage>;

// Each fault the demo server can be asked for, met by a typed call of the client: the call answers
// exactly once and ends in the state the fault calls for.
class TestFaultInjection : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QString m_token;

    ProbeRoute languages() const { return ProbeRoute::get(QStringLiteral("/languages"), m_token); }

    ProbeRoute languagesWith(const QString &query) const
    {
        ProbeRoute route = languages();
        route.query = query;
        return route;
    }

    void addFault(const DemoFault &fault)
    {
        QString error;
        QVERIFY2(m_server.addFault(fault, &error), qPrintable(error));
    }

    // Waits until the server has seen `count` requests for the route.
    bool waitForRequests(const QString &route, int count)
    {
        return QTest::qWaitFor(
            [&] {
                int seen = 0;
                for (const LoggedRequest &request : m_server.requests())
                    seen += request.route == route ? 1 : 0;
                return seen >= count;
            },
            10000);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY2(m_server.useForApp(&error), qPrintable(error));
        m_token = m_server.signIn();
        QVERIFY(!m_token.isEmpty());
    }

    void init()
    {
        QVERIFY(m_server.clearFaults());
        QVERIFY(m_server.clearRequests());
    }

    void delayedReplyArrivesOnce()
    {
        addFault(DemoFault::delay(QStringLiteral("getLanguageList"), 400));
        const auto outcomes = ServiceCallProbe<Languages>::call(languages());
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(outcomes.first().isSuccess());
        QCOMPARE(outcomes.first().value->size(), 3);
        QVERIFY2(outcomes.first().elapsedMs >= 400, qPrintable(QString::number(outcomes.first().elapsedMs)));
    }

    void forcedStatusEndsInThatFailure_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("service unavailable") << 503;
        QTest::newRow("server error") << 500;
        QTest::newRow("not found") << 404;
        QTest::newRow("unauthorised") << 401;
    }

    void forcedStatusEndsInThatFailure()
    {
        QFETCH(int, status);
        addFault(DemoFault::forcedStatus(QStringLiteral("getLanguageList"), status));
        const auto outcomes = ServiceCallProbe<Languages>::call(languages());
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.first().isSuccess());
        QCOMPARE(outcomes.first().kind(), ServiceError::Kind::serverError);
        QCOMPARE(outcomes.first().status, std::optional<int>(status));
    }

    void faultKeepsToItsRouteAndItsCount()
    {
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("getLanguageList"), 503);
        fault.times = 1;
        addFault(fault);
        const auto permissions = ServiceCallProbe<Permissions>::call(
            ProbeRoute::get(QStringLiteral("/user-profile/permissions"), m_token));
        QCOMPARE(permissions.size(), 1);
        QVERIFY(permissions.first().isSuccess());

        const auto first = ServiceCallProbe<Languages>::call(languages());
        const auto second = ServiceCallProbe<Languages>::call(languages());
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().status, std::optional<int>(503));
        QCOMPARE(second.size(), 1);
        QVERIFY(second.first().isSuccess());
    }

    // A fault with a query item fails only the requests that carry it (one kind of a list whose kinds
    // share a route); the item's name may also be a bracketed part of a filter's name.
    void faultKeepsToItsQuery()
    {
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("getLanguageList"), 503);
        fault.query = QStringLiteral("type=todo_course");
        fault.times = 2;
        addFault(fault);
        const auto other = ServiceCallProbe<Languages>::call(
            languagesWith(QStringLiteral("filters%5Btype%5D%5B0%5D=todo_event")));
        QCOMPARE(other.size(), 1);
        QVERIFY(other.first().isSuccess());
        const auto plain = ServiceCallProbe<Languages>::call(languages());
        QVERIFY(plain.first().isSuccess());
        const auto bracketed = ServiceCallProbe<Languages>::call(
            languagesWith(QStringLiteral("filters%5Btype%5D%5B0%5D=todo_course")));
        QCOMPARE(bracketed.size(), 1);
        QCOMPARE(bracketed.first().status, std::optional<int>(503));
        const auto named =
            ServiceCallProbe<Languages>::call(languagesWith(QStringLiteral("type=todo_course")));
        QCOMPARE(named.first().status, std::optional<int>(503));
        // Its two uses are spent.
        const auto after =
            ServiceCallProbe<Languages>::call(languagesWith(QStringLiteral("type=todo_course")));
        QVERIFY(after.first().isSuccess());
    }

    void brokenBodyEndsInOneFailure_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        // A 200 without readable JSON is a reading failure that keeps the status.
        QTest::newRow("empty") << "empty" << 200 << QString();
        QTest::newRow("malformed JSON") << "malformed" << 200 << QString();
        QTest::newRow("HTML page") << "html" << 200 << QString();
        // A readable envelope without payload is the no-data outcome.
        QTest::newRow("envelope without payload") << "custom" << 402 << "No Data Found";
    }

    void brokenBodyEndsInOneFailure()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QString, message);
        DemoFault fault = DemoFault::brokenBody(QStringLiteral("getLanguageList"), kind);
        fault.customBody = R"({"success":false,"message":"Down for maintenance"})";
        addFault(fault);
        const auto outcomes = ServiceCallProbe<Languages>::call(languages());
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.first().isSuccess());
        QCOMPARE(outcomes.first().kind(), ServiceError::Kind::serverError);
        QCOMPARE(outcomes.first().status, std::optional<int>(status));
        if (!message.isNull())
            QCOMPARE(outcomes.first().message(), message);
    }

    void droppedConnectionIsNoConnection()
    {
        addFault(DemoFault::droppedConnection(QStringLiteral("getLanguageList")));
        const auto outcomes = ServiceCallProbe<Languages>::call(languages());
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.first().isSuccess());
        QCOMPARE(outcomes.first().kind(), ServiceError::Kind::noInternetConnection);
        QCOMPARE(outcomes.first().status, std::optional<int>(0));
        QVERIFY(waitForRequests(QStringLiteral("getLanguageList"), 1));
    }

    void expiredTokenFaultExpiresTheSession()
    {
        const QString token = m_server.signIn(QStringLiteral("ravi.menon@fjordline.example"));
        DemoFault fault = DemoFault::expiredToken(QStringLiteral("getLanguageList"));
        fault.times = 1;
        addFault(fault);
        const auto refused =
            ServiceCallProbe<Languages>::call(ProbeRoute::get(QStringLiteral("/languages"), token));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().status, std::optional<int>(401));
        // The token itself has expired, not just that one reply: only a refresh helps.
        const auto still =
            ServiceCallProbe<Languages>::call(ProbeRoute::get(QStringLiteral("/languages"), token));
        QCOMPARE(still.size(), 1);
        QCOMPARE(still.first().status, std::optional<int>(401));

        ProbeRoute refresh = ProbeRoute::json("POST", "/refresh-token", QJsonObject{{"token", token}});
        refresh.validated = false;
        const auto refreshed = ServiceCallProbe<TokenResult>::call(refresh);
        QVERIFY(refreshed.size() == 1 && refreshed.first().isSuccess());
        const auto retried = ServiceCallProbe<Languages>::call(
            ProbeRoute::get(QStringLiteral("/languages"), *refreshed.first().value->token));
        QCOMPARE(retried.size(), 1);
        QVERIFY(retried.first().isSuccess());
    }

    void heldRepliesWaitForTheCount()
    {
        addFault(DemoFault::holdUntilCount(QStringLiteral("getLanguageList"), 3));
        ServiceCallProbe<Languages> probe;
        probe.start(languages());
        probe.start(languages());
        QVERIFY(waitForRequests(QStringLiteral("getLanguageList"), 2));
        // A request is logged when it comes in; its reply is held once a worker has made it.
        QTRY_COMPARE(m_server.heldReplies(), 2);
        QCOMPARE(probe.answers(), 0);

        probe.start(languages());
        QVERIFY(probe.waitForAnswers(3));
        QCOMPARE(probe.answers(), 3);
        for (const auto &outcome : probe.outcomes())
            QVERIFY(outcome.isSuccess());
        QCOMPARE(m_server.heldReplies(), 0);
    }

    void heldRepliesWaitForQuiet()
    {
        addFault(DemoFault::holdUntilQuiet(QStringLiteral("getLanguageList"), 500));
        ServiceCallProbe<Languages> probe;
        probe.start(languages());
        probe.start(languages());
        QVERIFY(probe.waitForAnswers(2));
        QCOMPARE(probe.answers(), 2);
        for (const auto &outcome : probe.outcomes()) {
            QVERIFY(outcome.isSuccess());
            QVERIFY2(outcome.elapsedMs >= 500, qPrintable(QString::number(outcome.elapsedMs)));
        }
    }

    void clearingFaultsSendsHeldReplies()
    {
        addFault(DemoFault::holdUntilCount(QStringLiteral("getLanguageList"), 10));
        ServiceCallProbe<Languages> probe;
        probe.start(languages());
        QVERIFY(waitForRequests(QStringLiteral("getLanguageList"), 1));
        // A request is logged before a worker has held its reply: clear once it is held.
        QTRY_COMPARE(m_server.heldReplies(), 1);
        QCOMPARE(probe.answers(), 0);
        QVERIFY(m_server.clearFaults());
        QVERIFY(probe.waitForAnswers(1));
        QCOMPARE(probe.answers(), 1);
        QVERIFY(probe.outcomes().first().isSuccess());
    }

    void refusesFaultsItDoesNotKnow_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("unknown key") << QByteArray(R"({"route":"login","explode":true})");
        QTest::newRow("no route") << QByteArray(R"({"drop":true})");
        QTest::newRow("status out of range") << QByteArray(R"({"route":"login","status":99})");
        QTest::newRow("unknown body kind") << QByteArray(R"({"route":"login","body":"xml"})");
        QTest::newRow("not JSON") << QByteArray("drop everything");
    }

    void refusesFaultsItDoesNotKnow()
    {
        QFETCH(QByteArray, body);
        QCOMPARE(m_server.send("POST", QStringLiteral("/__test/faults"), body).status, 400);
        QCOMPARE(
            m_server.send("GET", QStringLiteral("/__test/faults")).json().value("result").toArray().size(),
            0);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_FaultInjection.moc"
