#include "../auth/ScreenHarness.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "TestHttpsServer.h"
#include "TestPictures.h"
#include "kit/NetworkActivity.h"

#include <QtTest>

// A picture that does not load leaves no blank page: the viewer's page and the picture by address
// show a placeholder with a retry, drawn offscreen, and the retry loads the picture once the server
// gives it.
class TestPicturePlaceholder : public QObject {
    Q_OBJECT

    TestHttpsServer m_server;
    // How the server fails until it heals.
    QString m_failure;
    bool m_healed = false;
    int m_pictures = 0;

    // A fresh address each time, so that no cache answers for the server.
    QString nextPath() { return QStringLiteral("/picture-%1.png").arg(++m_pictures); }

    static QColor pixelAt(ScreenHarness &screen, QQuickItem *item, QPointF point)
    {
        const QImage frame = screen.view()->grabWindow();
        const QPoint at = item->mapToScene(point).toPoint();
        return frame.pixelColor(at);
    }

    // The placeholder is on screen, drawn with its retry button, and no picture shows.
    static void verifyPlaceholder(ScreenHarness &screen)
    {
        QVERIFY(waitUntil([&] { return screen.isShown(QStringLiteral("picturePlaceholder")); }, 10000));
        QVERIFY(screen.isShown(QStringLiteral("retryButton")));
        QVERIFY(screen.isShown(QStringLiteral("placeholderMessage")));
        QVERIFY(!screen.text(QStringLiteral("placeholderMessage")).isEmpty());
        QQuickItem *fill = screen.item(QStringLiteral("buttonFill"));
        QVERIFY(fill);
        // Drawn: the button's fill colour left of its title.
        QCOMPARE(pixelAt(screen, fill, QPointF(8, fill->height() / 2)),
                 fill->property("color").value<QColor>());
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.setHandler([this](const RecordedRequest &, const Responder &responder) {
            if (m_healed)
                responder.respond(TestResponse::text(200, pngBytes(Qt::red, QSize(30, 20)), "image/png"));
            else if (m_failure == QLatin1String("drop"))
                responder.drop();
            else if (m_failure == QLatin1String("not a picture"))
                responder.respond(TestResponse::text(200, "<html>maintenance</html>", "image/png"));
            else
                responder.respond(TestResponse::text(m_failure.toInt(), "<html>error</html>", "text/html"));
        });
    }

    // Every picture fetch a test started has ended before the next test, and before the process ends.
    void cleanup() { QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::pending(), 0, 10000); }

    void theViewerPageShowsAPlaceholderAndRetryLoadsThePicture_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("not found") << QStringLiteral("404");
        QTest::newRow("server error") << QStringLiteral("500");
        QTest::newRow("not a picture") << QStringLiteral("not a picture");
        QTest::newRow("dropped connection") << QStringLiteral("drop");
    }
    void theViewerPageShowsAPlaceholderAndRetryLoadsThePicture()
    {
        QFETCH(QString, failure);
        m_failure = failure;
        m_healed = false;
        const QString path = nextPath();
        ScreenHarness screen;
        QString error;
        const QVariantList materials{QVariantMap{{QStringLiteral("materialUrl"), m_server.baseUrl() + path}}};
        QVERIFY2(screen.load(QStringLiteral("SnippetImageView"), {{QStringLiteral("materials"), materials}},
                             &error),
                 qPrintable(error));
        verifyPlaceholder(screen);
        QVERIFY(!screen.isShown(QStringLiteral("picture")));
        // (The network layer sends a request once more after a dropped connection.)
        const int failedRequests = m_server.requestsFor(path.toUtf8());
        QVERIFY(failedRequests >= 1);

        m_healed = true;
        QVERIFY(screen.click(QStringLiteral("retryButton")));
        QQuickItem *picture = screen.item(QStringLiteral("picture"));
        QVERIFY(waitUntil([&] { return screen.isShown(QStringLiteral("picture")); }, 10000));
        QVERIFY(!screen.isShown(QStringLiteral("picturePlaceholder")));
        QCOMPARE(m_server.requestsFor(path.toUtf8()), failedRequests + 1);
        QTRY_COMPARE(pixelAt(screen, picture, QPointF(picture->width() / 2, picture->height() / 2)),
                     QColor(Qt::red));
    }

    void aPictureByAddressShowsAPlaceholderAndRetryLoadsIt_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QString>("retry");
        QTest::newRow("large frame, server error")
            << QStringLiteral("500") << QSize(390, 400) << "retryButton";
        QTest::newRow("large frame, dropped") << QStringLiteral("drop") << QSize(390, 400) << "retryButton";
        // A thumbnail has room for the refresh icon only; it is the button.
        QTest::newRow("thumbnail, not found") << QStringLiteral("404") << QSize(80, 44) << "compactRetry";
    }
    void aPictureByAddressShowsAPlaceholderAndRetryLoadsIt()
    {
        QFETCH(QString, failure);
        QFETCH(QSize, frame);
        QFETCH(QString, retry);
        m_failure = failure;
        m_healed = false;
        const QString path = nextPath();
        ScreenHarness screen;
        screen.view()->resize(frame);
        QString error;
        QVERIFY2(screen.load(QStringLiteral("ImageWithURL"),
                             {{QStringLiteral("address"), m_server.baseUrl() + path}}, &error),
                 qPrintable(error));
        QVERIFY(waitUntil([&] { return screen.isShown(QStringLiteral("picturePlaceholder")); }, 10000));
        const int failedRequests = m_server.requestsFor(path.toUtf8());
        QVERIFY(screen.isShown(retry));
        if (retry == QLatin1String("retryButton"))
            verifyPlaceholder(screen);

        m_healed = true;
        QVERIFY(screen.click(retry));
        QVERIFY(!screen.isShown(QStringLiteral("picturePlaceholder")));
        QQuickItem *picture = screen.item(QStringLiteral("picture"));
        QTRY_COMPARE(pixelAt(screen, picture, QPointF(picture->width() / 2, picture->height() / 2)),
                     QColor(Qt::red));
        QCOMPARE(m_server.requestsFor(path.toUtf8()), failedRequests + 1);
    }

    // The one remote picture view shows the retry placeholder where a screen asks for it, and the
    // placeholder picture where it does not.
    void theRemotePictureViewRetriesWhereAScreenAsks_data()
    {
        QTest::addColumn<bool>("retryable");
        QTest::newRow("retryable") << true;
        QTest::newRow("placeholder picture only") << false;
    }
    void theRemotePictureViewRetriesWhereAScreenAsks()
    {
        QFETCH(bool, retryable);
        m_failure = QStringLiteral("503");
        m_healed = false;
        const QString path = nextPath();
        ScreenHarness screen;
        screen.view()->resize(QSize(390, 400));
        QString error;
        QVERIFY2(screen.load(QStringLiteral("WebPicture"),
                             {{QStringLiteral("source"), QUrl(m_server.baseUrl() + path)},
                              {QStringLiteral("retryable"), retryable},
                              {QStringLiteral("placeholderName"), QStringLiteral("courseItem")}},
                             &error),
                 qPrintable(error));
        QObject *picture = screen.root()->property("picture").value<QObject *>();
        QVERIFY(picture);
        QTRY_VERIFY_WITH_TIMEOUT(picture->property("failed").toBool(), 10000);
        QCOMPARE(screen.isShown(QStringLiteral("picturePlaceholder")), retryable);
        QCOMPARE(screen.isShown(QStringLiteral("placeholder")), !retryable);
        QVERIFY(!screen.isShown(QStringLiteral("picture")));
        if (!retryable)
            return;

        verifyPlaceholder(screen);
        const int failedRequests = m_server.requestsFor(path.toUtf8());
        m_healed = true;
        QVERIFY(screen.click(QStringLiteral("retryButton")));
        QVERIFY(waitUntil([&] { return screen.isShown(QStringLiteral("picture")); }, 10000));
        QVERIFY(!screen.isShown(QStringLiteral("picturePlaceholder")));
        QQuickItem *shown = screen.item(QStringLiteral("picture"));
        QTRY_COMPARE(pixelAt(screen, shown, QPointF(shown->width() / 2, shown->height() / 2)),
                     QColor(Qt::red));
        QCOMPARE(m_server.requestsFor(path.toUtf8()), failedRequests + 1);
    }

    // No address is no failure: nothing to retry, no placeholder, no request.
    void noAddressShowsNoPlaceholder()
    {
        m_server.clearRequests();
        ScreenHarness screen;
        QString error;
        QVERIFY2(
            screen.load(QStringLiteral("ImageWithURL"), {{QStringLiteral("address"), QString()}}, &error),
            qPrintable(error));
        QVERIFY(!screen.isShown(QStringLiteral("picturePlaceholder")));
        QVERIFY(m_server.requests().isEmpty());
    }
};

VELMORA_TEST_MAIN(TestPicturePlaceholder)
#include "tst_PicturePlaceholder.moc"
