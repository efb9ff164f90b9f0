#include "DemoServerProcess.h"
#include "TestMain.h"

#include "app/StandardTour.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The tour runs as the app runs it (`velmora --tour DIR`) against the demo server, within a time
// limit, and every registered screen ends up as a picture that shows something.
class TestTour : public QObject {
    Q_OBJECT

private slots:
    void blankPicturesAreTold()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(TourRegistry::isBlank(picture));
        picture.setPixel(39, 29, qRgb(0, 0, 0));
        QVERIFY(!TourRegistry::isBlank(picture));
        QVERIFY(TourRegistry::isBlank(QImage()));
    }

    void everyScreenIsSavedAndDrawn()
    {
        const QList<TourStep> steps = standardTour().steps();
        QVERIFY(!steps.isEmpty());

        DemoServerProcess server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QStringLiteral(VELMORA_APP_BINARY),
                  {QStringLiteral("--host"), server.host(), QStringLiteral("--port"),
                   QString::number(server.port()), QStringLiteral("--ca-file"), server.caFile(),
                   QStringLiteral("--tour"), folder.path()});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        if (!app.waitForFinished(120000)) {
            app.kill();
            QFAIL("the tour took longer than two minutes");
        }
        const QString output = QString::fromUtf8(app.readAllStandardOutput());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QDir::toNativeSeparators(folder.path())), qPrintable(output));

        for (const TourStep &step : steps) {
            const QImage picture(folder.filePath(step.fileName));
            QVERIFY2(!picture.isNull(), qPrintable(step.fileName));
            QCOMPARE(picture.size(), QSize(390, 844));
            QVERIFY2(!TourRegistry::isBlank(picture), qPrintable(step.fileName));
        }
    }
};

VELMORA_TEST_GUILESS_MAIN(TestTour)
#include "tst_Tour.moc"
