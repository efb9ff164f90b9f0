#include "server/kit/RequestLog.h"

#include "common/SecretRedaction.h"
#include "server/kit/FormData.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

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

namespace {

// Requests waiting for their entries hold at most this much (or the log's own size, when larger)
// before the entries are made.
constexpr qsizetype waitingBytesFloor = 1024 * 1024;

} // namespace

void RequestLog::setLimits(const Limits &limits)
{
    const QMutexLocker locker(&m_lock);
    settle();
    m_limits = limits;
    trim();
}

void RequestLog::clear()
{
    const QMutexLocker locker(&m_lock);
    m_waiting.clear();
    m_waitingBytes = 0;
    m_entries = QJsonArray();
    m_sizes.clear();
    m_totalBytes = 0;
}

QJsonArray RequestLog::entries() const
{
    const QMutexLocker locker(&m_lock);
    settle();
    return m_entries;
}

qsizetype RequestLog::totalBytes() const
{
    const QMutexLocker locker(&m_lock);
    settle();
    return m_totalBytes;
}

QString RequestLog::capped(const QString &text) const
{
    if (text.size() <= m_limits.maxFieldChars)
        return text;
    // Cut after redaction, so that no secret survives in a part that is kept.
    return text.left(m_limits.maxFieldChars) +
           QStringLiteral("…<%1 more characters>").arg(text.size() - m_limits.maxFieldChars);
}

void RequestLog::trim() const
{
    while (!m_entries.isEmpty() &&
           (m_entries.size() > m_limits.maxEntries || m_totalBytes > m_limits.maxTotalBytes)) {
        m_entries.removeFirst();
        m_totalBytes -= m_sizes.takeFirst();
    }
}

RequestLog::PushedOut RequestLog::record(const ServerRequest &request)
{
    Waiting waiting{ServerRequest(), QDateTime::currentMSecsSinceEpoch(), 0};
    waiting.request.sequence = request.sequence;
    waiting.request.method = request.method;
    waiting.request.encodedPath = request.encodedPath;
    waiting.request.rawQuery = request.rawQuery;
    waiting.request.headers = request.headers;
    waiting.request.body = request.body;
    waiting.request.routeName = request.routeName;
    waiting.heldBytes = request.body.size() + request.encodedPath.size() + request.rawQuery.size();
    for (const auto &field : request.headers)
        waiting.heldBytes += field.first.size() + field.second.size();
    PushedOut pushedOut;
    const QMutexLocker locker(&m_lock);
    m_waitingBytes += waiting.heldBytes;
    m_waiting.append(std::move(waiting));
    // More than the log holds: the oldest would be pushed out by the newer ones whatever their size,
    // and so would every entry already made.
    if (m_waiting.size() > m_limits.maxEntries) {
        m_waitingBytes -= m_waiting.constFirst().heldBytes;
        pushedOut.m_waiting = m_waiting.takeFirst();
        if (!m_entries.isEmpty()) {
            m_entries = QJsonArray();
            m_sizes.clear();
            m_totalBytes = 0;
        }
    }
    if (m_waitingBytes > std::max(m_limits.maxTotalBytes, waitingBytesFloor))
        settle();
    return pushedOut;
}

QJsonObject RequestLog::entryOf(const Waiting &waiting) const
{
    const ServerRequest &request = waiting.request;
    QJsonArray headers;
    for (const auto &field : request.headers) {
        const QString name = capped(QString::fromLatin1(field.first));
        const QString value = Redaction::isSecretHeader(name) ? QString::fromLatin1(Redaction::mask)
                                                              : capped(QString::fromUtf8(field.second));
        headers.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
    }
    return QJsonObject{
        {QStringLiteral("sequence"), request.sequence},
        {QStringLiteral("received_at"),
         QDateTime::fromMSecsSinceEpoch(waiting.receivedAtMs, Qt::UTC).toString(Qt::ISODateWithMs)},
        {QStringLiteral("method"), capped(QString::fromLatin1(request.method))},
        {QStringLiteral("path"), capped(request.encodedPath)},
        {QStringLiteral("query"), capped(redactedQuery(request.rawQuery))},
        {QStringLiteral("headers"), headers},
        {QStringLiteral("body"), capped(redactedBody(request))},
        {QStringLiteral("route"),
         request.routeName.isEmpty() ? QJsonValue() : QJsonValue(request.routeName)}};
}

void RequestLog::settle() const
{
    if (m_waiting.isEmpty())
        return;
    // Newest first, as long as they fit together: the entries that the log keeps are the latest ones
    // that fit its count and size.
    QList<QJsonObject> made;
    QList<qsizetype> sizes;
    qsizetype bytes = 0;
    bool allFit = true;
    for (qsizetype i = m_waiting.size() - 1; i >= 0; --i) {
        QJsonObject entry = entryOf(m_waiting.at(i));
        const qsizetype size = QJsonDocument(entry).toJson(QJsonDocument::Compact).size();
        if (made.size() + 1 > m_limits.maxEntries || bytes + size > m_limits.maxTotalBytes) {
            allFit = false;
            break;
        }
        bytes += size;
        made.append(std::move(entry));
        sizes.append(size);
    }
    m_waiting.clear();
    m_waitingBytes = 0;
    // An older entry never stays when a newer one did not fit.
    if (!allFit) {
        m_entries = QJsonArray();
        m_sizes.clear();
        m_totalBytes = 0;
    }
    for (qsizetype i = made.size() - 1; i >= 0; --i) {
        m_entries.append(made.at(i));
        m_sizes.append(sizes.at(i));
        m_totalBytes += sizes.at(i);
    }
    trim();
}
