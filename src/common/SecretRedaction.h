#pragma once

#include <QByteArray>
#include <QString>

// Secrets never reach a log: credentials in header fields, and tokens, passwords and codes in
// bodies, are replaced before anything is printed.
namespace Redaction {
inline constexpr auto mask = "<redacted>";

// Whether a header field carries credentials (Authorization, Cookie and the like).
bool isSecretHeader(const QString &name);
// Whether a body field or query name carries a secret (token, password, code, secret and the like).
bool isSecretField(const QString &name);

// Redacts a JSON body (any depth) or a form body ("a=1&password=x"); other bodies are replaced by
// their size, since their content cannot be checked.
QByteArray body(const QByteArray &body);
} // namespace Redaction
