#include "common/SecretRedaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Redaction {

bool isSecretHeader(const QString &name)
{
    const QString lower = name.toLower();
    return lower == QLatin1String("authorization") || lower == QLatin1String("proxy-authorization") ||
           lower == QLatin1String("cookie") || lower == QLatin1String("set-cookie") ||
           lower.contains(QLatin1String("token"));
}

bool isSecretField(const QString &name)
{
    const QString lower = name.toLower();
    static const char *const words[] = {"token", "password",   "secret",       "code",
                                        "otp",   "credential", "authorization"};
    for (const char *word : words) {
        if (lower.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

namespace {

QJsonValue redactValue(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (isSecretField(it.key()))
                it.value() = QString::fromLatin1(mask);
            else
                it.value() = redactValue(it.value());
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = redactValue(*it);
        return array;
    }
    return value;
}

bool looksLikeForm(const QByteArray &body)
{
    for (char c : body) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             QByteArrayView("%&=+-._~[]/?").contains(c);
        if (!allowed)
            return false;
    }
    return body.contains('=');
}

} // namespace

QByteArray body(const QByteArray &body)
{
    if (body.isEmpty())
        return body;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError) {
        const QJsonValue redacted =
            redactValue(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
        return redacted.isObject() ? QJsonDocument(redacted.toObject()).toJson(QJsonDocument::Compact)
                                   : QJsonDocument(redacted.toArray()).toJson(QJsonDocument::Compact);
    }
    if (looksLikeForm(body)) {
        QList<QByteArray> pairs = body.split('&');
        for (QByteArray &pair : pairs) {
            const int equals = pair.indexOf('=');
            const QByteArray name = equals < 0 ? pair : pair.left(equals);
            if (equals >= 0 && isSecretField(QString::fromUtf8(QByteArray::fromPercentEncoding(name))))
                pair = name + '=' + mask;
        }
        return pairs.join('&');
    }
    return "<" + QByteArray::number(body.size()) + " bytes>";
}

} // namespace Redaction
