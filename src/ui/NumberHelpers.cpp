#include "ui/NumberHelpers.h"

#include <QList>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

template <class F> QString shortestText(F value)
{
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

template <class F> QString trimmed(F value)
{
    if (std::fmod(value, F(1)) == 0) {
        // The C library keeps the sign of negative zero; QString::asprintf does not.
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%0.f", double(value));
        return QString::fromLatin1(buffer);
    }
    return shortestText(value);
}

// A decimal integer: an optional sign, then digits only.
std::optional<qint64> integerPiece(const QString &piece)
{
    qsizetype start = 0;
    if (piece.startsWith(QLatin1Char('+')) || piece.startsWith(QLatin1Char('-')))
        start = 1;
    if (start == piece.size())
        return std::nullopt;
    for (qsizetype i = start; i < piece.size(); ++i) {
        if (piece.at(i) < QLatin1Char('0') || piece.at(i) > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = piece.toLongLong(&ok);
    if (!ok || value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return value;
}

// The colon-separated pieces as integers, or none when a piece is not one.
std::optional<QList<qint64>> integerPieces(const QString &text)
{
    QList<qint64> values;
    for (const QString &piece : text.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const std::optional<qint64> value = integerPiece(piece);
        if (!value)
            return std::nullopt;
        values.append(*value);
    }
    return values;
}

} // namespace

QString trimTrailingZeroes(double value)
{
    return trimmed(value);
}

QString trimTrailingZeroes(float value)
{
    return trimmed(value);
}

QString toTimeString(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 - hours * 60;
    return QString::asprintf("%02i:%02i:%02i", hours, minutes, seconds % 60);
}

int getSecondsFromString(const QString &text)
{
    const std::optional<QList<qint64>> pieces = integerPieces(text);
    if (!pieces || pieces->size() < 3)
        return 0;
    const qint64 total = pieces->at(0) * 3600 + pieces->at(1) * 60 + pieces->at(2);
    if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min())
        return 0;
    return int(total);
}

QString timeStringToHm(const QString &text)
{
    const std::optional<QList<qint64>> pieces = integerPieces(text);
    if (!pieces || pieces->size() < 2)
        return QString();
    return QString::asprintf("%02ih:%02im", int(pieces->at(0)), int(pieces->at(1)));
}
