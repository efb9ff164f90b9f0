#include "server/auth/Passwords.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

namespace Passwords {

namespace {

constexpr int keyLength = 32;
// Bounds a stored form may name, so that a damaged seed cannot stall a sign-in.
constexpr int minimumIterations = 1000;
constexpr int maximumIterations = 5000000;

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // Takes as long for a near miss as for a far one.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    // OpenSSL's derivation keeps the HMAC state between rounds; at the stored cost a sign-in takes a
    // fifth of the time of QPasswordDigestor's, for the same key.
    if (iterations < 1 || length < 1)
        return QByteArray();
    QByteArray key(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), length,
                          reinterpret_cast<unsigned char *>(key.data())) != 1)
        return QByteArray();
    return key;
}

QString hash(const QString &password, int iterations)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    const QByteArray key = pbkdf2Sha256(password.toUtf8(), salt, iterations, keyLength);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

bool verify(const QString &password, const QString &stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < minimumIterations || iterations > maximumIterations)
        return false;
    const auto salt =
        QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto key =
        QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.size() != keyLength)
        return false;
    return sameBytes(pbkdf2Sha256(password.toUtf8(), salt.decoded, iterations, keyLength), key.decoded);
}

} // namespace Passwords
