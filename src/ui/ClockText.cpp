#include "ui/ClockText.h"

#include "kit/Console.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

#include <cmath>

QString asString(double seconds, ClockUnits allowedUnits)
{
    if (!std::isfinite(seconds))
        return QStringLiteral("00:00");
    const bool negative = seconds < 0;
    qint64 rest = qint64(std::trunc(std::fabs(seconds)));
    QList<qint64> parts;
    if (allowedUnits.testFlag(ClockUnit::hours)) {
        parts.append(rest / 3600);
        rest %= 3600;
    }
    if (allowedUnits.testFlag(ClockUnit::minutes)) {
        parts.append(rest / 60);
        rest %= 60;
    }
    if (allowedUnits.testFlag(ClockUnit::seconds))
        parts.append(rest);
    if (parts.isEmpty())
        return QString();
    QStringList pieces;
    for (int i = 0; i < parts.size(); ++i)
        pieces.append(i == 0 ? QString::number(parts[i])
                             : QStringLiteral("%1").arg(parts[i], 2, 10, QLatin1Char('0')));
    const QString text = pieces.join(QLatin1Char(':'));
    return negative && text.contains(QRegularExpression(QStringLiteral("[1-9]"))) ? QLatin1Char('-') + text
                                                                                  : text;
}

std::optional<QHash<QString, QString>> queryParameters(const QUrl &url)
{
    const QUrlQuery query(url);
    const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    if (!url.isValid() || items.isEmpty()) {
        Console::print(lcUi, QStringLiteral("Failed to parse query parameters"));
        return std::nullopt;
    }
    QHash<QString, QString> parameters;
    for (const auto &[name, value] : items) {
        // QUrlQuery keeps an item without "=" apart: its value is a null text.
        if (value.isNull())
            parameters.remove(name);
        else
            parameters.insert(name, value);
    }
    QStringList shown;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        shown.append(QStringLiteral("\"%1\": \"%2\"").arg(it.key(), it.value()));
    Console::print(lcUi, QStringLiteral("Parsed query parameters: [") + shown.join(QStringLiteral(", ")) +
                             QLatin1Char(']'));
    return parameters;
}
