#pragma once

#include <QByteArray>
#include <QString>

// Stored passwords: salted PBKDF2-HMAC-SHA256, written as
// "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>". Seed files hold this form only.
namespace Passwords {
inline constexpr int defaultIterations = 120000;

QString hash(const QString &password, int iterations = defaultIterations);
// False for a wrong password and for a stored form that cannot be read.
bool verify(const QString &password, const QString &stored);
// PBKDF2-HMAC-SHA256 itself.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length);
} // namespace Passwords
