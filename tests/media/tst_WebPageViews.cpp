// The web pages shown by address and the video pages, in a real web engine
// (offscreen) against the demo server: what loads, what the page may reach,
// where links and new windows go, the watchdog on the injectable clock, the
// orientation answer, and the video page on its HTML5 test adapter.
#include "ImportVelmoraPlugin.h"
#include "PageProbe.h"
#include "TestMain.h"
#include "app/OrientationController.h"
#include "auth/BrowserOpener.h"
#include "base/Clock.h"
#include "media/LandscapeWebViewController.h"
#include "media/ScormWebviewModel.h"
#include "media/VimeoPageBridge.h"
#include "media/WebEngineStart.h"
#include "media/WebPageLoad.h"

#include "DemoServerProcess.h"
#include "RecordingBrowser.h"
#include "SharedOverride.h"
#include "ShownView.h"

#include <QGuiApplication>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

class WebPageViewsTest : public QObject {
    Q_OBJECT

    // One screen of the Velmora module in a window of its own.
    std::unique_ptr<QQuickView> show(const QString &component, const QVariantMap &properties)
    {
        return shownView(m_engine, QUrl(QStringLiteral("qrc:/Velmora/%1.qml").arg(component)), properties,
                         QSize(390, 844));
    }

    static QObject *webViewOf(const QQuickView &view)
    {
        return view.rootObject()->property("webView").value<QObject *>();
    }

    static QJsonValue inApp(QObject *webView, const QString &expression)
    {
        return evaluateInPage(webView, expression, appScriptWorld);
    }

    QString page(const QString &path) const { return m_server.baseUrl() + path; }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY2(m_server.useForApp(&error), qPrintable(error));
        m_engine.addImportPath(QStringLiteral("qrc:/"));
    }
    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        m_clock->setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        m_clockOverride = std::make_unique<SharedOverride<Clock>>(*m_clock);
        m_browser = std::make_unique<RecordingBrowser>();
        m_browserOverride = std::make_unique<SharedOverride<BrowserOpener>>(*m_browser);
        m_orientation = std::make_unique<OrientationController>();
        m_orientationOverride = std::make_unique<SharedOverride<OrientationController>>(*m_orientation);
        QVERIFY(m_server.clearRequests());
    }
    void cleanup()
    {
        m_orientationOverride.reset();
        m_browserOverride.reset();
        m_clockOverride.reset();
        m_orientation.reset();
        m_browser.reset();
        m_clock.reset();
    }

    // The page loads with no header of ours, reports loading while it loads, and
    // loads once for one address.
    void webViewLoadsOnceWithoutOurHeaders()
    {
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("WebView"),
                 {{QStringLiteral("url"), page(QStringLiteral("/web/pages/plain.html"))}});
        QVERIFY(view);
        QObject *root = view->rootObject();
        QSignalSpy written(root, SIGNAL(isLoadingWritten(bool)));
        QTRY_VERIFY_WITH_TIMEOUT(written.count() >= 2, 20000);
        QCOMPARE(written.first().at(0).toBool(), true);
        QCOMPARE(written.last().at(0).toBool(), false);
        QCOMPARE(root->property("isLoading").toBool(), false);
        QCOMPARE(evaluateInPage(webViewOf(*view), QStringLiteral("document.querySelector('h1').textContent"))
                     .toString(),
                 QStringLiteral("A plain page"));

        // The same address again: nothing new goes out.
        root->setProperty("url", page(QStringLiteral("/web/pages/plain.html")));
        const QList<LoggedRequest> requests = m_server.requests();
        int pageLoads = 0;
        for (const LoggedRequest &request : requests) {
            if (request.path != QLatin1String("/web/pages/plain.html"))
                continue;
            ++pageLoads;
            QVERIFY(!request.hasHeader(QStringLiteral("Authorization")));
        }
        QCOMPARE(pageLoads, 1);
    }

    // A load that never gets an answer is stopped after 60 s on the injectable
    // clock.
    void webViewWatchdogEndsAHungLoad()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> held;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = silent.nextPendingConnection())
                held.append(socket);
        });
        const std::unique_ptr<QQuickView> view = show(
            QStringLiteral("WebView"),
            {{QStringLiteral("url"), QStringLiteral("http://127.0.0.1:%1/hangs").arg(silent.serverPort())}});
        QVERIFY(view);
        QObject *root = view->rootObject();
        QTRY_VERIFY_WITH_TIMEOUT(root->property("isLoading").toBool(), 20000);
        QTRY_VERIFY(!held.isEmpty());
        m_clock->advance(WebPageLoad::timeoutMilliseconds - 1000);
        QVERIFY(root->property("isLoading").toBool());
        m_clock->advance(1000);
        QVERIFY(!root->property("isLoading").toBool());
        auto *load = root->property("load").value<WebPageLoad *>();
        QVERIFY(load && load->timedOut());
        QTRY_VERIFY_WITH_TIMEOUT(!webViewOf(*view)->property("loading").toBool(), 10000);
    }

    // Links of the page: another origin goes to the browser opener under the
    // scheme rule and the view stays; schemes outside the rule go nowhere; the
    // page's own origin stays inside.
    void webViewLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("openedOutside");
        QTest::newRow("http") << "http"
                              << "http://127.0.0.1:9/elsewhere";
        QTest::newRow("https elsewhere") << "https"
                                         << "https://localhost:9/elsewhere";
        QTest::newRow("file") << "file"
                              << "";
        QTest::newRow("custom scheme") << "custom"
                                       << "";
        QTest::newRow("new window") << "new-window"
                                    << "https://localhost:9/window";
    }
    void webViewLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, openedOutside);
        const QString links = page(QStringLiteral("/web/pages/links.html"));
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("WebView"), {{QStringLiteral("url"), links}});
        QVERIFY(view);
        QObject *root = view->rootObject();
        QObject *web = webViewOf(*view);
        QTRY_VERIFY_WITH_TIMEOUT(web->property("title").toString() == QLatin1String("Links"), 20000);
        QTRY_VERIFY(!root->property("isLoading").toBool());
        evaluateInPage(web, QStringLiteral("document.getElementById('%1').click(), true").arg(link));
        if (!openedOutside.isEmpty())
            QTRY_COMPARE(m_browser->opened, QList<QUrl>{QUrl(openedOutside)});
        // The same-origin link is the witness that clicks went through before
        // anything is judged absent.
        evaluateInPage(web, QStringLiteral("document.getElementById('same-origin').click(), true"));
        QTRY_COMPARE_WITH_TIMEOUT(web->property("url").toUrl(),
                                  QUrl(page(QStringLiteral("/web/pages/plain.html"))), 20000);
        if (openedOutside.isEmpty())
            QVERIFY(m_browser->opened.isEmpty());
        QCOMPARE(m_browser->opened.size(), openedOutside.isEmpty() ? 0 : 1);
    }

    // The package's new window goes to the browser opener and it finds no
    // run-time interface; the selection-off style goes in once.
    void scormPackage()
    {
        ScormWebviewModel model;
        model.setUrl(page(QStringLiteral("/web/scorm/index.html")));
        const std::unique_ptr<QQuickView> view = show(
            QStringLiteral("ScormWebview"), {{QStringLiteral("viewModel"), QVariant::fromValue(&model)}});
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->opened,
                                  QList<QUrl>{QUrl(page(QStringLiteral("/web/scorm/course.html")))}, 20000);
        QTRY_VERIFY(model.selectionStyleInjected());
        QObject *web = webViewOf(*view);
        QCOMPARE(evaluateInPage(web, QStringLiteral("window.scormProbe.apiFound")).toBool(true), false);
        QCOMPARE(evaluateInPage(web, QStringLiteral("window.scormProbe.api2004Found")).toBool(true), false);
        QCOMPARE(evaluateInPage(web, QStringLiteral("typeof window.qt")).toString(),
                 QStringLiteral("undefined"));
        QCOMPARE(evaluateInPage(web, QStringLiteral("getComputedStyle(document.body).userSelect")).toString(),
                 QStringLiteral("none"));
        // The window was never one of ours: the view still shows the package.
        QCOMPARE(web->property("url").toUrl(), QUrl(page(QStringLiteral("/web/scorm/index.html"))));
    }

    // While the landscape page is shown the answer is landscape; afterwards it
    // returns; the window keeps its size throughout.
    void landscapePageOrientation()
    {
        const Qt::ScreenOrientations landscape = Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation;
        QCOMPARE(m_orientation->supportedOrientations(), Qt::ScreenOrientations(Qt::PortraitOrientation));
        std::unique_ptr<QQuickView> view =
            show(QStringLiteral("LandscapeWebView"),
                 {{QStringLiteral("urlString"), page(QStringLiteral("/web/pages/slides.html"))}});
        QVERIFY(view);
        const QSize size = view->size();
        QTRY_COMPARE(m_orientation->supportedOrientations(), landscape);
        QCOMPARE(m_orientation->deviceOrientation(), OrientationController::landscapeRightDeviceOrientation);
        QTRY_COMPARE_WITH_TIMEOUT(webViewOf(*view)->property("title").toString(), QStringLiteral("Slides"),
                                  20000);
        QCOMPARE(view->size(), size);
        view->hide();
        QTRY_COMPARE(m_orientation->supportedOrientations(), Qt::ScreenOrientations(Qt::PortraitOrientation));
        QCOMPARE(m_orientation->deviceOrientation(), OrientationController::portraitDeviceOrientation);
        QCOMPARE(view->size(), size);
        view->show();
        QTRY_COMPARE(m_orientation->supportedOrientations(), landscape);
        view.reset();
        QCOMPARE(m_orientation->supportedOrientations(), Qt::ScreenOrientations(Qt::PortraitOrientation));
    }

    // The video page on its HTML5 adapter: its arguments arrive as data, progress
    // reaches the bindings, a locked seek past the furthest point snaps back, and
    // a malformed message changes nothing.
    void videoPageOnTheTestAdapter()
    {
        // The video's file is held back until the page has started (below), so that the video cannot
        // play before the test is ready for it however slowly a loaded machine runs this test.
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(QStringLiteral("webFile"), 100)));
        const auto releaseVideo = qScopeGuard([this] { m_server.clearFaults(); });
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("VimeoWebView"),
                 {{QStringLiteral("videoURL"), page(QStringLiteral("/web/video/sample.ogv"))},
                  {QStringLiteral("startTime"), 2.0},
                  {QStringLiteral("elapsedTime"), 4.0},
                  {QStringLiteral("isScrubbingLocked"), true},
                  {QStringLiteral("playerAdapter"), int(VimeoPageBridge::PlayerAdapter::Html5Video)}});
        QVERIFY(view);
        QObject *root = view->rootObject();
        QObject *web = webViewOf(*view);
        QSignalSpy maxWrites(root, SIGNAL(maxWatchTimeWritten(double)));
        // Once the page has taken its arguments and asked for the video (which has no data yet), the
        // ten-second video is made to stop by itself a little past five seconds, so that the furthest
        // point stays well before the seek past it below; then the file goes out.
        QTRY_VERIFY_WITH_TIMEOUT(
            inApp(web, QStringLiteral("!!(window.videoPage && window.videoPage.progress)")).toBool(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.heldReplies() >= 1, 20000);
        QCOMPARE(inApp(web, QStringLiteral("(function () { var video = window.videoPage.adapter.video; "
                                           "video.addEventListener('timeupdate', function () { "
                                           "if (video.currentTime > 5) video.pause(); }); "
                                           "return video.readyState; })()"))
                     .toInt(),
                 0);
        QVERIFY(m_server.clearFaults());
        // The page's own world (where the video service's script runs) reaches neither the channel
        // nor the app's script.
        QCOMPARE(evaluateInPage(web, QStringLiteral("typeof window.qt")).toString(),
                 QStringLiteral("undefined"));
        QCOMPARE(evaluateInPage(web, QStringLiteral("typeof window.videoPage")).toString(),
                 QStringLiteral("undefined"));
        const QJsonObject arguments = inApp(web, QStringLiteral("window.videoPage.args")).toObject();
        QCOMPARE(arguments.value(QLatin1String("startTime")).toDouble(), 2.0);
        QCOMPARE(arguments.value(QLatin1String("elapsedTime")).toDouble(), 4.0);
        QCOMPARE(arguments.value(QLatin1String("isScrubbingLocked")).toBool(), true);
        QCOMPARE(arguments.value(QLatin1String("videoURL")).toString(),
                 page(QStringLiteral("/web/video/sample.ogv")));

        // Playing from the start time: the recent position moves, the furthest
        // point is at least the elapsed time.
        QTRY_VERIFY_WITH_TIMEOUT(root->property("recentWatchTime").toDouble() >= 2.0, 20000);
        QVERIFY(root->property("maxWatchTime").toDouble() >= 4.0);
        QVERIFY(maxWrites.count() >= 1);

        // A seek far past the furthest point is taken back.
        inApp(web, QStringLiteral("window.videoPage.adapter.video.pause(), true"));
        const double furthest = inApp(web, QStringLiteral("window.videoPage.progress.maxTime")).toDouble();
        QVERIFY2(furthest + 1.0 < 9.5, qPrintable(QStringLiteral("the video played to %1").arg(furthest)));
        inApp(web, QStringLiteral("window.videoPage.adapter.seek(9.5), true"));
        QTRY_VERIFY_WITH_TIMEOUT(
            inApp(web, QStringLiteral("window.videoPage.progress.snapBacks")).toInt() >= 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            inApp(web, QStringLiteral("window.videoPage.adapter.video.currentTime")).toDouble() <=
                furthest + 0.5,
            10000);
        QVERIFY(root->property("maxWatchTime").toDouble() < 9.0);

        // The snap back is reported: the recent position is the furthest point again.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(root->property("recentWatchTime").toDouble() - furthest) < 0.01, 10000);

        // Malformed messages, then a good one: only the good one arrives.
        QSignalSpy recentWrites(root, SIGNAL(recentWatchTimeWritten(double)));
        inApp(web,
              QStringLiteral("window.videoPage.post('videoProgress', {recentTime: -5, maxTime: 'far'}), "
                             "window.videoPage.post('videoProgress', {recentTime: 1, maxTime: 'x'}), "
                             "window.videoPage.post('seek', {recentTime: 1, maxTime: 2}), "
                             "window.videoPage.post('videoProgress', {recentTime: 1.25, maxTime: %1}), true")
                  .arg(furthest, 0, 'g', 17));
        QTRY_VERIFY(!recentWrites.isEmpty() && recentWrites.last().at(0).toDouble() == 1.25);
        for (const QList<QVariant> &write : recentWrites)
            QVERIFY(write.at(0).toDouble() != -5.0 && write.at(0).toDouble() != 1.0);
        QCOMPARE(root->property("maxWatchTime").toDouble(), furthest);
    }

private:
    DemoServerProcess m_server;
    QQmlEngine m_engine;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_clockOverride;
    std::unique_ptr<RecordingBrowser> m_browser;
    std::unique_ptr<SharedOverride<BrowserOpener>> m_browserOverride;
    std::unique_ptr<OrientationController> m_orientation;
    std::unique_ptr<SharedOverride<OrientationController>> m_orientationOverride;
};

VELMORA_TEST_WEB_MAIN(WebPageViewsTest)

#include "tst_WebPageViews.moc"
