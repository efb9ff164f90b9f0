#include "TestMain.h"
#include "app/StandardTour.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <TestPaths.h>

// The UI-kit gallery runs as the app runs it (`velmora --gallery DIR`), within a time limit: every
// page of components is saved in English, Spanish and Hindi, shows something, and shows it in the
// page's language.
class TestGallery : public QObject {
    Q_OBJECT

private slots:
    void everyPageIsSavedInEveryLanguage()
    {
        const QList<TourStep> steps = standardTour().steps(QStringLiteral("components"));
        QVERIFY(steps.size() >= 3 * 14);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Without a server: a loopback port that nothing listens on, so the language page shows its
        // error screen and no request leaves the machine.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        app.start(velmoraAppBinary(),
                  {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                   QString::number(port), QStringLiteral("--gallery"), folder.path()});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        if (!app.waitForFinished(180000)) {
            app.kill();
            QFAIL("the gallery took longer than three minutes");
        }
        const QString output = QString::fromUtf8(app.readAllStandardOutput());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, qPrintable(output));

        QSet<QString> pages;
        for (const TourStep &step : steps) {
            const QImage picture(folder.filePath(step.fileName));
            QVERIFY2(!picture.isNull(), qPrintable(step.fileName));
            QCOMPARE(picture.size(), QSize(390, 844));
            QVERIFY2(!TourRegistry::isBlank(picture), qPrintable(step.fileName));
            pages.insert(step.fileName.section(QLatin1Char('-'), 0, -2));
        }
        // The texts are looked up in each page's language: the three pictures of a page differ.
        for (const QString &page : {QStringLiteral("buttons"), QStringLiteral("content-pages-1")}) {
            QVERIFY(pages.contains(page));
            const QImage english(folder.filePath(page + QStringLiteral("-en.png")));
            const QImage spanish(folder.filePath(page + QStringLiteral("-es.png")));
            const QImage hindi(folder.filePath(page + QStringLiteral("-hi.png")));
            QVERIFY2(english != spanish, qPrintable(page));
            QVERIFY2(english != hindi, qPrintable(page));
            QVERIFY2(spanish != hindi, qPrintable(page));
        }
    }
};

VELMORA_TEST_GUILESS_MAIN(TestGallery)
#include "tst_Gallery.moc"
