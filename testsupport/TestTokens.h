#pragma once

#include <QByteArray>
#include <QString>

// An unsigned bearer token whose payload carries an expiry, as the platform's tokens do: enough for
// code that reads the expiry, never accepted by a server that checks signatures.
inline QString tokenExpiringAt(qint64 secondsSinceEpoch)
{
    const auto part = [](const QByteArray &json) {
        return QString::fromLatin1(
            json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return part(R"({"alg":"HS256","typ":"JWT"})") + "." +
           part(QByteArray(R"({"sub":"1","exp":)") + QByteArray::number(secondsSinceEpoch) + "}") + ".c2ln";
}
