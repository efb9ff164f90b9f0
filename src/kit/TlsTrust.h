#pragma once

#include <QString>

// Extra certificate authorities for this process only (a demo or test CA). They are added to the
// system's trust; verification is never switched off, and nothing is stored.
namespace TlsTrust {
// Adds the PEM certificates in the file to the default TLS configuration. Returns false, with a
// reason, when the file holds no certificate.
bool addCaCertificatesFromFile(const QString &pemFile, QString *errorMessage = nullptr);
} // namespace TlsTrust
