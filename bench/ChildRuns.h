#pragma once

// A bench that measures each form in a fresh process of its own: it runs itself as a child, offscreen,
// and reads back the figures the child prints on one line.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace bench {

// The child's environment: the caller's, drawn offscreen by the software renderer.
inline QProcessEnvironment offscreenEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return environment;
}

// Runs `program` with `arguments` and returns the `count` numbers it printed, space-separated on one
// line; nothing when it does not end within `timeoutMs`, ends with another code than 0, or prints
// another count of numbers. Its errors go to ours.
inline std::optional<std::vector<double>>
childFigures(const QString &program, const QStringList &arguments, qsizetype count, int timeoutMs,
             const QProcessEnvironment &environment = offscreenEnvironment())
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForFinished(timeoutMs) || child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != count)
        return std::nullopt;
    std::vector<double> figures;
    for (const QByteArray &field : fields)
        figures.push_back(field.toDouble());
    return figures;
}

} // namespace bench
