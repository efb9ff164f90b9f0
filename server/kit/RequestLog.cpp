#include "server/kit/RequestLog.h"

#include "common/SecretRedaction.h"
#include "server/kit/FormData.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

QString RequestLog::redactedQuery(const QString &rawQuery)
{
    if (rawQuery.isEmpty())
        return rawQuery;
    QStringList pairs = rawQuery.split(QLatin1Char('&'));
    for (QString &pair : pairs) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? pair : pair.left(equals);
        QString decodedName = name;
        decodedName.replace(QLatin1Char('+'), QLatin1Char(' '));
        if (equals >= 0 && Redaction::isSecretField(QUrl::fromPercentEncoding(decodedName.toUtf8())))
            pair = name + QLatin1Char('=') + QLatin1String(Redaction::mask);
    }
    return pairs.join(QLatin1Char('&'));
}

QString RequestLog::redactedBody(const ServerRequest &request)
{
    const QByteArray mediaType = request.header("Content-Type").split(';').value(0).trimmed().toLower();
    if (request.body.isEmpty())
        return QString();
    if (mediaType == "application/x-www-form-urlencoded")
        return redactedQuery(QString::fromUtf8(request.body));
    if (mediaType == "multipart/form-data") {
        // Text parts as "name=value" (secrets replaced), files by name and size only.
        const FormOutcome form = FormData::parse(request);
        if (!form.isValid())
            return QStringLiteral("<%1 bytes, not a readable form>").arg(request.body.size());
        QStringList parts;
        for (const FormPart &part : form.form.parts()) {
            if (part.isFile())
                parts.append(QStringLiteral("%1=<file \"%2\", %3 bytes>")
                                 .arg(part.name, part.fileName)
                                 .arg(part.data.size()));
            else if (Redaction::isSecretField(part.name))
                parts.append(part.name + QLatin1Char('=') + QLatin1String(Redaction::mask));
            else
                parts.append(part.name + QLatin1Char('=') + part.text());
        }
        return parts.join(QLatin1Char('&'));
    }
    return QString::fromUtf8(Redaction::body(request.body));
}

void RequestLog::setLimits(const Limits &limits)
{
    m_limits = limits;
    trim();
}

void RequestLog::clear()
{
    m_entries = QJsonArray();
    m_sizes.clear();
    m_totalBytes = 0;
}

QString RequestLog::capped(const QString &text) const
{
    if (text.size() <= m_limits.maxFieldChars)
        return text;
    // Cut after redaction, so that no secret survives in a part that is kept.
    return text.left(m_limits.maxFieldChars) +
           QStringLiteral("…<%1 more characters>").arg(text.size() - m_limits.maxFieldChars);
}

void RequestLog::trim()
{
    while (!m_entries.isEmpty() &&
           (m_entries.size() > m_limits.maxEntries || m_totalBytes > m_limits.maxTotalBytes)) {
        m_entries.removeFirst();
        m_totalBytes -= m_sizes.takeFirst();
    }
}

void RequestLog::record(const ServerRequest &request)
{
    QJsonArray headers;
    for (const auto &field : request.headers) {
        const QString name = capped(QString::fromLatin1(field.first));
        const QString value = Redaction::isSecretHeader(name) ? QString::fromLatin1(Redaction::mask)
                                                              : capped(QString::fromUtf8(field.second));
        headers.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
    }
    QJsonObject entry{
        {QStringLiteral("sequence"), request.sequence},
        {QStringLiteral("received_at"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        {QStringLiteral("method"), capped(QString::fromLatin1(request.method))},
        {QStringLiteral("path"), capped(request.encodedPath)},
        {QStringLiteral("query"), capped(redactedQuery(request.rawQuery))},
        {QStringLiteral("headers"), headers},
        {QStringLiteral("body"), capped(redactedBody(request))},
        {QStringLiteral("route"),
         request.routeName.isEmpty() ? QJsonValue() : QJsonValue(request.routeName)}};
    m_entries.append(entry);
    m_sizes.append(QJsonDocument(entry).toJson(QJsonDocument::Compact).size());
    m_totalBytes += m_sizes.constLast();
    trim();
}
