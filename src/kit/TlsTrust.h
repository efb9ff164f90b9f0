#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

// Extra certificate authorities for this process only (a demo or test CA). They are added to the
// system's trust; verification is never switched off, and nothing is stored.
namespace TlsTrust {
// Adds the PEM certificates in the file to the default TLS configuration. Returns false, with a
// reason, when the file holds no certificate.
bool addCaCertificatesFromFile(const QString &pemFile, QString *errorMessage = nullptr);

// Whether the chain (the server's certificate first) is valid for the host against the system's trust
// plus the certificates added above. False, with the reasons, otherwise (an empty chain or host too).
bool verifiesChain(const QList<QSslCertificate> &chain, const QString &host, QString *reason = nullptr);
} // namespace TlsTrust
