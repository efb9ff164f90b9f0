#pragma once

#include <QString>

// The demo server's own certificate authority and its certificate for localhost and 127.0.0.1, kept
// in the data folder: ca.crt (what a client trusts), ca.key, server.crt and server.key. They are made
// with the openssl command on first run, and again when the server certificate is about to expire;
// HttpsServer::loadTls reads the server's pair.
namespace Certificates {
// Makes the files when they are missing or expire within a week. False with a reason when openssl
// fails or is missing.
bool ensure(const QString &folder, QString *error);
// The same for another authority ("Velmora Other CA") and its certificate for localhost, in the
// folder's other-ca/: what no client of the demo server trusts.
bool ensureOtherAuthority(const QString &folder, QString *error);
QString otherAuthorityFolder(const QString &folder);
} // namespace Certificates
