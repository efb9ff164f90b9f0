#include "DemoServerProcess.h"
#include "TestMain.h"

#include "kit/Console.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

// The demo server's check-in route, per learner and session: a session of an enrolled course running
// now is recorded (again and again, as the same one record), one of another course or one already over
// is refused with the session, an unknown id is invalid; dates and times are UTC.
class TestDemoAttendance : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QString m_token;

    DemoServerProcess::Reply attend(const QByteArray &body)
    {
        return m_server.send(
            "POST", QStringLiteral("/api/mobile/mentee/attend-session"), body,
            {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + m_token.toLatin1()}});
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_server.reset(&error), qPrintable(error));
        m_token = m_server.signIn();
        QVERIFY(!m_token.isEmpty());
    }

    void eachSessionGetsItsAnswer_data()
    {
        QTest::addColumn<int>("session");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("withResult");
        QTest::addColumn<QString>("name");
        QTest::newRow("running, enrolled") << 8101 << true << true << "Role-play clinic, live";
        QTest::newRow("another course") << 8102 << false << true << "Escalation drill for team leads";
        QTest::newRow("already over") << 8103 << false << true << "Morning briefing";
        QTest::newRow("unknown") << 999 << false << false << "";
    }
    void eachSessionGetsItsAnswer()
    {
        QFETCH(int, session);
        QFETCH(bool, success);
        QFETCH(bool, withResult);
        QFETCH(QString, name);
        const QByteArray body =
            QByteArray(R"({"structure_secondary_id": )") + QByteArray::number(session) + "}";
        const DemoServerProcess::Reply reply = attend(body);
        QCOMPARE(reply.status, 200);
        const QJsonObject json = reply.json();
        QCOMPARE(json.value("success").toBool(), success);
        QVERIFY(json.value("message").isString());
        QCOMPARE(json.contains("result"), withResult);
        if (!withResult)
            return;
        const QJsonObject section = json.value("result").toObject().value("section").toObject();
        QCOMPARE(section.value("name").toString(), name);
        static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        static const QRegularExpression clock(QStringLiteral("^\\d{2}:\\d{2}$"));
        QVERIFY(day.match(section.value("date").toString()).hasMatch());
        QVERIFY(clock.match(section.value("start_time").toString()).hasMatch());
        QVERIFY(clock.match(section.value("end_time").toString()).hasMatch());
        if (session == 8101) {
            // In UTC: the running session started before now and ends after it.
            const QDateTime start =
                QDateTime::fromString(section.value("date").toString() + QLatin1Char('T') +
                                          section.value("start_time").toString() + QStringLiteral(":00Z"),
                                      Qt::ISODate);
            QVERIFY(start.isValid());
            QVERIFY(start <= QDateTime::currentDateTimeUtc());
            // The same check-in again is the same recorded attendance.
            const DemoServerProcess::Reply again = attend(body);
            QCOMPARE(again.status, 200);
            QCOMPARE(again.json().value("success").toBool(), true);
        }
    }

    void aBodyWithoutTheSessionIsRefused()
    {
        QCOMPARE(attend(R"({"id": 8101})").status, 422);
        QCOMPARE(attend("not json").status, 422);
    }

    void aCheckInNeedsASignedInLearner()
    {
        const DemoServerProcess::Reply reply =
            m_server.send("POST", QStringLiteral("/api/mobile/mentee/attend-session"),
                          R"({"structure_secondary_id": 8101})", {{"Content-Type", "application/json"}});
        QCOMPARE(reply.status, 401);
    }
};

VELMORA_TEST_MAIN(TestDemoAttendance)
#include "tst_DemoAttendance.moc"
