#include "TestMain.h"
#include "server/kit/Router.h"
#include "server/media/MediaArea.h"

#include <QtTest>

// The demo server's web content outside the mobile API: the files the web views load, whole or by
// one byte range (a video seeks with them), and nothing outside its folders.
class TestDemoWebFiles : public QObject {
    Q_OBJECT

    static ServerReply get(const QString &path, const QByteArray &range = {})
    {
        Router router;
        MediaArea area;
        area.addRoutes(router);
        ServerRequest request;
        request.method = "GET";
        request.encodedPath = path;
        request.segments = Router::segmentsOf(path);
        if (!range.isEmpty())
            request.headers.append({"Range", range});
        const Router::Match match = router.resolve(request);
        if (!match.route)
            return ServerReply::empty(404);
        return router.dispatch(match, request);
    }

    static QByteArray header(const ServerReply &reply, const QByteArray &name)
    {
        for (const auto &field : reply.headers) {
            if (field.first.compare(name, Qt::CaseInsensitive) == 0)
                return field.second;
        }
        return {};
    }

private slots:
    void files_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("contains");
        QTest::newRow("SCORM launch page")
            << "/web/scorm/index.html" << 200 << QByteArray("text/html") << QByteArray("window.API");
        QTest::newRow("SCORM manifest") << "/web/scorm/imsmanifest.xml" << 200
                                        << QByteArray("application/xml") << QByteArray("<manifest");
        QTest::newRow("links page") << "/web/pages/links.html" << 200 << QByteArray("text/html")
                                    << QByteArray("href=\"javascript:");
        QTest::newRow("sample video")
            << "/web/video/sample.ogv" << 200 << QByteArray("video/ogg") << QByteArray("OggS");
        QTest::newRow("lesson video")
            << "/web/video/viewers-lesson.mp4" << 200 << QByteArray("video/mp4") << QByteArray("ftypisom");
        QTest::newRow("unknown file") << "/web/pages/missing.html" << 404 << QByteArray() << QByteArray();
        QTest::newRow("climbing out")
            << "/web/pages/..%2F..%2Fseed%2Fauth.json" << 404 << QByteArray() << QByteArray();
        QTest::newRow("hidden name") << "/web/pages/.plain.html" << 404 << QByteArray() << QByteArray();
    }
    void files()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, contains);
        const ServerReply reply = get(path);
        QCOMPARE(reply.status, status);
        if (status != 200)
            return;
        QVERIFY(reply.contentType.startsWith(contentType));
        QVERIFY(reply.body.contains(contains));
        QCOMPARE(header(reply, "Accept-Ranges"), QByteArray("bytes"));
    }

    // A player streaming the lesson video learns its duration only from the header (moov), so the
    // header must come before the frames (mdat).
    void lessonVideoHeaderComesFirst()
    {
        const QByteArray body = get(QStringLiteral("/web/video/viewers-lesson.mp4")).body;
        QVERIFY(body.indexOf("moov") > 0);
        QVERIFY(body.indexOf("moov") < body.indexOf("mdat"));
    }

    // The video is small: a few KB, as committed.
    void sampleVideoIsSmall()
    {
        const ServerReply reply = get(QStringLiteral("/web/video/sample.ogv"));
        QVERIFY(reply.body.size() > 1000);
        QVERIFY(reply.body.size() < 16 * 1024);
    }

    void ranges_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::newRow("from the start") << QByteArray("bytes=0-") << 206 << qint64(0) << qint64(-1);
        QTest::newRow("middle") << QByteArray("bytes=100-199") << 206 << qint64(100) << qint64(199);
        QTest::newRow("past the end is cut")
            << QByteArray("bytes=100-999999") << 206 << qint64(100) << qint64(-1);
        QTest::newRow("starts past the end") << QByteArray("bytes=999999-") << 416 << qint64(0) << qint64(0);
        QTest::newRow("backwards") << QByteArray("bytes=200-100") << 416 << qint64(0) << qint64(0);
        QTest::newRow("several ranges: whole file")
            << QByteArray("bytes=0-1,5-6") << 200 << qint64(0) << qint64(-1);
    }
    void ranges()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        const QByteArray whole = get(QStringLiteral("/web/video/sample.ogv")).body;
        const ServerReply reply = get(QStringLiteral("/web/video/sample.ogv"), range);
        QCOMPARE(reply.status, status);
        const qint64 end = last < 0 ? whole.size() - 1 : last;
        if (status == 206) {
            QCOMPARE(reply.body, whole.mid(first, end - first + 1));
            QCOMPARE(header(reply, "Content-Range"), QByteArray("bytes ") + QByteArray::number(first) + '-' +
                                                         QByteArray::number(end) + '/' +
                                                         QByteArray::number(whole.size()));
        } else if (status == 416) {
            QCOMPARE(header(reply, "Content-Range"),
                     QByteArray("bytes */") + QByteArray::number(whole.size()));
        } else {
            QCOMPARE(reply.body, whole);
        }
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoWebFiles)
#include "tst_DemoWebFiles.moc"
