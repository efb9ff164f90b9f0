#include "../auth/ScreenHarness.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "TestHttpsServer.h"
#include "TestPictures.h"
#include "course/Material.h"
#include "kit/NetworkActivity.h"
#include "media/ImageViewerModel.h"
#include "media/ZoomableScrollController.h"
#include "ui/ImageCache.h"
#include "ui/ImageShimmerViewModel.h"

#include <QBuffer>
#include <QtTest>

#include <algorithm>

// The picture strip and the picture material's viewer, drawn offscreen against a local picture server:
// the counter and dots, the shimmer until a picture arrives, the broken-picture sign, the page the
// full-screen viewer opens on, the strip's page both ways, and the viewer's title, back button and zoom.
class TestImageViews : public QObject {
    Q_OBJECT

    TestHttpsServer m_server;
    // Requests for /held/... wait here until a test answers them.
    QList<QPair<QByteArray, Responder>> m_held;
    int m_paths = 0;

    // A fresh address each time, so that no cache answers for the server.
    QString address(const QString &kind)
    {
        return m_server.baseUrl() + QStringLiteral("/%1/%2.png").arg(kind).arg(++m_paths);
    }

    static QVariantMap page(const QString &url, const QString &type = QStringLiteral("image"))
    {
        return {{QStringLiteral("materialUrl"), url}, {QStringLiteral("materialType"), type}};
    }

    static QColor pixelAt(ScreenHarness &screen, QQuickItem *item, QPointF point)
    {
        const QImage frame = screen.view()->grabWindow();
        return frame.pixelColor(item->mapToScene(point).toPoint());
    }

    static QQuickItem *child(QQuickItem *under, const QString &name, ScreenHarness &screen)
    {
        return screen.item(name, under);
    }

    // Answers the held request for the picture at `url` with a picture of one colour.
    bool answerHeld(const QString &url, const QColor &colour)
    {
        const QByteArray path = QUrl(url).path().toUtf8();
        const auto held = [&] {
            for (const auto &entry : std::as_const(m_held)) {
                if (entry.first == path)
                    return entry.second;
            }
            return Responder();
        };
        if (!waitUntil([&] { return held().isValid(); }, 10000))
            return false;
        held().respond(TestResponse::text(200, pngBytes(colour, QSize(32, 20)), "image/png"));
        return true;
    }

    // A big picture of fine detail: black and white squares of two pixels.
    static QByteArray checkerboardPng()
    {
        QImage picture(1600, 1600, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = ((x / 2 + y / 2) % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }

    // The share of a patch around the item's centre that is plainly black or white: a picture drawn at
    // the zoom's scale keeps its squares, one drawn smaller and blown up turns them grey.
    static double sharpShare(const QImage &frame, QQuickItem *item)
    {
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        int sharp = 0;
        int all = 0;
        for (int y = centre.y() - 20; y < centre.y() + 20; ++y) {
            for (int x = centre.x() - 20; x < centre.x() + 20; ++x) {
                const QColor colour = frame.pixelColor(x, y);
                const int high = std::max({colour.red(), colour.green(), colour.blue()});
                const int low = std::min({colour.red(), colour.green(), colour.blue()});
                sharp += (high < 60 || low > 195) ? 1 : 0;
                ++all;
            }
        }
        return double(sharp) / all;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.setHandler([this](const RecordedRequest &request, const Responder &responder) {
            const QByteArray path = request.path();
            if (path.startsWith("/held/"))
                m_held.append({path, responder});
            else if (path.startsWith("/red/"))
                responder.respond(TestResponse::text(200, pngBytes(Qt::red, QSize(32, 20)), "image/png"));
            else if (path.startsWith("/checks/"))
                responder.respond(TestResponse::text(200, checkerboardPng(), "image/png"));
            else if (path.startsWith("/text/"))
                responder.respond(TestResponse::text(200, "<html>maintenance</html>", "image/png"));
            else
                responder.respond(TestResponse::text(404, "<html>missing</html>", "text/html"));
        });
    }

    void cleanup()
    {
        // (A connection the client has closed is gone already: it is not dropped again.)
        for (const auto &held : std::as_const(m_held)) {
            if (held.second.isValid())
                held.second.drop();
        }
        m_held.clear();
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::pending(), 0, 10000);
    }

    void stripStartingValues()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("ImageTabViews"), {}, &error), qPrintable(error));
        QQuickItem *strip = screen.root();
        QCOMPARE(strip->property("showShimmer").toList(), QVariantList());
        QCOMPARE(strip->property("materials").toList(), QVariantList());
        QCOMPARE(strip->property("currentPage").toInt(), 0);
        QVERIFY(!strip->property("showImageViewer").toBool());
        auto *shimmer = strip->property("shimmerViewModel").value<ImageShimmerViewModel *>();
        QVERIFY(shimmer);
        QCOMPARE(shimmer->showShimmer(), QList<bool>());
        QVERIFY(!screen.isShown(QStringLiteral("imageCount")));
    }

    // The strip: one page per material whatever its kind, at aspect 1.6; counter and dots from two.
    void stripIndicatorsFromTwoPictures_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("indicators");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("one") << 1 << false;
        QTest::newRow("two") << 2 << true;
        QTest::newRow("three") << 3 << true;
    }
    void stripIndicatorsFromTwoPictures()
    {
        QFETCH(int, count);
        QFETCH(bool, indicators);
        QVariantList materials;
        for (int i = 0; i < count; ++i)
            materials.append(page(address(QStringLiteral("red")),
                                  i == 1 ? QStringLiteral("video") : QStringLiteral("image")));
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("ImageTabViews"),
                             {{QStringLiteral("materials"), materials}, {QStringLiteral("currentPage"), 0}},
                             &error),
                 qPrintable(error));
        QQuickItem *strip = screen.root();
        QCOMPARE(strip->property("count").toInt(), count);
        QCOMPARE(strip->property("pager").value<QObject *>()->property("count").toInt(), count);
        QCOMPARE(screen.isShown(QStringLiteral("imageCount")), indicators);
        QCOMPARE(screen.isShown(QStringLiteral("pagingDots")), indicators);
        if (indicators) {
            QCOMPARE(screen.text(QStringLiteral("countLabel")), QStringLiteral("1 / %1").arg(count));
            QCOMPARE(screen.item(QStringLiteral("pagingDots"))->childItems().size() - 1, count);
            // The dots sit under the pages, not on them.
            QVERIFY(screen.item(QStringLiteral("pagingDots"))->mapToScene(QPointF()).y() >=
                    screen.item(QStringLiteral("stripPage0"))->height());
        }
        // Every page shows its picture, the video's page too.
        for (int i = 0; i < count; ++i) {
            QQuickItem *stripPage = screen.item(QStringLiteral("stripPage%1").arg(i));
            QVERIFY(stripPage);
            QVERIFY(waitUntil(
                [&] { return child(stripPage, QStringLiteral("picture"), screen)->isVisible(); }, 10000));
            QCOMPARE(stripPage->height(), stripPage->width() / 1.6);
        }
    }

    // Each page shimmers until its picture arrives; the loaded page is marked in the strip's flags.
    void shimmerUntilThePictureArrives()
    {
        ScreenHarness screen;
        QString error;
        const QVariantList materials{page(address(QStringLiteral("held"))),
                                     page(address(QStringLiteral("held")))};
        QVERIFY2(
            screen.load(QStringLiteral("ImageTabViews"), {{QStringLiteral("materials"), materials}}, &error),
            qPrintable(error));
        auto *shimmer = screen.root()->property("shimmerViewModel").value<ImageShimmerViewModel *>();
        QVERIFY(shimmer);
        QCOMPARE(shimmer->showShimmer(), QList<bool>({true, true}));
        QVERIFY(screen.isShown(QStringLiteral("shimmer")));
        QQuickItem *first = screen.item(QStringLiteral("stripPage0"));
        QQuickItem *second = screen.item(QStringLiteral("stripPage1"));
        const auto url = [&](int index) {
            return materials.at(index).toMap().value(QStringLiteral("materialUrl")).toString();
        };

        // The second page's picture comes first.
        QVERIFY(answerHeld(url(1), Qt::red));
        QVERIFY(
            waitUntil([&] { return !child(second, QStringLiteral("shimmer"), screen)->isVisible(); }, 10000));
        QCOMPARE(shimmer->showShimmer(), QList<bool>({true, false}));
        QCOMPARE(shimmer->imageIndex(), 1);
        QVERIFY(child(first, QStringLiteral("shimmer"), screen)->isVisible());
        QVERIFY(!child(first, QStringLiteral("brokenImage"), screen)->isVisible());

        QVERIFY(answerHeld(url(0), Qt::red));
        QVERIFY(
            waitUntil([&] { return !child(first, QStringLiteral("shimmer"), screen)->isVisible(); }, 10000));
        QCOMPARE(shimmer->showShimmer(), QList<bool>({false, false}));
        QCOMPARE(shimmer->imageIndex(), 0);
        // A picture that decoded is kept, so it shows at once the next time.
        QVERIFY(ImageCacheKey::defaultValue()->image(QUrl(url(0))));
        QQuickItem *picture = child(first, QStringLiteral("picture"), screen);
        QTRY_COMPARE(pixelAt(screen, picture, QPointF(picture->width() / 2, picture->height() / 2)),
                     QColor(Qt::red));
    }

    // The initial flags say which pages start without a shimmer; the flags are prepared again each time
    // the strip comes back on screen, keeping what has loaded.
    void flagsArePreparedEachTimeTheStripComesOnScreen()
    {
        ScreenHarness screen;
        QString error;
        const QVariantList materials{page(address(QStringLiteral("held"))),
                                     page(address(QStringLiteral("held"))),
                                     page(address(QStringLiteral("held")))};
        QVERIFY2(screen.load(QStringLiteral("ImageTabViews"),
                             {{QStringLiteral("materials"), materials},
                              {QStringLiteral("showShimmer"), QVariantList{true, false, true}}},
                             &error),
                 qPrintable(error));
        auto *shimmer = screen.root()->property("shimmerViewModel").value<ImageShimmerViewModel *>();
        QCOMPARE(shimmer->showShimmer(), QList<bool>({true, false, true}));
        QVERIFY(!child(screen.item(QStringLiteral("stripPage1")), QStringLiteral("shimmer"), screen)
                     ->isVisible());

        // Another strip's flags of another length are replaced when this one comes on screen.
        screen.root()->setVisible(false);
        shimmer->initializeShimmer(5);
        screen.root()->setVisible(true);
        QCOMPARE(shimmer->showShimmer(), QList<bool>({true, false, true}));
    }

    // A page whose picture cannot show has the broken-picture sign and stops shimmering.
    void brokenImage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("not found") << QStringLiteral("missing");
        QTest::newRow("not a picture") << QStringLiteral("text");
        QTest::newRow("no address") << QString();
        QTest::newRow("no URL") << QStringLiteral("https://cdn exam.ple/1.png");
        QTest::newRow("not http") << QStringLiteral("file:///etc/hostname");
    }
    void brokenImage()
    {
        QFETCH(QString, url);
        const QString full =
            url == QLatin1String("missing") || url == QLatin1String("text") ? address(url) : url;
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("ImageTabViews"),
                             {{QStringLiteral("materials"), QVariantList{page(full)}}}, &error),
                 qPrintable(error));
        QVERIFY(waitUntil([&] { return screen.isShown(QStringLiteral("brokenImage")); }, 10000));
        QVERIFY(!screen.isShown(QStringLiteral("shimmer")));
        QVERIFY(!screen.isShown(QStringLiteral("picture")));
        // Drawn: the sign's frame colour in the middle of the page.
        QQuickItem *sign = screen.item(QStringLiteral("brokenImage"));
        QVERIFY(sign->width() > 0);
        QVERIFY(pixelAt(screen, sign, QPointF(8, 24)) !=
                screen.root()->property("backgroundColor").value<QColor>());
        // A failed reply is never kept as the address's picture.
        QVERIFY(!ImageCacheKey::defaultValue()->image(QUrl(full)));
    }

    // The open viewer has the keys: Escape closes it, as its back control does.
    void escapeClosesTheViewer()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(
            screen.load(QStringLiteral("ImageTabViews"),
                        {{QStringLiteral("materials"), QVariantList{page(address(QStringLiteral("red")))}}},
                        &error),
            qPrintable(error));
        QQuickItem *strip = screen.root();
        QVERIFY(screen.click(QStringLiteral("stripPage0")));
        QVERIFY(waitUntil(
            [&] {
                QQuickItem *viewer =
                    screen.item(QStringLiteral("snippetImageView"), screen.view()->contentItem());
                return viewer && viewer->isVisible();
            },
            5000));
        QTest::keyClick(screen.view(), Qt::Key_Escape);
        QTRY_VERIFY(!strip->property("showImageViewer").toBool());
    }

    // A tap opens the full-screen viewer on the tapped page; a swipe there moves the strip too, and back
    // closes it.
    void aTapOpensTheViewerOnThatPage()
    {
        ScreenHarness screen;
        QString error;
        const QVariantList materials{page(address(QStringLiteral("red"))),
                                     page(address(QStringLiteral("red"))),
                                     page(address(QStringLiteral("red")))};
        QVERIFY2(screen.load(QStringLiteral("ImageTabViews"),
                             {{QStringLiteral("materials"), materials}, {QStringLiteral("currentPage"), 2}},
                             &error),
                 qPrintable(error));
        QQuickItem *strip = screen.root();
        QCOMPARE(strip->property("pager").value<QObject *>()->property("currentIndex").toInt(), 2);
        QCOMPARE(screen.text(QStringLiteral("countLabel")), QStringLiteral("3 / 3"));
        QVERIFY(!strip->property("showImageViewer").toBool());

        QVERIFY(screen.click(QStringLiteral("stripPage2")));
        QVERIFY(strip->property("showImageViewer").toBool());
        QQuickItem *viewer = nullptr;
        QVERIFY(waitUntil(
            [&] {
                viewer = screen.item(QStringLiteral("snippetImageView"), screen.view()->contentItem());
                return viewer && viewer->isVisible();
            },
            5000));
        QCOMPARE(viewer->property("currentPage").toInt(), 2);
        QCOMPARE(viewer->property("pager").value<QObject *>()->property("currentIndex").toInt(), 2);
        QCOMPARE(viewer->width(), screen.view()->width());

        viewer->setProperty("currentPage", 0);
        QCOMPARE(strip->property("currentPage").toInt(), 0);

        QVERIFY(screen.click(QStringLiteral("backButton"), viewer));
        QVERIFY(!strip->property("showImageViewer").toBool());
        QVERIFY(waitUntil(
            [&] {
                QQuickItem *gone =
                    screen.item(QStringLiteral("snippetImageView"), screen.view()->contentItem());
                return !gone || !gone->isVisible();
            },
            5000));
        QCOMPARE(strip->property("pager").value<QObject *>()->property("currentIndex").toInt(), 0);
    }

    // The presenting screen's page moves the strip, and a swipe writes the page back.
    void currentPageBothWays()
    {
        ScreenHarness screen;
        QString error;
        const QVariantList materials{page(address(QStringLiteral("red"))),
                                     page(address(QStringLiteral("red"))),
                                     page(address(QStringLiteral("red")))};
        QVERIFY2(
            screen.load(QStringLiteral("ImageTabViews"), {{QStringLiteral("materials"), materials}}, &error),
            qPrintable(error));
        QQuickItem *strip = screen.root();
        QObject *pager = strip->property("pager").value<QObject *>();
        strip->setProperty("currentPage", 1);
        QCOMPARE(pager->property("currentIndex").toInt(), 1);
        QCOMPARE(screen.text(QStringLiteral("countLabel")), QStringLiteral("2 / 3"));
        // The pager has slid to the page before the learner swipes.
        QQuickItem *second = screen.item(QStringLiteral("stripPage1"));
        QVERIFY(waitUntil([&] { return qAbs(second->mapToScene(QPointF()).x()) < 0.5; }, 5000));

        // A swipe from right to left turns to the next page.
        const QPoint from(int(strip->width() * 0.8), int(second->height() / 2));
        const QPoint to(int(strip->width() * 0.1), from.y());
        QTest::mousePress(screen.view(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(screen.view(), from + (to - from) * step / 10, 10);
        QTest::mouseRelease(screen.view(), Qt::LeftButton, Qt::NoModifier, to);
        QTRY_COMPARE(strip->property("currentPage").toInt(), 2);
    }

    // The picture material's viewer: its title from the name, else the file's name, else empty.
    void viewerTitle_data()
    {
        QTest::addColumn<QVariant>("material");
        QTest::addColumn<QString>("title");
        const QVariantMap details{{QStringLiteral("fileName"), QStringLiteral("harbour.jpg")}};
        QTest::newRow("name") << QVariant(QVariantMap{{QStringLiteral("name"), QStringLiteral("The harbour")},
                                                      {QStringLiteral("details"), details}})
                              << QStringLiteral("The harbour");
        QTest::newRow("file name") << QVariant(QVariantMap{{QStringLiteral("details"), details}})
                                   << QStringLiteral("harbour.jpg");
        QTest::newRow("server keys") << QVariant(QVariantMap{{QStringLiteral("details"),
                                                              QVariantMap{{QStringLiteral("file_name"),
                                                                           QStringLiteral("quay.png")}}}})
                                     << QStringLiteral("quay.png");
        QTest::newRow("neither") << QVariant(QVariantMap{{QStringLiteral("id"), 4}}) << QString();
        QTest::newRow("no material") << QVariant() << QString();
        Material record;
        record.name = QStringLiteral("From the record");
        QTest::newRow("a record") << QVariant::fromValue(record) << QStringLiteral("From the record");
    }
    void viewerTitle()
    {
        QFETCH(QVariant, material);
        QFETCH(QString, title);
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("ImageViewer"), {}, &error), qPrintable(error));
        screen.root()->setProperty("material", material);
        QCOMPARE(screen.text(QStringLiteral("title")), title);
    }

    // The viewer shows the picture at the material's address (fetched without the token), opens at 1×,
    // zooms with a double tap within its limits, and asks to be closed with back.
    void viewerShowsZoomsAndCloses()
    {
        m_server.clearRequests();
        ScreenHarness screen;
        QString error;
        const QString url = address(QStringLiteral("red"));
        QVERIFY2(screen.load(QStringLiteral("ImageViewer"),
                             {{QStringLiteral("material"),
                               QVariantMap{{QStringLiteral("url"), url},
                                           {QStringLiteral("name"), QStringLiteral("Red")}}}},
                             &error),
                 qPrintable(error));
        QObject *model = screen.root()->property("viewModel").value<QObject *>();
        QCOMPARE(model->property("scale").toReal(), 1.0);
        auto *controller = screen.item(QStringLiteral("zoomView"))
                               ->property("controller")
                               .value<ZoomableScrollController *>();
        QVERIFY(controller);
        QCOMPARE(controller->zoomScale(), 1.0);

        QQuickItem *picture = screen.item(QStringLiteral("picture"));
        QVERIFY(waitUntil([&] { return picture->isVisible(); }, 10000));
        QTRY_COMPARE(pixelAt(screen, picture, QPointF(picture->width() / 2, picture->height() / 2)),
                     QColor(Qt::red));
        QCOMPARE(m_server.requests().size(), 1);
        QVERIFY(!m_server.requests().first().hasHeader("Authorization"));

        QQuickItem *zoomView = screen.item(QStringLiteral("zoomView"));
        const QPoint centre =
            zoomView->mapToScene(QPointF(zoomView->width() / 2, zoomView->height() / 2)).toPoint();
        QTest::mouseDClick(screen.view(), Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE(controller->zoomScale(), ZoomableScrollController::doubleTapZoomScale);
        QTest::mouseDClick(screen.view(), Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE(controller->zoomScale(), 1.0);
        // Ctrl+wheel far in stops at the maximum.
        for (int notch = 0; notch < 40; ++notch) {
            const QPointF at(centre);
            QWheelEvent wheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(screen.view(), &wheel);
        }
        QCOMPARE(controller->zoomScale(), controller->maximumZoomScale());

        QSignalSpy dismissed(screen.root(), SIGNAL(dismiss()));
        QVERIFY(screen.click(QStringLiteral("backButton")));
        QCOMPARE(dismissed.count(), 1);
    }

    // Zoomed in, the picture is drawn from the source at the zoom's scale: its fine squares stay black
    // and white instead of turning into a grey blur, and a pan keeps them so.
    void aZoomedPictureStaysSharp()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("ImageViewer"),
                             {{QStringLiteral("material"),
                               QVariantMap{{QStringLiteral("url"), address(QStringLiteral("checks"))}}},
                              {QStringLiteral("openingScale"), 8.0}},
                             &error),
                 qPrintable(error));
        QQuickItem *zoomView = screen.item(QStringLiteral("zoomView"));
        auto *controller = zoomView->property("controller").value<ZoomableScrollController *>();
        QTRY_COMPARE(controller->zoomScale(), 8.0);
        QQuickItem *picture = screen.item(QStringLiteral("picture"));
        QVERIFY(waitUntil([&] { return picture->property("hasImage").toBool(); }, 10000));
        // What is on screen is drawn at the zoom's scale (one drawing of the whole picture would be
        // bounded far below it), in a drawing of the view's size.
        QQuickItem *sharp = screen.item(QStringLiteral("sharpPicture"));
        QVERIFY(sharp);
        QTRY_VERIFY(sharp->isVisible());
        QVERIFY(!picture->isVisible());
        const QRectF shown = sharp->property("visibleRect").toRectF();
        QCOMPARE(sharp->size(), zoomView->size());
        QCOMPARE(sharp->width() / shown.width(), 8.0);
        const QSize whole = picture->property("textureSize").toSize();
        QVERIFY2(whole.width() / picture->width() < 8.0, qPrintable(QString::number(whole.width())));
        QTRY_VERIFY2(sharpShare(screen.view()->grabWindow(), zoomView) > 0.5,
                     qPrintable(QString::number(sharpShare(screen.view()->grabWindow(), zoomView))));
        controller->pan(QPointF(37, 23));
        QCOMPARE(sharp->property("visibleRect").toRectF().topLeft(), controller->contentOffset() / 8.0);
        QTRY_VERIFY2(sharpShare(screen.view()->grabWindow(), zoomView) > 0.5,
                     qPrintable(QString::number(sharpShare(screen.view()->grabWindow(), zoomView))));
        // Back at 1x the whole picture is drawn as it fits.
        controller->zoomTo(1.0, QPointF(zoomView->width() / 2, zoomView->height() / 2));
        QTRY_VERIFY(picture->isVisible());
        QVERIFY(!sharp->isVisible());
    }

    void viewerOpensAtTheGivenZoom_data()
    {
        QTest::addColumn<qreal>("openingScale");
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("2x") << 2.0 << 2.0;
        QTest::newRow("past the maximum") << 40.0 << 20.0;
        QTest::newRow("below 1x") << 0.5 << 1.0;
    }
    void viewerOpensAtTheGivenZoom()
    {
        QFETCH(qreal, openingScale);
        QFETCH(qreal, zoom);
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("ImageViewer"),
                             {{QStringLiteral("material"),
                               QVariantMap{{QStringLiteral("url"), address(QStringLiteral("red"))}}},
                              {QStringLiteral("openingScale"), openingScale}},
                             &error),
                 qPrintable(error));
        auto *controller = screen.item(QStringLiteral("zoomView"))
                               ->property("controller")
                               .value<ZoomableScrollController *>();
        QCOMPARE(controller->zoomScale(), zoom);
    }

    // No address: the sign, and nothing is fetched.
    void viewerWithoutAddress()
    {
        m_server.clearRequests();
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("ImageViewer"),
                             {{QStringLiteral("material"),
                               QVariantMap{{QStringLiteral("name"), QStringLiteral("Nothing")}}}},
                             &error),
                 qPrintable(error));
        QVERIFY(screen.isShown(QStringLiteral("brokenImage")));
        QVERIFY(!screen.isShown(QStringLiteral("picture")));
        QVERIFY(!screen.isShown(QStringLiteral("picturePlaceholder")));
        QVERIFY(m_server.requests().isEmpty());
    }
};

VELMORA_TEST_MAIN(TestImageViews)
#include "tst_ImageViews.moc"
