#include "TestMain.h"
#include "server/kit/DemoHttpServer.h"
#include "server/kit/RequestLog.h"

#include <QtTest>

namespace {

// A request whose entry grows with `pathLength` (paths are cut at 4096 characters).
ServerRequest requestOf(qint64 sequence, int pathLength)
{
    ServerRequest request;
    request.sequence = sequence;
    request.method = "GET";
    request.encodedPath = QLatin1Char('/') + QString(pathLength, QLatin1Char('p'));
    request.headers.append({QByteArray("Accept"), QByteArray("application/json")});
    return request;
}

// The size of one request's entry, from a log that holds only it.
qsizetype entrySize(const ServerRequest &request)
{
    RequestLog alone;
    alone.record(request);
    return alone.totalBytes();
}

QList<qint64> sequences(const QJsonArray &entries)
{
    QList<qint64> list;
    for (const QJsonValue &entry : entries)
        list.append(entry.toObject().value(QLatin1String("sequence")).toInteger());
    return list;
}

} // namespace

class TestRequestLog : public QObject {
    Q_OBJECT

private slots:
    // The log keeps the latest entries that fit its count and size, exactly as if every entry were
    // made and the oldest pushed out the moment each request arrived, whenever the log is read.
    void keepsTheLatestEntriesThatFit_data()
    {
        QTest::addColumn<int>("maxEntries");
        // In entries of the smallest kind (a path of 10 characters), plus a little.
        QTest::addColumn<double>("sizeInSmallEntries");
        QTest::addColumn<QList<int>>("pathLengths");
        // After which requests (by index) the log is read.
        QTest::addColumn<QList<int>>("readAfter");

        const QList<int> tenSmall(10, 10);
        QTest::newRow("within the caps") << 100 << 100.0 << QList<int>{10, 20, 30, 40, 50} << QList<int>{};
        QTest::newRow("the count") << 3 << 100.0 << tenSmall << QList<int>{};
        QTest::newRow("the count, read between") << 3 << 100.0 << tenSmall << QList<int>{1, 4, 5, 8};
        QTest::newRow("the size") << 100 << 2.5 << tenSmall << QList<int>{};
        QTest::newRow("the size, read between") << 100 << 2.5 << tenSmall << QList<int>{0, 6};
        // A larger newer entry pushes out older ones, and a small one older than it never stays.
        QTest::newRow("a larger newer entry")
            << 100 << 6.5 << QList<int>{10, 10, 10, 10, 600, 10} << QList<int>{};
        QTest::newRow("a larger newer entry, read between")
            << 100 << 6.5 << QList<int>{10, 10, 10, 10, 600, 10} << QList<int>{3};
        // An entry larger than the whole log is not kept, nor anything before it.
        QTest::newRow("an entry larger than the log")
            << 100 << 3.5 << QList<int>{10, 10, 3000, 10, 10} << QList<int>{1};
    }

    void keepsTheLatestEntriesThatFit()
    {
        QFETCH(int, maxEntries);
        QFETCH(double, sizeInSmallEntries);
        QFETCH(QList<int>, pathLengths);
        QFETCH(QList<int>, readAfter);

        RequestLog::Limits limits;
        limits.maxEntries = maxEntries;
        limits.maxTotalBytes = qsizetype(sizeInSmallEntries * double(entrySize(requestOf(1, 10))));
        RequestLog log(limits);

        // The model: every entry made at once, the oldest pushed out while the caps are exceeded.
        QList<qint64> kept;
        QList<qsizetype> keptSizes;
        qsizetype keptBytes = 0;
        for (int i = 0; i < pathLengths.size(); ++i) {
            const ServerRequest request = requestOf(i + 1, pathLengths.at(i));
            log.record(request);
            kept.append(request.sequence);
            keptSizes.append(entrySize(request));
            keptBytes += keptSizes.constLast();
            while (!kept.isEmpty() && (kept.size() > limits.maxEntries || keptBytes > limits.maxTotalBytes)) {
                kept.removeFirst();
                keptBytes -= keptSizes.takeFirst();
            }
            if (readAfter.contains(i)) {
                QCOMPARE(sequences(log.entries()), kept);
                QCOMPARE(log.totalBytes(), keptBytes);
            }
        }
        QCOMPARE(sequences(log.entries()), kept);
        QCOMPARE(log.totalBytes(), keptBytes);
    }

    // Entries are made from the request as it was recorded, with its secrets replaced.
    void entriesShowTheRecordedRequestRedacted()
    {
        RequestLog log;
        ServerRequest request = requestOf(7, 4);
        request.method = "POST";
        request.rawQuery = QStringLiteral("page=2&token=abc123");
        request.headers.append({QByteArray("Authorization"), QByteArray("Bearer very-secret")});
        request.headers.append({QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")});
        request.body = "email=a%40b.c&password=hunter2";
        request.routeName = QStringLiteral("login");
        log.record(request);
        // Later changes to the caller's copy do not reach the entry.
        request.body = "changed";

        const QJsonArray entries = log.entries();
        QCOMPARE(entries.size(), 1);
        const QJsonObject entry = entries.first().toObject();
        QCOMPARE(entry.value("sequence").toInteger(), 7);
        QCOMPARE(entry.value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(entry.value("route").toString(), QStringLiteral("login"));
        QVERIFY(entry.value("query").toString().startsWith(QStringLiteral("page=2&token=")));
        QVERIFY(entry.value("body").toString().startsWith(QStringLiteral("email=a%40b.c&password=")));
        const QByteArray dump = QJsonDocument(entries).toJson();
        QVERIFY(!dump.contains("very-secret"));
        QVERIFY(!dump.contains("hunter2"));
        QVERIFY(!dump.contains("abc123"));
        QVERIFY(!dump.contains("changed"));
        QVERIFY(QDateTime::fromString(entry.value("received_at").toString(), Qt::ISODateWithMs).isValid());

        log.clear();
        QVERIFY(log.entries().isEmpty());
        QCOMPARE(log.totalBytes(), 0);
    }

    // The console's line per request shows a path up to its cut, and marks a longer one as cut.
    void theAccessLogCutsLongPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("line");
        const qsizetype cut = DemoHttpServer::maxLoggedPathChars;
        QCOMPARE(cut, 200);
        const QString longest = QStringLiteral("/") + QString(cut - 1, QLatin1Char('a'));
        QTest::newRow("a short path") << QStringLiteral("/api/mobile/courses")
                                      << QByteArray("velmora-demo-server: GET /api/mobile/courses 200");
        QTest::newRow("as long as the cut")
            << longest << "velmora-demo-server: GET " + longest.toUtf8() + " 200";
        QTest::newRow("one past the cut")
            << longest + QLatin1Char('b') << "velmora-demo-server: GET " + longest.toUtf8() + "\u2026 200";
        QTest::newRow("60 KB") << QStringLiteral("/") + QString(60 * 1024, QLatin1Char('a'))
                               << "velmora-demo-server: GET " + longest.toUtf8() + "\u2026 200";
    }
    void theAccessLogCutsLongPaths()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, line);
        QCOMPARE(DemoHttpServer::accessLogLine("GET", path, "200"), line);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestRequestLog)
#include "tst_RequestLog.moc"
