#include "server/auth/JsonWebToken.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>

#include <optional>

namespace JsonWebToken {

namespace {

std::optional<QJsonObject> decodedObject(const QByteArray &part)
{
    const auto bytes = QByteArray::fromBase64Encoding(part, QByteArray::Base64UrlEncoding |
                                                                QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Takes as long for a wrong first byte as for a wrong last one.
bool sameSignature(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

bool hasAudience(const QJsonValue &aud, const QString &audience)
{
    if (aud.isString())
        return aud.toString() == audience;
    if (aud.isArray())
        return aud.toArray().contains(QJsonValue(audience));
    return false;
}

} // namespace

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray signature(const QByteArray &signingInput, const QByteArray &secret)
{
    return base64Url(QMessageAuthenticationCode::hash(signingInput, secret, QCryptographicHash::Sha256));
}

QByteArray signHs256(const QJsonObject &claims, const QByteArray &secret)
{
    const QJsonObject header{{QStringLiteral("alg"), QStringLiteral("HS256")},
                             {QStringLiteral("typ"), QStringLiteral("JWT")}};
    const QByteArray signingInput = base64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.' +
                                    base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    return signingInput + '.' + signature(signingInput, secret);
}

Verified verifyHs256(const QByteArray &token, const QByteArray &secret, const QString &audience,
                     const QString &issuer, qint64 now)
{
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3 || parts.at(2).isEmpty())
        return {};
    const auto header = decodedObject(parts.at(0));
    const auto claims = decodedObject(parts.at(1));
    if (!header || !claims)
        return {};
    if (header->value(QLatin1String("alg")).toString() != QLatin1String("HS256"))
        return {Check::unsupportedAlgorithm, {}};
    if (!sameSignature(signature(parts.at(0) + '.' + parts.at(1), secret), parts.at(2)))
        return {Check::badSignature, {}};
    const QJsonValue expiry = claims->value(QLatin1String("exp"));
    if (!expiry.isDouble())
        return {};
    if (qint64(expiry.toDouble()) <= now)
        return {Check::expired, {}};
    if (!hasAudience(claims->value(QLatin1String("aud")), audience))
        return {Check::wrongAudience, {}};
    if (claims->value(QLatin1String("iss")).toString() != issuer)
        return {Check::wrongIssuer, {}};
    return {Check::valid, *claims};
}

} // namespace JsonWebToken
