#include "TestMain.h"

#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

// The app's trace lines, as a learner's run shows them: none on a normal run, and under their area's
// category on standard error once switched on; standard output carries only what the command says.
class TestConsoleLines : public QObject {
    Q_OBJECT

    struct Run {
        QString output;
        QString errors;
    };

    // Takes the first screen (the quickest whole run of the app) with these logging rules.
    static Run run(const QString &rules)
    {
        QTemporaryDir folder;
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!rules.isEmpty())
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(VELMORA_APP_BINARY),
                  {QStringLiteral("--screenshot"), folder.filePath(QStringLiteral("first.png"))});
        if (!app.waitForStarted(10000) || !app.waitForFinished(60000)) {
            app.kill();
            app.waitForFinished(10000);
            return {};
        }
        if (app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0)
            return {};
        return {QString::fromUtf8(app.readAllStandardOutput()),
                QString::fromUtf8(app.readAllStandardError())};
    }

private slots:
    void traceLinesShowOnlyWhenSwitchedOn_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a normal run") << QString() << false;
        QTest::newRow("every area on") << QStringLiteral("velmora.*=true") << true;
        QTest::newRow("the language's area on") << QStringLiteral("velmora.base=true") << true;
        QTest::newRow("another area on") << QStringLiteral("velmora.course=true") << false;
    }
    void traceLinesShowOnlyWhenSwitchedOn()
    {
        QFETCH(QString, rules);
        QFETCH(bool, shown);
        const Run result = run(rules);
        QVERIFY2(result.output.startsWith(QStringLiteral("Saved the first screen to ")),
                 qPrintable(result.output + result.errors));
        // Only the command's own line: no trace line on standard output, whatever the rules.
        QCOMPARE(result.output.count(QLatin1Char('\n')), 1);
        // The language the app starts in is traced by the base area.
        QCOMPARE(result.errors.contains(QStringLiteral("velmora.base: user.language Init")), shown);
        QVERIFY(!result.errors.contains(QStringLiteral("user.language Init")) || shown);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestConsoleLines)
#include "tst_ConsoleLines.moc"
