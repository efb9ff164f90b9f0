#include "DemoServerProcess.h"
#include "KeptReplies.h"
#include "TestMain.h"

#include "kit/Console.h"

#include <QtTest>
#include <TestPaths.h>

// The course routes' replies byte for byte as they are kept in data/course-replies/: the course list
// under every status, filter and page, the instructor-led browse, the detail and the unit of
// courses of every kind, and the refusals, each for the learner the row names. How the server reads
// its tables may change; what it sends may not. The server's own address in a reply is kept as
// "{origin}" (and the media host's as "{media-origin}"), since each run has its own ports.
class TestDemoCourseReplies : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QHash<QString, QString> m_tokens;

    // A reply with this run's addresses written as the kept files write them, for a request that
    // named this host (its Host field names the host and the server's port).
    QByteArray keptForm(const QByteArray &body, const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return keptReplyForm(body, m_server.port(), m_server.mediaHostPort(), host);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(startForKeptReplies(m_server, &m_tokens, &error), qPrintable(error));
    }

    void repliesAreTheKeptBytes_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");

        const QString list = QStringLiteral("/api/mobile/courses");
        QTest::newRow("list") << "ana" << list << 200;
        QTest::newRow("list-page-2") << "ana" << list + "?page=2" << 200;
        QTest::newRow("list-page-3-of-7") << "ana" << list + "?page=3&pageSize=7" << 200;
        QTest::newRow("list-past-the-end") << "ana" << list + "?page=40" << 200;
        QTest::newRow("list-recent") << "ana" << list + "?status=recent&pageSize=100" << 200;
        QTest::newRow("list-yet-to-start") << "ana" << list + "?status=yetToStart" << 200;
        QTest::newRow("list-ongoing") << "ana" << list + "?status=ongoing" << 200;
        QTest::newRow("list-completed") << "ana" << list + "?status=completed" << 200;
        QTest::newRow("list-search") << "ana" << list + "?search=safety" << 200;
        QTest::newRow("list-search-escaped") << "ana" << list + "?search=%25" << 200;
        QTest::newRow("list-category-level")
            << "ana" << list + "?filters[category][0]=2&filters[category][1]=3&filters[level][0]=1" << 200;
        QTest::newRow("list-tags") << "ana" << list + "?filters[tags][0]=sales&filters[tags][1]=c%2B%2B"
                                   << 200;
        QTest::newRow("list-ravi-team") << "ravi" << list + "?pageSize=100" << 200;
        QTest::newRow("list-lucia") << "lucia" << list + "?pageSize=100" << 200;
        QTest::newRow("list-jonas-ongoing") << "jonas" << list + "?status=ongoing" << 200;
        QTest::newRow("list-bad-status") << "ana" << list + "?status=finished" << 422;
        QTest::newRow("list-bad-page") << "ana" << list + "?page=0" << 422;

        const QString browse = QStringLiteral("/api/mobile/browse-training");
        QTest::newRow("browse") << "ana" << browse << 200;
        QTest::newRow("browse-page-2-of-2") << "ana" << browse + "?page=2&pageSize=2" << 200;
        QTest::newRow("browse-search") << "lucia" << browse + "?search=cold" << 200;

        const QString detail = QStringLiteral("/api/mobile/courses/");
        QTest::newRow("detail-showcase") << "ana" << detail + "101" << 200;
        QTest::newRow("detail-showcase-expanded") << "ana" << detail + "101?primary_id=3002" << 200;
        QTest::newRow("detail-showcase-lucia") << "lucia" << detail + "101" << 200;
        QTest::newRow("detail-enrolled") << "ana" << detail + "102" << 200;
        QTest::newRow("detail-prerequisites") << "ana" << detail + "103" << 200;
        QTest::newRow("detail-dripping") << "ana" << detail + "104" << 200;
        QTest::newRow("detail-team") << "ravi" << detail + "106" << 200;
        QTest::newRow("detail-locked") << "ana" << detail + "107" << 200;
        QTest::newRow("detail-sessions") << "ana" << detail + "110" << 200;
        QTest::newRow("detail-sessions-jonas") << "jonas" << detail + "112" << 200;
        QTest::newRow("detail-two-units") << "jonas" << detail + "115" << 200;
        QTest::newRow("detail-archived") << "ana" << detail + "105" << 400;
        QTest::newRow("detail-other-team") << "ana" << detail + "106" << 404;
        QTest::newRow("detail-unknown") << "ana" << detail + "999" << 404;
        QTest::newRow("detail-bad-primary") << "ana" << detail + "101?primary_id=first" << 422;

        QTest::newRow("unit-showcase") << "ana" << detail + "101/primaries/3001" << 200;
        QTest::newRow("unit-dripping-second") << "ana" << detail + "104/primaries/3006" << 200;
        QTest::newRow("unit-of-another-course") << "ana" << detail + "101/primaries/3003" << 404;
    }

    void repliesAreTheKeptBytes()
    {
        QFETCH(QString, who);
        QFETCH(QString, path);
        QFETCH(int, status);

        const DemoServerProcess::Reply reply = m_server.send(
            "GET", path, {},
            {{"Accept", "application/json"}, {"Authorization", "Bearer " + m_tokens.value(who).toLatin1()}});
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.header("Content-Type"), QByteArray("application/json"));
        const QByteArray actual = keptForm(reply.body);

        const QString name = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".json");
        QFile kept(VELMORA_TEST_DATA("/course-replies/") + name);
        const QByteArray expected = kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
        if (actual != expected) {
            // What came, to set beside the kept file.
            QFile came(QDir::temp().filePath(QStringLiteral("course-reply-") + name));
            if (came.open(QIODevice::WriteOnly))
                came.write(actual);
            qWarning("%s differs from %s; the reply is in %s", qPrintable(path), qPrintable(kept.fileName()),
                     qPrintable(came.fileName()));
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(actual, expected);
    }

    // The addresses in a reply are those of the host the request named, whichever was named before:
    // what the server keeps of the items between replies holds for one origin only.
    void addressesFollowTheHostEachRequestNames()
    {
        QFile kept(VELMORA_TEST_DATA("/course-replies/detail-showcase.json"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray expected = kept.readAll();
        for (const QString &host : {QStringLiteral("127.0.0.1"), QStringLiteral("localhost"),
                                    QStringLiteral("127.0.0.1"), QStringLiteral("localhost")}) {
            const DemoServerProcess::Reply reply = m_server.send(
                "GET", QStringLiteral("/api/mobile/courses/101"), {},
                {{"Host", QStringLiteral("%1:%2").arg(host).arg(m_server.port()).toLatin1()},
                 {"Authorization", "Bearer " + m_tokens.value(QStringLiteral("ana")).toLatin1()}});
            QCOMPARE(reply.status, 200);
            QVERIFY2(keptForm(reply.body, host) == expected, qPrintable(host));
        }
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoCourseReplies)
#include "tst_DemoCourseReplies.moc"
