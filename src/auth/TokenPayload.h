#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The payload of a JSON Web Token, read without checking the signature: the server checks the tokens
// it is sent; here a payload only labels things (an account name, an analytics event's expiry).
std::optional<QJsonObject> tokenPayload(const QString &token);
