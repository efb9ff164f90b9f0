#include "DemoServerProcess.h"
#include "TestMain.h"

#include "kit/Console.h"

#include <QtTest>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <algorithm>

// The course reads run on the demo server's worker threads when requests come in together, each
// thread on its own connection to the database. Answered together they must be what one at a time
// gives, follow what the server's own thread wrote before them, and read the rebuilt database after
// a reset (which replaces the files under every connection).
class TestDemoParallelReads : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QByteArray m_token;

    const QStringList m_paths{
        QStringLiteral("/api/mobile/courses"), QStringLiteral("/api/mobile/courses?page=2&pageSize=5"),
        QStringLiteral("/api/mobile/courses/101"), QStringLiteral("/api/mobile/courses/104"),
        QStringLiteral("/api/mobile/browse-training")};

    // Every path `rounds` times, all sent at once (the manager opens several connections); the
    // bodies by path, one list per path.
    QHash<QString, QList<QByteArray>> together(const QStringList &paths, int rounds)
    {
        QNetworkAccessManager network;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(m_server.caFile()));
        QList<QPair<QString, QNetworkReply *>> replies;
        for (int round = 0; round < rounds; ++round) {
            for (const QString &path : paths) {
                QNetworkRequest request(QUrl(m_server.baseUrl() + path));
                request.setSslConfiguration(tls);
                request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
                request.setRawHeader("Authorization", "Bearer " + m_token);
                request.setRawHeader("Accept", "application/json");
                replies.append({path, network.get(request)});
            }
        }
        const bool finished = QTest::qWaitFor(
            [&] {
                return std::all_of(replies.cbegin(), replies.cend(),
                                   [](const auto &sent) { return sent.second->isFinished(); });
            },
            15000);
        if (!finished)
            qWarning("not every reply came within 15 s");
        QHash<QString, QList<QByteArray>> bodies;
        for (const auto &[path, reply] : std::as_const(replies)) {
            if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
                qWarning("%s: %s", qPrintable(path), qPrintable(reply->errorString()));
            // An unfinished reply gives an empty body, which no comparison takes.
            bodies[path].append(reply->readAll());
            reply->deleteLater();
        }
        return bodies;
    }

    QByteArray alone(const QString &path)
    {
        const DemoServerProcess::Reply reply =
            m_server.send("GET", path, QByteArray(), {{"Authorization", "Bearer " + m_token}});
        return reply.status == 200 ? reply.body : QByteArray();
    }

    bool enrolledIn(const QByteArray &detail)
    {
        return QJsonDocument::fromJson(detail)
            .object()
            .value(QLatin1String("result"))
            .toObject()
            .value(QLatin1String("is_enrolled"))
            .toBool();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_token = m_server.signIn().toLatin1();
        QVERIFY(!m_token.isEmpty());
    }

    void togetherAsAlone()
    {
        QHash<QString, QByteArray> expected;
        for (const QString &path : m_paths) {
            expected.insert(path, alone(path));
            QVERIFY2(!expected.value(path).isEmpty(), qPrintable(path));
        }
        const QHash<QString, QList<QByteArray>> bodies = together(m_paths, 8);
        for (const QString &path : m_paths) {
            QCOMPARE(bodies.value(path).size(), 8);
            for (const QByteArray &body : bodies.value(path))
                QCOMPARE(body, expected.value(path));
        }
    }

    void followWritesAndResets()
    {
        const QString detail = QStringLiteral("/api/mobile/courses/101");
        // Warm every worker's connection on the database as seeded.
        for (const QByteArray &body : together({detail}, 12).value(detail))
            QVERIFY(enrolledIn(body));

        const DemoServerProcess::Reply left =
            m_server.send("PATCH", QStringLiteral("/api/mobile/mentee-self-unenrollment/course/101"),
                          QByteArray(), {{"Authorization", "Bearer " + m_token}});
        QCOMPARE(left.status, 200);
        for (const QByteArray &body : together({detail}, 12).value(detail))
            QVERIFY(!enrolledIn(body));

        QString error;
        QVERIFY2(m_server.reset(&error), qPrintable(error));
        m_token = m_server.signIn().toLatin1();
        const QList<QByteArray> afterReset = together({detail}, 12).value(detail);
        QCOMPARE(afterReset.size(), 12);
        for (const QByteArray &body : afterReset)
            QVERIFY2(enrolledIn(body), body.left(200).constData());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoParallelReads)
#include "tst_DemoParallelReads.moc"
