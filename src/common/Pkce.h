#pragma once

#include <QString>

// Proof Key for Code Exchange (RFC 7636) with the S256 method, and the random "state" of an
// authorisation request. The verifier lives in memory for one sign-in attempt only; the challenge
// travels on the authorisation request and the verifier on the token request.
namespace Pkce {
// 43 characters of the unreserved set (A-Z a-z 0-9 "-" "." "_" "~"), from 32 random bytes.
QString makeVerifier();
// BASE64URL(SHA-256(ASCII(verifier))) without padding.
QString challenge(const QString &verifier);
// Whether a text may serve as a verifier: 43 to 128 characters of the unreserved set.
bool isValidVerifier(const QString &verifier);
// A fresh value for the "state" parameter: 32 random bytes, base64url, so it survives any query
// encoding unchanged.
QString makeState();
} // namespace Pkce
