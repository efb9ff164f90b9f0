// The rules of the web pages shown by address and of the video pages, without a web engine: which
// addresses load and when, the watchdog on the injectable clock, where navigations go, the video
// page's arguments and messages, the SCORM page's one style, and the orientation answer.
#include "TestMain.h"
#include "app/AppDelegate.h"
#include "app/OrientationController.h"
#include "auth/BrowserOpener.h"
#include "base/Clock.h"
#include "media/LandscapeWebViewController.h"
#include "media/OutsideOpening.h"
#include "media/ScormWebviewModel.h"
#include "media/VimeoPageBridge.h"
#include "media/WebPageLoad.h"

#include "RecordingBrowser.h"
#include "SharedOverride.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

namespace {
// Records what would have gone to the system browser.
QJsonObject parsed(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}
} // namespace

class WebPageRulesTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        m_clock->setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        m_clockOverride = std::make_unique<SharedOverride<Clock>>(*m_clock);
        m_browser = std::make_unique<RecordingBrowser>();
        m_browserOverride = std::make_unique<SharedOverride<BrowserOpener>>(*m_browser);
        m_orientation = std::make_unique<OrientationController>();
        m_orientationOverride = std::make_unique<SharedOverride<OrientationController>>(*m_orientation);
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

    // Server-given addresses load only as http or https with a host.
    void loadableAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("loads");
        QTest::newRow("https") << "https://media.example.com/v/1" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/page" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://media.example.com/" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("not a URL") << "not a url" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("custom scheme") << "velmora://course/1" << false;
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("relative") << "/web/pages/plain.html" << false;
    }
    void loadableAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, loads);
        WebPageLoad load;
        QSignalSpy requested(&load, &WebPageLoad::loadRequested);
        load.setUrl(text);
        QCOMPARE(requested.count(), loads ? 1 : 0);
        QCOMPARE(load.pageUrl().isEmpty(), !loads);
        // No load, no watchdog waiting.
        QCOMPARE(m_clock->pendingTimers(), loads ? 1 : 0);
    }

    // A page loads when its address changes, never again for the same one.
    void loadsOnlyWhenTheAddressChanges()
    {
        WebPageLoad load;
        QSignalSpy requested(&load, &WebPageLoad::loadRequested);
        load.setUrl(QStringLiteral("https://media.example.com/a"));
        load.setUrl(QStringLiteral("https://media.example.com/a"));
        QCOMPARE(requested.count(), 1);
        load.setUrl(QStringLiteral("https://media.example.com/b"));
        QCOMPARE(requested.count(), 2);
        QCOMPARE(requested.last().at(0).toUrl(), QUrl(QStringLiteral("https://media.example.com/b")));
        // An address that forms nothing leaves the page as it was.
        load.setUrl(QStringLiteral("file:///etc/passwd"));
        QCOMPARE(requested.count(), 2);
        QCOMPARE(load.pageUrl(), QUrl(QStringLiteral("https://media.example.com/b")));
        // Back to the page already shown: nothing new.
        load.setUrl(QStringLiteral("https://media.example.com/b"));
        QCOMPARE(requested.count(), 2);
        QCOMPARE(load.loadCount(), 2);
    }

    void reportsLoadingWhileTheViewLoads()
    {
        WebPageLoad load;
        QSignalSpy loading(&load, &WebPageLoad::isLoadingChanged);
        load.setUrl(QStringLiteral("https://media.example.com/a"));
        QVERIFY(!load.isLoading());
        load.loadStarted();
        QVERIFY(load.isLoading());
        load.loadEnded();
        QVERIFY(!load.isLoading());
        QCOMPARE(loading.count(), 2);
    }

    // A load still running after 60 s is stopped; one that ended in time is left alone.
    void watchdogStopsAHungLoad()
    {
        WebPageLoad load;
        QSignalSpy stop(&load, &WebPageLoad::stopRequested);
        load.setUrl(QStringLiteral("https://media.example.com/hung"));
        load.loadStarted();
        m_clock->advance(WebPageLoad::timeoutMilliseconds - 1);
        QCOMPARE(stop.count(), 0);
        QVERIFY(load.isLoading());
        m_clock->advance(1);
        QCOMPARE(stop.count(), 1);
        QVERIFY(!load.isLoading());
        QVERIFY(load.timedOut());
        // The view then says its load ended (stopped): nothing more happens.
        load.loadEnded();
        QCOMPARE(stop.count(), 1);
    }
    // A load that fails, or that the watchdog stops, leaves the page failed with what to tell (in the
    // app's language); the retry asks the same address again and clears it. A stopped load is no
    // failure, and a later load that succeeds clears one.
    void aFailedLoadIsToldAndRetried_data()
    {
        QTest::addColumn<bool>("byWatchdog");
        QTest::newRow("load failed") << false;
        QTest::newRow("watchdog") << true;
    }
    void aFailedLoadIsToldAndRetried()
    {
        QFETCH(bool, byWatchdog);
        WebPageLoad load;
        QSignalSpy requested(&load, &WebPageLoad::loadRequested);
        load.setUrl(QStringLiteral("https://media.example.com/slides"));
        load.loadStarted();
        if (byWatchdog) {
            m_clock->advance(WebPageLoad::timeoutMilliseconds);
            // The view's word on its stopped load changes nothing.
            load.loadEnded(true);
        } else {
            load.loadEnded(false);
        }
        QVERIFY(load.failed());
        QCOMPARE(load.failureMessage(), byWatchdog ? qtTrId("webPageTimedOut") : qtTrId("webPageLoadFailed"));
        QCOMPARE(requested.count(), 1);

        load.retry();
        QCOMPARE(requested.count(), 2);
        QCOMPARE(requested.last().first().toUrl(), QUrl(QStringLiteral("https://media.example.com/slides")));
        QCOMPARE(load.loadCount(), 2);
        QVERIFY(!load.failed());
        QVERIFY(!load.timedOut());
        QVERIFY(load.failureMessage().isEmpty());
        load.loadStarted();
        load.loadEnded(true);
        QVERIFY(!load.failed());
    }
    void aStoppedLoadIsNoFailure()
    {
        WebPageLoad load;
        load.setUrl(QStringLiteral("https://media.example.com/a"));
        load.loadStarted();
        load.loadEnded(true);
        QVERIFY(!load.failed());
        // Nothing to retry without an address.
        WebPageLoad empty;
        QSignalSpy requested(&empty, &WebPageLoad::loadRequested);
        empty.retry();
        QCOMPARE(requested.count(), 0);
    }

    // What a page sends outside is recorded for the page to tell: opened, no browser (a retry opens it
    // once there is one), or an address that may not leave (no retry).
    void whatWentOutsideIsTold()
    {
        RecordingBrowser browser;
        SharedOverride<BrowserOpener> sharedBrowser(browser);
        WebPageLoad load;
        load.setUrl(QStringLiteral("https://scorm.example.com/index.html"));
        OutsideOpening *outside = load.outside();
        QCOMPARE(outside->state(), OutsideOpening::State::none);
        QVERIFY(outside->message().isEmpty());

        browser.refuse = true;
        load.newWindowRequested(QUrl(QStringLiteral("https://scorm.example.com/reading.html")));
        QCOMPARE(outside->state(), OutsideOpening::State::noBrowser);
        QCOMPARE(outside->message(), qtTrId("noBrowserOpened"));
        QVERIFY(outside->canRetry());
        browser.refuse = false;
        outside->retry();
        QCOMPARE(outside->state(), OutsideOpening::State::opened);
        QCOMPARE(outside->message(), qtTrId("openedInBrowser"));
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://scorm.example.com/reading.html"))});
        outside->dismiss();
        QCOMPARE(outside->state(), OutsideOpening::State::none);

        load.newWindowRequested(QUrl(QStringLiteral("javascript:alert(1)")));
        QCOMPARE(outside->state(), OutsideOpening::State::refused);
        QVERIFY(!outside->canRetry());
        // Never asked of the browser, and nothing to retry.
        outside->retry();
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.refused, 1);
    }

    void watchdogLeavesAFinishedLoadAlone()
    {
        WebPageLoad load;
        QSignalSpy stop(&load, &WebPageLoad::stopRequested);
        load.setUrl(QStringLiteral("https://media.example.com/a"));
        load.loadStarted();
        load.loadEnded();
        m_clock->advance(WebPageLoad::timeoutMilliseconds);
        QCOMPARE(stop.count(), 0);
        QVERIFY(!load.timedOut());
    }
    // The watchdog of an earlier address does not stop the load of the next one early.
    void watchdogBelongsToItsLoad()
    {
        WebPageLoad load;
        QSignalSpy stop(&load, &WebPageLoad::stopRequested);
        load.setUrl(QStringLiteral("https://media.example.com/a"));
        load.loadStarted();
        m_clock->advance(30 * 1000);
        load.setUrl(QStringLiteral("https://media.example.com/b"));
        load.loadStarted();
        m_clock->advance(30 * 1000);
        QCOMPARE(stop.count(), 0);
        m_clock->advance(30 * 1000);
        QCOMPARE(stop.count(), 1);
    }
    // A load the page starts itself (a link inside its origin) gets a watchdog too.
    void watchdogCoversALoadThePageStarts()
    {
        WebPageLoad load;
        QSignalSpy stop(&load, &WebPageLoad::stopRequested);
        load.setUrl(QStringLiteral("https://media.example.com/a"));
        load.loadStarted();
        load.loadEnded();
        m_clock->advance(50 * 1000);
        load.loadStarted();
        m_clock->advance(50 * 1000);
        QCOMPARE(stop.count(), 0);
        m_clock->advance(10 * 1000);
        QCOMPARE(stop.count(), 1);
    }

    // Top-level navigations stay inside the page's origin; the rest goes outside under the scheme
    // rule. Frames and redirects of the page's own load stay with it.
    void navigations_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("redirect");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("openedOutside");
        QTest::newRow("same origin") << "https://lms.example.com:8443/next.html" << true << false << true
                                     << false;
        QTest::newRow("other host") << "https://other.example.com/" << true << false << false << true;
        QTest::newRow("other port") << "https://lms.example.com:9443/" << true << false << false << true;
        QTest::newRow("other scheme") << "http://lms.example.com:8443/" << true << false << false << true;
        QTest::newRow("mailto") << "mailto:a@example.com" << true << false << false << true;
        QTest::newRow("file") << "file:///etc/passwd" << true << false << false << false;
        QTest::newRow("custom scheme") << "velmora://course/1" << true << false << false << false;
        QTest::newRow("tel") << "tel:+15550100" << true << false << false << false;
        QTest::newRow("embedded frame")
            << "https://player.example.com/embed" << false << false << true << false;
        QTest::newRow("redirect") << "https://cdn.example.com/page" << true << true << true << false;
    }
    void navigations()
    {
        QFETCH(QString, target);
        QFETCH(bool, mainFrame);
        QFETCH(bool, redirect);
        QFETCH(bool, accepted);
        QFETCH(bool, openedOutside);
        WebPageLoad load;
        load.setUrl(QStringLiteral("https://lms.example.com:8443/package/index.html"));
        const int action = load.navigationRequested(QUrl(target), mainFrame, redirect);
        QCOMPARE(action, accepted ? int(WebPageLoad::AcceptRequest) : int(WebPageLoad::IgnoreRequest));
        QCOMPARE(m_browser->opened.count(), openedOutside ? 1 : 0);
        if (openedOutside)
            QCOMPARE(m_browser->opened.first(), QUrl(target));
    }
    // New windows are never the app's: outside under the scheme rule, or nowhere.
    void newWindowsGoOutside()
    {
        WebPageLoad load;
        load.setUrl(QStringLiteral("https://lms.example.com/package/index.html"));
        load.newWindowRequested(QUrl(QStringLiteral("https://lms.example.com/package/course.html")));
        load.newWindowRequested(QUrl(QStringLiteral("javascript:alert(1)")));
        load.newWindowRequested(QUrl(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(m_browser->opened,
                 QList<QUrl>{QUrl(QStringLiteral("https://lms.example.com/package/course.html"))});
    }

    // The video page's arguments are one JSON text; a value with quotes or script stays a value.
    void videoPageArguments()
    {
        VimeoPageBridge bridge;
        // A quote and a closing script tag, percent-encoded as a server sends them.
        const QString address = QStringLiteral("https://player.example.com/video/7?h=a%22b'%3C/script%3E");
        bridge.setVideoURL(address);
        bridge.setStartTime(12);
        bridge.setElapsedTime(40.5);
        bridge.setIsScrubbingLocked(true);
        QVERIFY(bridge.page()->arguments().isEmpty());
        QSignalSpy handed(bridge.page()->channel(), &BundledPageChannel::argumentsChanged);
        bridge.pageLoaded();
        QCOMPARE(handed.count(), 1);
        QCOMPARE(bridge.page()->channel()->arguments(), bridge.page()->arguments());
        const QJsonObject arguments = parsed(bridge.page()->arguments());
        QCOMPARE(QUrl(arguments.value(QLatin1String("videoURL")).toString()), QUrl(address));
        QCOMPARE(arguments.value(QLatin1String("startTime")).toDouble(), 12.0);
        QCOMPARE(arguments.value(QLatin1String("elapsedTime")).toDouble(), 40.5);
        QCOMPARE(arguments.value(QLatin1String("isScrubbingLocked")).toBool(), true);
        QCOMPARE(arguments.value(QLatin1String("adapter")).toString(), QStringLiteral("vimeo"));
        QVERIFY(!bridge.page()->arguments().contains(QLatin1String("</script>")));
    }
    void publicVideoPageGetsTheAddressOnly()
    {
        VimeoPageBridge bridge;
        bridge.setReportsProgress(false);
        bridge.setVideoURL(QStringLiteral("https://player.example.com/video/7"));
        bridge.setStartTime(12);
        bridge.setPlayerAdapter(VimeoPageBridge::PlayerAdapter::Html5Video);
        bridge.pageLoaded();
        const QJsonObject arguments = parsed(bridge.page()->arguments());
        QCOMPARE(arguments.keys(), (QStringList{QStringLiteral("adapter"), QStringLiteral("videoURL")}));
        QCOMPARE(arguments.value(QLatin1String("adapter")).toString(), QStringLiteral("html5"));
        QVERIFY(bridge.page()->pageUrl().toString().endsWith(QLatin1String("public-vimeo-player.html")));
    }
    void videoPageAddressMustBeHttp()
    {
        VimeoPageBridge bridge;
        bridge.setVideoURL(QStringLiteral("file:///home/learner/secret.mp4"));
        bridge.pageLoaded();
        QCOMPARE(parsed(bridge.page()->arguments()).value(QLatin1String("videoURL")).toString(), QString());
    }

    // The video page stays on itself: the embedded player's frame navigates freely, the page itself
    // only to its own address (the public page to its own); anything else goes outside under the
    // scheme rule, and a new window always does.
    void videoPageStaysOnItself_data()
    {
        QTest::addColumn<bool>("reportsProgress");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("openedOutside");
        const QString page = QStringLiteral("qrc:/media/pages/vimeo-player.html");
        const QString publicPage = QStringLiteral("qrc:/media/pages/public-vimeo-player.html");
        QTest::newRow("the player's frame")
            << true << "https://player.vimeo.com/video/7" << false << true << false;
        QTest::newRow("the page itself") << true << page << true << true << false;
        QTest::newRow("the public page itself") << false << publicPage << true << true << false;
        QTest::newRow("the other page") << false << page << true << false << false;
        QTest::newRow("the page with a fragment") << true << page + "#x" << true << false << false;
        QTest::newRow("the video service's site") << true << "https://vimeo.com/7" << true << false << true;
        QTest::newRow("a script address") << true << "javascript:alert(1)" << true << false << false;
        QTest::newRow("a file") << false << "file:///etc/passwd" << true << false << false;
    }
    void videoPageStaysOnItself()
    {
        QFETCH(bool, reportsProgress);
        QFETCH(QString, url);
        QFETCH(bool, mainFrame);
        QFETCH(bool, allowed);
        QFETCH(bool, openedOutside);
        VimeoPageBridge bridge;
        bridge.setReportsProgress(reportsProgress);
        QCOMPARE(bridge.page()->navigationRequested(QUrl(url), mainFrame), allowed);
        QCOMPARE(m_browser->opened, openedOutside ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    }
    void videoPageNewWindowsGoOutside()
    {
        VimeoPageBridge bridge;
        bridge.page()->newWindowRequested(QUrl(QStringLiteral("https://vimeo.com/7")));
        bridge.page()->newWindowRequested(QUrl(QStringLiteral("qrc:/media/pages/vimeo-player.html")));
        bridge.page()->newWindowRequested(QUrl(QStringLiteral("javascript:alert(1)")));
        QCOMPARE(m_browser->opened, QList<QUrl>{QUrl(QStringLiteral("https://vimeo.com/7"))});
    }

    // "videoProgress" reaches the bindings only with two finite times that are not negative; both
    // stay within the video's length where the material gives one, and the furthest point never goes
    // back. The bridge starts at a position of 3 and a furthest point of 5.
    void videoProgressMessages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("recent");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("writes");
        QTest::newRow("progress") << "videoProgress"
                                  << R"({"recentTime": 14.5, "maxTime": 30})" << 0.0 << 14.5 << 30.0 << 2;
        QTest::newRow("within the length")
            << "videoProgress"
            << R"({"recentTime": 14.5, "maxTime": 30})" << 60.0 << 14.5 << 30.0 << 2;
        QTest::newRow("at the length") << "videoProgress"
                                       << R"({"recentTime": 60, "maxTime": 60})" << 60.0 << 60.0 << 60.0 << 2;
        QTest::newRow("past the length")
            << "videoProgress"
            << R"({"recentTime": 5000, "maxTime": 9000})" << 60.0 << 60.0 << 60.0 << 2;
        QTest::newRow("past no known length")
            << "videoProgress"
            << R"({"recentTime": 5000, "maxTime": 9000})" << 0.0 << 5000.0 << 9000.0 << 2;
        QTest::newRow("furthest point lower")
            << "videoProgress"
            << R"({"recentTime": 1, "maxTime": 2})" << 60.0 << 1.0 << 5.0 << 1;
        QTest::newRow("zero") << "videoProgress"
                              << R"({"recentTime": 0, "maxTime": 0})" << 0.0 << 0.0 << 5.0 << 1;
        QTest::newRow("negative recent") << "videoProgress"
                                         << R"({"recentTime": -1, "maxTime": 30})" << 0.0 << 3.0 << 5.0 << 0;
        QTest::newRow("negative max") << "videoProgress"
                                      << R"({"recentTime": 1, "maxTime": -30})" << 0.0 << 3.0 << 5.0 << 0;
        QTest::newRow("text time") << "videoProgress"
                                   << R"({"recentTime": "14", "maxTime": 30})" << 0.0 << 3.0 << 5.0 << 0;
        QTest::newRow("null time") << "videoProgress"
                                   << R"({"recentTime": null, "maxTime": 30})" << 0.0 << 3.0 << 5.0 << 0;
        QTest::newRow("missing max") << "videoProgress"
                                     << R"({"recentTime": 14})" << 0.0 << 3.0 << 5.0 << 0;
        QTest::newRow("not an object") << "videoProgress"
                                       << R"([14, 30])" << 0.0 << 3.0 << 5.0 << 0;
        QTest::newRow("other message") << "seek"
                                       << R"({"recentTime": 14.5, "maxTime": 30})" << 0.0 << 3.0 << 5.0 << 0;
    }
    void videoProgressMessages()
    {
        QFETCH(QString, name);
        QFETCH(QString, body);
        QFETCH(double, duration);
        QFETCH(double, recent);
        QFETCH(double, maximum);
        QFETCH(int, writes);
        VimeoPageBridge bridge;
        bridge.setDuration(duration);
        bridge.setRecentWatchTime(3);
        bridge.setMaxWatchTime(5);
        QSignalSpy recentWrites(&bridge, &VimeoPageBridge::recentWatchTimeWritten);
        QSignalSpy maxWrites(&bridge, &VimeoPageBridge::maxWatchTimeWritten);
        const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
        const QJsonValue value =
            document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        bridge.page()->channel()->postMessage(name, value);
        QCOMPARE(bridge.recentWatchTime(), recent);
        QCOMPARE(bridge.maxWatchTime(), maximum);
        QCOMPARE(recentWrites.count() + maxWrites.count(), writes);
        // What went out is what is held.
        if (!recentWrites.isEmpty())
            QCOMPARE(recentWrites.last().at(0).toDouble(), recent);
        if (!maxWrites.isEmpty())
            QCOMPARE(maxWrites.last().at(0).toDouble(), maximum);
    }
    // A furthest point reported lower later (a page that reloaded, or a forged message) is not taken.
    void theFurthestPointNeverGoesBack()
    {
        VimeoPageBridge bridge;
        bridge.setDuration(100);
        const auto report = [&bridge](double recent, double maximum) {
            bridge.postMessage(
                QStringLiteral("videoProgress"),
                QJsonObject{{QStringLiteral("recentTime"), recent}, {QStringLiteral("maxTime"), maximum}});
        };
        report(40, 40);
        report(10, 10);
        QCOMPARE(bridge.recentWatchTime(), 10.0);
        QCOMPARE(bridge.maxWatchTime(), 40.0);
        report(50, 250);
        QCOMPARE(bridge.maxWatchTime(), 100.0);
        report(20, 60);
        QCOMPARE(bridge.maxWatchTime(), 100.0);
    }
    // JSON has no infinity or NaN, but a C++ caller could hand them over.
    void videoProgressRefusesNonFiniteTimes()
    {
        VimeoPageBridge bridge;
        bridge.postMessage(
            QStringLiteral("videoProgress"),
            QJsonObject{{QStringLiteral("recentTime"), std::numeric_limits<double>::infinity()},
                        {QStringLiteral("maxTime"), 30}});
        bridge.postMessage(
            QStringLiteral("videoProgress"),
            QJsonObject{{QStringLiteral("recentTime"), 3},
                        {QStringLiteral("maxTime"), std::numeric_limits<double>::quiet_NaN()}});
        QCOMPARE(bridge.recentWatchTime(), 0.0);
        QCOMPARE(bridge.maxWatchTime(), 0.0);
    }
    void publicVideoPageReportsNothing()
    {
        VimeoPageBridge bridge;
        bridge.setReportsProgress(false);
        bridge.postMessage(QStringLiteral("videoProgress"),
                           QJsonObject{{QStringLiteral("recentTime"), 3}, {QStringLiteral("maxTime"), 9}});
        QCOMPARE(bridge.recentWatchTime(), 0.0);
        QCOMPARE(bridge.maxWatchTime(), 0.0);
    }

    // The selection-off style goes into the page once, after the first finished load.
    void scormSelectionStyleOnce()
    {
        ScormWebviewModel model;
        QSignalSpy requested(model.load(), &WebPageLoad::loadRequested);
        model.setUrl(QStringLiteral("https://lms.example.com/package/index.html"));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(model.scriptAfterLoad(false), QString());
        QCOMPARE(model.scriptAfterLoad(true), ScormWebviewModel::selectionOffScript());
        QVERIFY(model.selectionStyleInjected());
        QCOMPARE(model.scriptAfterLoad(true), QString());
        QVERIFY(ScormWebviewModel::selectionOffScript().contains(QLatin1String("user-select: none")));
    }

    // While a landscape page is shown the answer is landscape left and right; it returns to portrait
    // when the last one goes, also when a page is destroyed without disappearing first.
    void orientationAnswer()
    {
        AppDelegate delegate(QStringLiteral(":memory:"));
        QCOMPARE(delegate.supportedInterfaceOrientations(), Qt::ScreenOrientations(Qt::PortraitOrientation));
        QSignalSpy answer(m_orientation.get(), &OrientationController::supportedOrientationsChanged);
        const Qt::ScreenOrientations landscape = Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation;

        LandscapeWebViewController first;
        first.setUrlString(QStringLiteral("https://slides.example.com/deck/1"));
        first.viewDidAppear();
        QCOMPARE(delegate.supportedInterfaceOrientations(), landscape);
        QCOMPARE(m_orientation->deviceOrientation(), OrientationController::landscapeRightDeviceOrientation);
        {
            LandscapeWebViewController second;
            second.viewDidAppear();
            QCOMPARE(delegate.supportedInterfaceOrientations(), landscape);
        }
        // The second went without disappearing; the first is still shown.
        QCOMPARE(delegate.supportedInterfaceOrientations(), landscape);
        first.viewWillDisappear();
        QCOMPARE(delegate.supportedInterfaceOrientations(), Qt::ScreenOrientations(Qt::PortraitOrientation));
        QCOMPARE(m_orientation->deviceOrientation(), OrientationController::portraitDeviceOrientation);
        QCOMPARE(answer.count(), 2);
        QVERIFY(m_orientation->rotationAttempts() >= 2);
    }
    void orientationSetKeepsAPageOnce()
    {
        QObject page;
        m_orientation->addLandscapePage(&page);
        m_orientation->addLandscapePage(&page);
        m_orientation->removeLandscapePage(&page);
        QVERIFY(!m_orientation->hasLandscapePage());
        m_orientation->addLandscapePage(&page);
        QVERIFY(m_orientation->hasLandscapePage());
    }
    // A landscape page with no address loads nothing.
    void landscapePageWithoutAddress()
    {
        LandscapeWebViewController controller;
        QSignalSpy requested(controller.load(), &WebPageLoad::loadRequested);
        controller.setUrlString(QStringLiteral("slides deck"));
        QCOMPARE(requested.count(), 0);
        QVERIFY(controller.shouldAutorotate());
        QVERIFY(!controller.navigationBarHidden());
    }

private:
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_clockOverride;
    std::unique_ptr<RecordingBrowser> m_browser;
    std::unique_ptr<SharedOverride<BrowserOpener>> m_browserOverride;
    std::unique_ptr<OrientationController> m_orientation;
    std::unique_ptr<SharedOverride<OrientationController>> m_orientationOverride;
};

VELMORA_TEST_GUILESS_MAIN(WebPageRulesTest)
#include "tst_WebPageRules.moc"
