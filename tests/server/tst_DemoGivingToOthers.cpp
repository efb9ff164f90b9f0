#include "DemoServerProcess.h"
#include "TestMain.h"

#include "kit/Console.h"

#include <QtTest>

// Giving an event or a snippet to other learners as a to-do: the form's fields are checked, and one
// left out is a refusal with a reason (422), never a server error.
class TestDemoGivingToOthers : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QString m_token;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_token = m_server.signIn();
        QVERIFY(!m_token.isEmpty());
    }

    void aLeftOutFieldIsRefusedWithAReason_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<int>("status");
        const QString event = QStringLiteral("/api/mobile/event/501/assign");
        const QString snippet = QStringLiteral("/api/mobile/learning-snippets/101/share");
        const QByteArray dueDate =
            "&due_date=" + QDate::currentDate().addDays(7).toString(Qt::ISODate).toLatin1();
        QTest::newRow("event, every field")
            << event << QByteArray("description=Join+us&users[]=2&priority=1") << 200;
        QTest::newRow("event, an empty note")
            << event << QByteArray("description=&users[]=2&priority=1") << 200;
        QTest::newRow("event, no note") << event << QByteArray("users[]=2&priority=1") << 422;
        QTest::newRow("event, no one") << event << QByteArray("description=x&priority=1") << 422;
        QTest::newRow("snippet, every field")
            << snippet << "description=Read+this&users[]=2&priority=0" + dueDate << 200;
        QTest::newRow("snippet, an empty note")
            << snippet << "description=&users[]=2&priority=0" + dueDate << 200;
        QTest::newRow("snippet, no note") << snippet << "users[]=2&priority=0" + dueDate << 422;
    }

    void aLeftOutFieldIsRefusedWithAReason()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, form);
        QFETCH(int, status);
        const DemoServerProcess::Reply reply =
            m_server.send("POST", path, form,
                          {{"Content-Type", "application/x-www-form-urlencoded"},
                           {"Authorization", "Bearer " + m_token.toLatin1()}});
        QCOMPARE(reply.status, status);
        if (status == 422)
            QVERIFY(!reply.json().value("message").toString().isEmpty());
        else
            QCOMPARE(reply.json().value("success").toBool(), true);
    }
};

VELMORA_TEST_MAIN(TestDemoGivingToOthers)
#include "tst_DemoGivingToOthers.moc"
