#pragma once

// What a run of the app writes of its own: the tests that run the app (the tour's parts, the console
// lines) count those lines, which a normal run has none of.

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace AppLines {

// The message pattern that marks each line Qt's logging writes with its category ("qt-log velmora.course:
// …"), so that the app's lines can be told from the libraries'.
inline QString messagePattern()
{
    return QStringLiteral("qt-log %{category}: %{message}");
}

// The environment of a normal run: the developer's logging rules gone, Qt's lines marked.
inline QProcessEnvironment normalRun()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), messagePattern());
    return environment;
}

// The app's own lines in what a normal run wrote on standard error: those of its logging categories
// ("velmora.…"), of its screens' scripts ("qml"), those that name a screen of the Velmora module (a
// screen's error), and every line that neither Qt's logging nor the web engine's wrote (the app's own
// printing, "velmora: …"). Lines of Qt's own categories and of its libraries are not the app's: the
// app writes none under the default category (app_tst_ConsoleLines reads the sources for it). The web
// engine (Chromium) writes its own lines, "[pid:thread:time:LEVEL:file(line)] …", some over several
// lines: those that follow one up to the next line of Qt's or the app's are its.
inline QStringList ownErrorLines(const QString &written)
{
    static const QRegularExpression logged(QStringLiteral(R"(^qt-log ([^:]*): )"));
    static const QRegularExpression webEngine(QStringLiteral(R"(^\[\d+:\d+:\d+/\d+\.\d+:[A-Z]+:[^\]]*\] )"));
    QStringList own;
    bool inWebEngineLines = false;
    for (const QString &line : written.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (webEngine.match(line).hasMatch()) {
            inWebEngineLines = true;
            continue;
        }
        const QRegularExpressionMatch match = logged.match(line);
        if (!match.hasMatch()) {
            if (!inWebEngineLines || line.startsWith(QLatin1String("velmora")))
                own.append(line);
            continue;
        }
        inWebEngineLines = false;
        const QString category = match.captured(1);
        if (category.startsWith(QLatin1String("velmora")) || category == QLatin1String("qml") ||
            category == QLatin1String("js") || line.contains(QLatin1String("/Velmora/")))
            own.append(line);
    }
    return own;
}

// The lines a tour wrote on standard output that are not its report ("Saved …" for each screen, then
// what it saved).
inline QStringList ownTourOutputLines(const QString &written)
{
    QStringList own;
    for (const QString &line : written.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("Saved ")) && !line.startsWith(QLatin1String("The tour saved ")))
            own.append(line);
    }
    return own;
}

} // namespace AppLines
