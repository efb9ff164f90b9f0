#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Compact JSON Web Tokens signed with HMAC-SHA256 (HS256), as the demo identity provider issues
// them and the sign-in routes check them. Parts are base64url without padding.
namespace JsonWebToken {

QByteArray base64Url(const QByteArray &bytes);

// "header.payload" signed: the whole token.
QByteArray signHs256(const QJsonObject &claims, const QByteArray &secret);
// The signature part for a signing input ("header.payload").
QByteArray signature(const QByteArray &signingInput, const QByteArray &secret);

enum class Check {
    valid,
    // Not three parts, a part that is not base64url or JSON, a missing "exp".
    malformed,
    // Another algorithm than HS256 (including "none").
    unsupportedAlgorithm,
    badSignature,
    expired,
    wrongAudience,
    wrongIssuer,
};

struct Verified {
    Check check = Check::malformed;
    // The payload; filled only when the check is valid.
    QJsonObject claims;
};

// Checks, in this order: form, algorithm, signature, expiry (against `now`, seconds since the epoch),
// audience ("aud" equal to, or a list holding, `audience`) and issuer.
Verified verifyHs256(const QByteArray &token, const QByteArray &secret, const QString &audience,
                     const QString &issuer, qint64 now);

} // namespace JsonWebToken
