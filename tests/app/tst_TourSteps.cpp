// The tour's steps that show a page of the demo server: taken when the tour has a server, skipped
// without one, so that a tour without a server takes every other screen and succeeds.
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "app/StandardTour.h"
#include "app/TourRunner.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

class TestTourSteps : public QObject {
    Q_OBJECT

private slots:
    void stepsThatNeedTheServer_data()
    {
        QTest::addColumn<bool>("withServer");
        QTest::addColumn<bool>("serverStepTaken");

        QTest::newRow("with a server") << true << true;
        QTest::newRow("without a server") << false << false;
    }

    void stepsThatNeedTheServer()
    {
        QFETCH(bool, withServer);
        QFETCH(bool, serverStepTaken);

        // Two screens that draw without a server; the second is marked as one of the server's pages.
        const QList<TourStep> gallery = standardTour().steps(QStringLiteral("components"));
        QVERIFY(!gallery.isEmpty());
        TourStep plain = gallery.constFirst();
        plain.fileName = QStringLiteral("plain.png");
        TourStep ofServer = gallery.constFirst();
        ofServer.fileName = QStringLiteral("of-server.png");
        ofServer.needsServer = true;
        int serverStepsPrepared = 0;
        const TourStep::Prepare prepare = ofServer.prepare;
        ofServer.prepare = [&serverStepsPrepared, prepare](TourScene &scene,
                                                           std::function<void(const QString &)> ready) {
            ++serverStepsPrepared;
            if (prepare)
                prepare(scene, std::move(ready));
            else
                ready(QString());
        };

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const int exitCode =
            TourRunner::run({plain, ofServer}, folder.path(), {},
                            withServer ? TourRunner::Server::given : TourRunner::Server::absent);
        QCOMPARE(exitCode, 0);
        const QDir dir(folder.path());
        QVERIFY(dir.exists(QStringLiteral("plain.png")));
        QCOMPARE(dir.exists(QStringLiteral("of-server.png")), serverStepTaken);
        QCOMPARE(serverStepsPrepared, serverStepTaken ? 1 : 0);
    }

    // The steps named for a state show it, drawn: the notice of a local store that could not be read
    // over the splash, and the instructor-led feed card's shimmer over its picture area.
    void stepsShowTheStateTheyAreNamedFor_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("the damaged store's notice")
            << "root-store-set-aside.png"
            << "storeNotice" << localized(QStringLiteral("storeSetAsideNotice"));
        QTest::newRow("the feed card's shimmer") << "ilt-feed-shimmer.png"
                                                 << "pictureShimmer" << QString();
    }

    void stepsShowTheStateTheyAreNamedFor()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        const QList<TourStep> steps = standardTour().steps();
        const auto step = std::find_if(steps.cbegin(), steps.cend(),
                                       [&](const TourStep &each) { return each.fileName == fileName; });
        QVERIFY2(step != steps.cend(), qPrintable(fileName));

        TourRunner::Stage stage;
        QString error;
        QVERIFY2(stage.show(*step, &error), qPrintable(error));
        QQuickItem *item = stage.window()->contentItem()->findChild<QQuickItem *>(shown);
        QVERIFY2(item, qPrintable(shown));
        for (const QQuickItem *up = item; up; up = up->parentItem())
            QVERIFY2(up->isVisible() && up->opacity() > 0, qPrintable(shown));
        QVERIFY(item->width() > 0 && item->height() > 0);
        if (!text.isEmpty()) {
            QStringList texts;
            for (const ShownItem &each : TourRunner::shownItems(stage.window()))
                texts.append(each.text);
            QVERIFY2(texts.contains(text), qPrintable(texts.join(u'\n')));
        }
    }

    // The standard tour marks the screens whose web view shows a page of the demo server, and only
    // those: without a server, the tour takes every other screen.
    void theStandardTourMarksTheServersPages()
    {
        QStringList marked;
        for (const TourStep &step : standardTour().steps()) {
            if (step.needsServer)
                marked.append(step.fileName);
        }
        marked.sort();
        const QStringList expected{QStringLiteral("achievements-linkedin-sign-in.png"),
                                   QStringLiteral("announcement-video-media-server.png"),
                                   QStringLiteral("announcement-video-vimeo-page.png"),
                                   QStringLiteral("landscape-web-page.png"),
                                   QStringLiteral("scorm-package.png"),
                                   QStringLiteral("snippet-video-media-server.png"),
                                   QStringLiteral("snippet-video-vimeo-page.png"),
                                   QStringLiteral("video-page-media-server.png"),
                                   QStringLiteral("video-page-public-vimeo-page.png"),
                                   QStringLiteral("video-page-vimeo-page.png"),
                                   QStringLiteral("viewers-audio-page.png"),
                                   QStringLiteral("viewers-scorm-page-no-browser.png"),
                                   QStringLiteral("viewers-scorm-page.png"),
                                   QStringLiteral("viewers-slides-page.png"),
                                   QStringLiteral("vimeo-test-adapter.png"),
                                   QStringLiteral("web-view.png")};
        QCOMPARE(marked, expected);
    }
};

VELMORA_TEST_MAIN(TestTourSteps)
#include "tst_TourSteps.moc"
