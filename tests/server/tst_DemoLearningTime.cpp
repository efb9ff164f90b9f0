#include "DemoServerProcess.h"
#include "TestMain.h"

#include "kit/Console.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The demo server's learning-time route: each post is kept as it came, per learner, for an item of
// the course named in the path, in whole seconds; the test control reads them back.
class TestDemoLearningTime : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QString m_token;

    DemoServerProcess::Reply post(qint64 course, const QByteArray &body, bool signedIn = true)
    {
        QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "application/json"}};
        if (signedIn)
            headers.append({"Authorization", "Bearer " + m_token.toLatin1()});
        return m_server.send("POST", QStringLiteral("/api/mobile/mentee/course/%1/track-time").arg(course),
                             body, headers);
    }

    QJsonArray records()
    {
        return m_server.send("GET", QStringLiteral("/__test/learning-time")).json().value("result").toArray();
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

    void keepsEachPostAndAnswersTheItemsTotal()
    {
        DemoServerProcess::Reply first =
            post(102, R"({"course_structure_secondary_id": 7007, "duration": 12})");
        QCOMPARE(first.status, 200);
        QCOMPARE(first.json().value("result").toInteger(), 12);
        const DemoServerProcess::Reply second =
            post(102, R"({"course_structure_secondary_id": 7007, "duration": 30})");
        QCOMPARE(second.json().value("result").toInteger(), 42);

        const QJsonArray kept = records();
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.at(1).toObject(), (QJsonObject{{"email", DemoServerProcess::demoEmail()},
                                                     {"course_id", 102},
                                                     {"course_structure_secondary_id", 7007},
                                                     {"duration", 30}}));
        QVERIFY2(m_server.reset(), "reset");
        QVERIFY(records().isEmpty());
    }

    void refusesWhatIsNotWholeTimeOnTheCoursesItem_data()
    {
        QTest::addColumn<qint64>("course");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("status");
        QTest::newRow("no token") << qint64(102)
                                  << QByteArray(R"({"course_structure_secondary_id": 7007, "duration": 5})")
                                  << false << 401;
        QTest::newRow("item of another course")
            << qint64(102) << QByteArray(R"({"course_structure_secondary_id": 7001, "duration": 5})") << true
            << 404;
        QTest::newRow("unknown course")
            << qint64(999999) << QByteArray(R"({"course_structure_secondary_id": 7007, "duration": 5})")
            << true << 404;
        QTest::newRow("fraction of a second")
            << qint64(102) << QByteArray(R"({"course_structure_secondary_id": 7007, "duration": 5.5})")
            << true << 422;
        QTest::newRow("negative duration")
            << qint64(102) << QByteArray(R"({"course_structure_secondary_id": 7007, "duration": -1})") << true
            << 422;
        QTest::newRow("duration as text")
            << qint64(102) << QByteArray(R"({"course_structure_secondary_id": 7007, "duration": "5"})")
            << true << 422;
        QTest::newRow("no item") << qint64(102) << QByteArray(R"({"duration": 5})") << true << 422;
        QTest::newRow("not JSON") << qint64(102) << QByteArray("duration=5") << true << 422;
    }
    void refusesWhatIsNotWholeTimeOnTheCoursesItem()
    {
        QFETCH(qint64, course);
        QFETCH(QByteArray, body);
        QFETCH(bool, signedIn);
        QFETCH(int, status);
        QCOMPARE(post(course, body, signedIn).status, status);
        QVERIFY(records().isEmpty());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoLearningTime)
#include "tst_DemoLearningTime.moc"
