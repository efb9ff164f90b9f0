#pragma once

// Small doubles shared by the request-kit tests.

#include "kit/AnyError.h"
#include "kit/JSONCoding.h"
#include "kit/Result.h"
#include "kit/URLRequest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

// An error that no kit code makes, so a test can see it pass through unchanged.
class MarkerError : public ErrorValue {
public:
    explicit MarkerError(QString text) : m_text(std::move(text)) {}
    QString localizedDescription() const override { return m_text; }

private:
    QString m_text;
};

// A request source whose conversion fails with a MarkerError.
class FailingRequestSource : public URLRequestConvertible {
public:
    Result<URLRequest, AnyError> asURLRequest() const override
    {
        return Result<URLRequest, AnyError>::failure(MarkerError(QStringLiteral("source failed")));
    }
};

// An encodable value that encodes to the given JSON value, whatever the key strategy.
inline Encodable encodableJSON(const QJsonValue &value)
{
    return Encodable([value](KeyEncodingStrategy) { return Result<JSONValue, AnyError>::success(value); });
}

// An encodable value whose encoding fails with a MarkerError.
inline Encodable failingEncodable()
{
    return Encodable([](KeyEncodingStrategy) {
        return Result<JSONValue, AnyError>::failure(MarkerError(QStringLiteral("encoding failed")));
    });
}

inline URLRequest requestFor(const char *url, const char *method = "GET")
{
    URLRequest request(QUrl::fromEncoded(QByteArray(url), QUrl::StrictMode));
    request.httpMethod = QString::fromLatin1(method);
    return request;
}
