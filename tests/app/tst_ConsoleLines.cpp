#include "AppLines.h"
#include "DemoServerProcess.h"
#include "TestMain.h"

#include <QtTest>

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <TestPaths.h>

namespace SourcePatterns {

// A logging category's definition; the second group is its default level, when it names one.
inline const QRegularExpression &category()
{
    static const QRegularExpression expression(
        QStringLiteral("Q_LOGGING_CATEGORY\\(\\s*\\w+\\s*,\\s*\"[^\"]*\"\\s*(,\\s*(\\w+))?\\s*\\)"));
    return expression;
}

// A line written under Qt's default category.
inline const QRegularExpression &bareLine()
{
    static const QRegularExpression expression(QStringLiteral("\\bq(Debug|Info|Warning|Critical)\\s*\\("));
    return expression;
}

// A screen's debug or info line (not one inside a quoted script that a web page runs: nothing is quoted
// before it on its line).
inline const QRegularExpression &consoleLine()
{
    static const QRegularExpression expression(
        QStringLiteral("^[^\"']*\\bconsole\\.(log|debug|info)\\s*\\("));
    return expression;
}

} // namespace SourcePatterns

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
        app.start(velmoraAppBinary(),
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

    // A normal run of the tour's first screens (the roots, the host with its panels, sheets, alerts
    // and links, the assignment page) against the demo server writes no line of the app's own on
    // either stream: standard output carries the command's report, and no debug or info line, no
    // trace and no warning of a fault that is not there reaches standard error.
    void aNormalRunWritesNoLinesOfItsOwn()
    {
        DemoServerProcess server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        QTemporaryDir folder;
        QProcess app;
        app.setProcessEnvironment(AppLines::normalRun());
        app.start(velmoraAppBinary(),
                  {QStringLiteral("--host"), server.host(), QStringLiteral("--port"),
                   QString::number(server.port()), QStringLiteral("--ca-file"), server.caFile(),
                   QStringLiteral("--tour"), folder.path(), QStringLiteral("--tour-language"),
                   QStringLiteral("en"), QStringLiteral("--tour-area"), QStringLiteral("app"),
                   QStringLiteral("--tour-area"), QStringLiteral("shell"), QStringLiteral("--tour-area"),
                   QStringLiteral("assignment")});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        if (!app.waitForFinished(180000)) {
            app.kill();
            app.waitForFinished(10000);
            QFAIL("the tour's first screens took longer than three minutes");
        }
        const QString output = QString::fromUtf8(app.readAllStandardOutput());
        const QString errors = QString::fromUtf8(app.readAllStandardError());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0,
                 qPrintable(output + errors));
        QVERIFY2(output.count(QStringLiteral("Saved ")) > 10, qPrintable(output));
        const QStringList ownOutput = AppLines::ownTourOutputLines(output);
        const QStringList ownErrors = AppLines::ownErrorLines(errors);
        QVERIFY2(ownOutput.isEmpty(), qPrintable(ownOutput.join(u'\n')));
        QVERIFY2(ownErrors.isEmpty(), qPrintable(ownErrors.join(u'\n')));
        QCOMPARE(ownOutput.size() + ownErrors.size(), 0);
    }

    // What keeps a run quiet, in the sources: every logging category of the app has debug and info
    // off until the logging rules switch them on; the app writes no line outside its categories (no
    // bare qDebug, qInfo, qWarning or qCritical, which would go under Qt's default category); its
    // screens write no console.log, console.debug or console.info.
    void theSourcesLogOnlyUnderTheirCategories()
    {
        const QString root = VELMORA_TEST_DATA("/../../..");
        const QRegularExpression &category = SourcePatterns::category();
        const QRegularExpression &bare = SourcePatterns::bareLine();
        const QRegularExpression &console = SourcePatterns::consoleLine();
        QStringList found;
        qsizetype categories = 0;
        for (const QString &folder : {QStringLiteral("src"), QStringLiteral("qml")}) {
            QDirIterator files(root + QLatin1Char('/') + folder,
                               {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                               QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString name = QDir(root).relativeFilePath(file.fileName());
                const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    const QString &line = lines.at(i);
                    const QString where =
                        QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(line.trimmed());
                    if (name.endsWith(QLatin1String(".qml"))) {
                        if (console.match(line).hasMatch())
                            found.append(where);
                        continue;
                    }
                    if (const QRegularExpressionMatch match = category.match(line); match.hasMatch()) {
                        ++categories;
                        if (match.captured(2) != QLatin1String("QtWarningMsg"))
                            found.append(where);
                    }
                    if (bare.match(line).hasMatch())
                        found.append(where);
                }
            }
        }
        QVERIFY2(categories > 30, qPrintable(QString::number(categories)));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestConsoleLines)
#include "tst_ConsoleLines.moc"
