#include "DemoServerProcess.h"
#include "TestMain.h"
#include "server/media/MediaArea.h"

#include <QImage>
#include <QtTest>

// The demo server's media: files behind the token with byte ranges, a redirect to the media host
// (the same files, no token, on a port of their own), the generated large source streamed piece by
// piece, and the strip's pictures (one missing, one that is no picture).
class TestDemoMedia : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QString m_token;

    QList<QPair<QByteArray, QByteArray>> signedIn(const QByteArray &range = QByteArray()) const
    {
        QList<QPair<QByteArray, QByteArray>> headers{{"Authorization", "Bearer " + m_token.toLatin1()}};
        if (!range.isEmpty())
            headers.append({"Range", range});
        return headers;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY(m_server.mediaHostPort() != 0);
        QVERIFY(m_server.mediaHostPort() != m_server.port());
        m_token = m_server.signIn();
        QVERIFY(!m_token.isEmpty());
    }

    void keepsMediaBehindTheToken()
    {
        const QString path = QStringLiteral("/media/files/audio/lesson-tone.wav");
        QCOMPARE(m_server.send("GET", path).status, 401);
        const DemoServerProcess::Reply file = m_server.send("GET", path, {}, signedIn());
        QCOMPARE(file.status, 200);
        QCOMPARE(file.header("Content-Type"), QByteArray("audio/wav"));
        QVERIFY(file.body.startsWith("RIFF"));
        const DemoServerProcess::Reply head = m_server.send("HEAD", path, {}, signedIn());
        QCOMPARE(head.status, 200);
        QCOMPARE(head.header("Content-Length"), QByteArray::number(file.body.size()));
        QVERIFY(head.body.isEmpty());
        // Only the media folders: the web pages are not media.
        QCOMPARE(m_server.send("GET", QStringLiteral("/media/files/pages/plain.html"), {}, signedIn()).status,
                 404);
    }

    void redirectsToTheMediaHost()
    {
        const DemoServerProcess::Reply moved =
            m_server.send("GET", QStringLiteral("/media/moved/video/sample.ogv"), {}, signedIn());
        QCOMPARE(moved.status, 302);
        const QUrl target(QString::fromLatin1(moved.header("Location")));
        QCOMPARE(target.scheme(), QStringLiteral("https"));
        QCOMPARE(target.port(), int(m_server.mediaHostPort()));
        QCOMPARE(target.path(), QStringLiteral("/media/files/video/sample.ogv"));
    }

    // The viewers' audio lessons answer a player's range as the course media do.
    void viewersAudioAnswersARange_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("first");
        QTest::newRow("whole") << QByteArray() << 200 << qint64(0);
        QTest::newRow("from the start") << QByteArray("bytes=0-") << 206 << qint64(0);
        QTest::newRow("resumed") << QByteArray("bytes=100-") << 206 << qint64(100);
    }

    void viewersAudioAnswersARange()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(qint64, first);
        for (const QString &name :
             {QStringLiteral("c5-hold-tone.wav"), QStringLiteral("c5-lecture-01.wav")}) {
            const QString path = QStringLiteral("/storage/viewers-content/") + name;
            const QByteArray whole = m_server.send("GET", path, {}, signedIn()).body;
            QVERIFY(whole.size() > 200);
            const DemoServerProcess::Reply reply = m_server.send("GET", path, {}, signedIn(range));
            QCOMPARE(reply.status, status);
            QCOMPARE(reply.header("Accept-Ranges"), QByteArray("bytes"));
            QVERIFY(reply.body == whole.mid(first));
            if (status == 206)
                QCOMPARE(reply.header("Content-Range"), "bytes " + QByteArray::number(first) + '-' +
                                                            QByteArray::number(whole.size() - 1) + '/' +
                                                            QByteArray::number(whole.size()));
        }
    }

    // The generated source: the same bytes for any range, whether it goes out whole or in pieces.
    void generatesItsLargeSource_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("size");
        QTest::newRow("small, whole") << "1mb.bin" << QByteArray() << qint64(0) << qint64(1 << 20);
        QTest::newRow("streamed, whole") << "6mb.bin" << QByteArray() << qint64(0) << qint64(6 << 20);
        QTest::newRow("streamed range")
            << "64mb.bin" << QByteArray("bytes=33554000-39845455") << qint64(33554000) << qint64(6291456);
    }

    void generatesItsLargeSource()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, range);
        QFETCH(qint64, first);
        QFETCH(qint64, size);
        const DemoServerProcess::Reply reply =
            m_server.send("GET", QStringLiteral("/media/generated/") + name, {}, signedIn(range), 60000);
        QCOMPARE(reply.status, range.isEmpty() ? 200 : 206);
        QCOMPARE(reply.body.size(), size);
        QVERIFY(reply.body == MediaArea::generatedBytes(first, size));
    }

    void refusesGeneratedSizesOutOfBounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << "0mb.bin";
        QTest::newRow("too large") << "2048mb.bin";
        QTest::newRow("not a size") << "large.bin";
    }

    void refusesGeneratedSizesOutOfBounds()
    {
        QFETCH(QString, name);
        QCOMPARE(m_server.send("GET", QStringLiteral("/media/generated/") + name, {}, signedIn()).status,
                 404);
    }

    void servesTheStripsPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("picture");
        QTest::newRow("first") << "strip-1.png" << 200 << true;
        QTest::newRow("third") << "strip-3.png" << 200 << true;
        QTest::newRow("missing") << "strip-4.png" << 404 << false;
        QTest::newRow("not a picture") << "not-an-image.png" << 200 << false;
    }

    void servesTheStripsPictures()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(bool, picture);
        // Open to all: pictures load without a token.
        const DemoServerProcess::Reply reply =
            m_server.send("GET", QStringLiteral("/media/pictures/") + name);
        QCOMPARE(reply.status, status);
        const QImage image = QImage::fromData(reply.body);
        QCOMPARE(!image.isNull(), picture);
        if (picture)
            QCOMPARE(image.size(), QSize(320, 200));
    }
};

VELMORA_TEST_MAIN(TestDemoMedia)
#include "tst_DemoMedia.moc"
