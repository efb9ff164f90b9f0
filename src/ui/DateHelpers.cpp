#include "ui/DateHelpers.h"

#include <QLocale>
#include <QTimeZone>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QString repeated(char letter, qsizetype count)
{
    return QString(count, QLatin1Char(letter));
}

// Qt's form of one run of an ICU pattern letter; none for letters Qt has no field for.
std::optional<QString> qtField(QChar letter, qsizetype count, DatePattern &pattern)
{
    switch (letter.unicode()) {
    case 'y':
    case 'u':
    case 'Y':
        pattern.hasDate = true;
        return count == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 'M':
    case 'L':
        pattern.hasDate = true;
        return repeated('M', qMin<qsizetype>(count, 4));
    case 'd':
        pattern.hasDate = true;
        return repeated('d', qMin<qsizetype>(count, 2));
    case 'E':
        pattern.hasDate = true;
        return count <= 3 ? QStringLiteral("ddd") : QStringLiteral("dddd");
    case 'H':
    case 'k':
        pattern.hasTime = true;
        return repeated('H', qMin<qsizetype>(count, 2));
    case 'h':
    case 'K':
        pattern.hasTime = true;
        return repeated('h', qMin<qsizetype>(count, 2));
    case 'm':
        pattern.hasTime = true;
        return repeated('m', qMin<qsizetype>(count, 2));
    case 's':
        pattern.hasTime = true;
        return repeated('s', qMin<qsizetype>(count, 2));
    case 'S':
        pattern.hasTime = true;
        return QStringLiteral("zzz");
    case 'a':
        pattern.hasTime = true;
        return QStringLiteral("AP");
    case 'z':
    case 'Z':
    case 'O':
    case 'v':
    case 'V':
    case 'X':
    case 'x':
        pattern.hasZone = true;
        return QStringLiteral("t");
    default:
        return std::nullopt;
    }
}

QString quoted(const QString &literal)
{
    QString text = literal;
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Parses date and time fields as UTC, so that no local gap or overlap can reject or move them.
std::optional<QDateTime> readAsUtc(const QString &string, const DatePattern &pattern, const QLocale &locale)
{
    QDateTime read;
    if (pattern.hasZone)
        read = locale.toDateTime(string, pattern.qtFormat);
    else
        read = locale.toDateTime(string + QLatin1String(" UTC"), pattern.qtFormat + QLatin1String(" t"));
    if (!read.isValid())
        return std::nullopt;
    return read;
}

// A time of day on the reference day that date formatters use for missing fields.
const QDate referenceDay(2000, 1, 1);

// The read value with its fields as written, placed in the device's time zone.
std::optional<QDateTime> readWithoutZone(const QString &string, const DatePattern &pattern,
                                         const QLocale &locale)
{
    if (!pattern.hasTime) {
        const QDate date = locale.toDate(string, pattern.qtFormat);
        if (!date.isValid())
            return std::nullopt;
        return date.startOfDay();
    }
    if (!pattern.hasDate && !pattern.hasZone) {
        const QTime time = locale.toTime(string, pattern.qtFormat);
        if (!time.isValid())
            return std::nullopt;
        return QDateTime(referenceDay, time);
    }
    const std::optional<QDateTime> read = readAsUtc(string, pattern, locale);
    if (!read)
        return std::nullopt;
    if (pattern.hasZone)
        return read->toLocalTime();
    const QDateTime local(read->date(), read->time());
    // A wall time that the local zone skips keeps its fields rather than vanishing.
    return local.isValid() ? local : QDateTime(read->date(), read->time(), Qt::UTC);
}

} // namespace

DatePattern DatePattern::fromIcu(const QString &icuPattern)
{
    DatePattern pattern;
    QString &out = pattern.qtFormat;
    qsizetype i = 0;
    const qsizetype length = icuPattern.size();
    while (i < length) {
        const QChar c = icuPattern.at(i);
        if (c == QLatin1Char('\'')) {
            if (i + 1 < length && icuPattern.at(i + 1) == QLatin1Char('\'')) {
                out += QLatin1String("''");
                i += 2;
                continue;
            }
            // A quoted literal; '' inside it is one quote.
            QString literal;
            ++i;
            while (i < length) {
                if (icuPattern.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < length && icuPattern.at(i + 1) == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += icuPattern.at(i++);
            }
            out += quoted(literal);
            continue;
        }
        if (isAsciiLetter(c)) {
            qsizetype count = 1;
            while (i + count < length && icuPattern.at(i + count) == c)
                ++count;
            if (const std::optional<QString> field = qtField(c, count, pattern))
                out += *field;
            else if (c != QLatin1Char('G'))
                out += quoted(icuPattern.mid(i, count));
            i += count;
            continue;
        }
        out += c;
        ++i;
    }
    return pattern;
}

QString qtDateFormat(const QString &icuPattern)
{
    return DatePattern::fromIcu(icuPattern).qtFormat;
}

QString Date::toLocalTime(const QString &string, const QString &from, const QString &to,
                          const QLocale &locale)
{
    const DatePattern read = DatePattern::fromIcu(from);
    const QString writeFormat = qtDateFormat(to);
    if (!read.hasTime) {
        const QDate date = locale.toDate(string, read.qtFormat);
        if (!date.isValid())
            return QString();
        return locale.toString(date.startOfDay(), writeFormat);
    }
    const std::optional<QDateTime> instant = readAsUtc(string, read, locale);
    if (!instant)
        return QString();
    return locale.toString(instant->toLocalTime(), writeFormat);
}

QString Date::convert(const QString &string, const QString &from, const QString &to, const QLocale &locale)
{
    const std::optional<QDateTime> read = readWithoutZone(string, DatePattern::fromIcu(from), locale);
    if (!read)
        return QString();
    return locale.toString(*read, qtDateFormat(to));
}

std::optional<QDateTime> Date::fromString(const QString &string, const QString &with, const QLocale &locale)
{
    return readWithoutZone(string, DatePattern::fromIcu(with), locale);
}

QString Date::string(const QDateTime &date, const QString &with, const QLocale &locale)
{
    return locale.toString(date.toLocalTime(), qtDateFormat(with));
}

QString Date::serverString(const QDateTime &date, const QString &pattern)
{
    return QLocale::c().toString(date.toUTC(), qtDateFormat(pattern),
                                 QCalendar(QCalendar::System::Gregorian));
}

QString Date::serverString(const QDate &date, const QString &pattern)
{
    return QLocale::c().toString(date, qtDateFormat(pattern), QCalendar(QCalendar::System::Gregorian));
}

QDateTime Date::today()
{
    return QDateTime::currentDateTime();
}

QDateTime Date::yesterday()
{
    return QDateTime::currentDateTime().addDays(-1);
}

QDateTime Date::tomorrow()
{
    return QDateTime::currentDateTime().addDays(1);
}

int Date::month(const QDateTime &date)
{
    return date.toLocalTime().date().month();
}

QString Date::ordinalDay(int day, const QLocale &locale)
{
    if (locale.language() != QLocale::English)
        return locale.toString(day);
    // 11, 12 and 13 take "th" like the other teens.
    const int lastTwo = day % 100;
    const char *suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (day % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return QString::number(day) + QLatin1String(suffix);
}
