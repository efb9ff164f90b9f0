// The tour's steps that show a page of the demo server: taken when the tour has a server, skipped
// without one, so that a tour without a server takes every other screen and succeeds.
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "app/StandardTour.h"
#include "app/TourRunner.h"

#include <QDir>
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
        const QStringList expected{QStringLiteral("landscape-web-page.png"),
                                   QStringLiteral("scorm-package.png"),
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
