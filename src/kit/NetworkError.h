#pragma once

#include "kit/AnyError.h"

#include <QNetworkReply>

// A transport failure: no connection, a refused or failed TLS handshake, a dropped connection, a
// time-out. It comes without an HTTP response, or with one cut short.
class NetworkError : public ErrorValue {
public:
    NetworkError(QNetworkReply::NetworkError code, QString message)
        : m_code(code), m_message(std::move(message))
    {
    }

    QNetworkReply::NetworkError code() const { return m_code; }
    bool isTimeout() const
    {
        return m_code == QNetworkReply::TimeoutError || m_code == QNetworkReply::OperationCanceledError;
    }

    QString localizedDescription() const override { return m_message; }
    QString description() const override
    {
        return QStringLiteral("Error Domain=QNetworkReply Code=%1 \"%2\"").arg(int(m_code)).arg(m_message);
    }

private:
    QNetworkReply::NetworkError m_code;
    QString m_message;
};
