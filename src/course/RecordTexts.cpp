#include "course/RecordTexts.h"

#include "base/LocalizationManager.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace RecordTexts {

namespace {

// An optional sign followed by one or more ASCII digits, nothing else.
std::optional<qint64> wholeNumber(QStringView piece)
{
    QStringView digits = piece;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-'))
        digits = digits.sliced(1);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = piece.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QDate> dayOf(const QString &text)
{
    if (text.size() != 10)
        return std::nullopt;
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> timeOfDay(const std::optional<QString> &text)
{
    if (!text || text->size() != 5)
        return std::nullopt;
    const QTime time = QTime::fromString(*text, QStringLiteral("HH:mm"));
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

qint64 secondsFromClockText(const std::optional<QString> &text)
{
    if (!text)
        return 0;
    const QList<QStringView> pieces = QStringView(*text).split(u':');
    if (pieces.size() < 3)
        return 0;
    qint64 total = 0;
    const qint64 unit[3] = {3600, 60, 1};
    for (int i = 0; i < 3; ++i) {
        const std::optional<qint64> value = wholeNumber(pieces.at(i));
        if (!value)
            return 0;
        total += *value * unit[i];
    }
    return total;
}

QString clockText(qint64 seconds)
{
    const bool negative = seconds < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(seconds) : quint64(seconds);
    return QStringLiteral("%1%2:%3:%4")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 3600)
        .arg((magnitude / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

std::optional<double> creditScoreNumber(const QString &text)
{
    // The C locale's reader forgives blanks around the number; the rule does not.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = c.toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

float creditScoreValue(const std::optional<QString> &text)
{
    const QString value = text.value_or(QStringLiteral("0.0"));
    // A number beyond a float's range reads as 0, as the float reader says.
    if (!creditScoreNumber(value))
        return 0;
    bool ok = false;
    const float number = QLocale::c().toFloat(value, &ok);
    return ok ? number : 0;
}

QString calendarDay(const QString &text, const QString &pattern)
{
    const std::optional<QDate> day = dayOf(text);
    if (!day)
        return QString();
    return currentLocale().toString(*day, pattern);
}

QString localTimestamp(const std::optional<QString> &text, const QString &pattern)
{
    if (!text)
        return QString();
    // Read as UTC fields, so no local clock change can swallow the time.
    if (text->size() != 24 || text->at(10) != u'T' || text->at(19) != u'.' || text->at(23) != u'Z')
        return QString();
    const std::optional<QDate> day = dayOf(text->left(10));
    const QTime time = QTime::fromString(text->mid(11, 12), QStringLiteral("HH:mm:ss.zzz"));
    if (!day || !time.isValid())
        return QString();
    const QDateTime utc(*day, time, Qt::UTC);
    return currentLocale().toString(utc.toLocalTime(), pattern);
}

QString clockTime(const std::optional<QString> &text)
{
    const std::optional<QTime> time = timeOfDay(text);
    return time ? currentLocale().toString(*time, QStringLiteral("hh:mm AP")) : QString();
}

SessionTimes sessionTimes(const QString &date, const std::optional<QString> &startTime,
                          const std::optional<QString> &endTime)
{
    static const QString dayPattern = QStringLiteral("dd MMM yyyy");
    static const QString timePattern = QStringLiteral("hh:mm AP");
    const QLocale locale = currentLocale();
    const std::optional<QDate> day = dayOf(date);
    const auto local = [&](const std::optional<QString> &time) -> std::optional<QDateTime> {
        const std::optional<QTime> clock = timeOfDay(time);
        if (!clock)
            return std::nullopt;
        if (!day)
            return QDateTime(QDate(2000, 1, 1), *clock, Qt::UTC).toLocalTime();
        return QDateTime(*day, *clock, Qt::UTC).toLocalTime();
    };
    const std::optional<QDateTime> start = local(startTime);
    const std::optional<QDateTime> end = local(endTime);

    SessionTimes times;
    if (day)
        times.day = locale.toString(start ? start->date() : *day, dayPattern);
    if (start)
        times.from = locale.toString(start->time(), timePattern);
    if (end)
        times.to = locale.toString(end->time(), timePattern);
    return times;
}

} // namespace RecordTexts
