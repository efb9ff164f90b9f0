#include "server/app/SeedDates.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>

namespace SeedDates {

QDate today()
{
    static const QDate held = QDate::fromString(qEnvironmentVariable("VELMORA_SEED_DAY"), Qt::ISODate);
    return held.isValid() ? held : QDateTime::currentDateTimeUtc().date();
}

QDateTime now()
{
    const QDateTime real = QDateTime::currentDateTimeUtc();
    return real.addDays(real.date().daysTo(today()));
}

QString resolved(const QString &text, const QDate &day)
{
    if (!text.contains(QLatin1String("{day")))
        return text;
    static const QRegularExpression relative(QStringLiteral("\\{day(?:([+-])([0-9]{1,6}))?\\}"));
    QString out;
    qsizetype from = 0;
    QRegularExpressionMatchIterator matches = relative.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const qint64 days =
            match.captured(2).toLongLong() * (match.captured(1) == QLatin1String("-") ? -1 : 1);
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += day.addDays(days).toString(Qt::ISODate);
        from = match.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

QJsonValue resolved(const QJsonValue &value, const QDate &day)
{
    if (value.isString())
        return resolved(value.toString(), day);
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = resolved(QJsonValue(*it), day);
        return array;
    }
    if (value.isObject())
        return resolved(value.toObject(), day);
    return value;
}

QJsonObject resolved(const QJsonObject &seed, const QDate &day)
{
    QJsonObject object = seed;
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = resolved(it.value(), day);
    return object;
}

} // namespace SeedDates
