#pragma once

#include "kit/AnyError.h"
#include "kit/HTTPHeaders.h"
#include "kit/HTTPMethod.h"
#include "kit/JSONCoding.h"
#include "kit/Result.h"
#include "kit/URLConvertible.h"

#include <QByteArray>
#include <QUrl>

#include <optional>
#include <variant>

// A request body source: bytes, text (UTF-8), a JSON collection (written pretty-printed) or any
// encodable value (written by a default JSON encoder).
class DataConvertible {
public:
    DataConvertible(QByteArray bytes) : m_source(std::move(bytes)) {}
    DataConvertible(QString text) : m_source(std::move(text)) {}
    DataConvertible(QJsonObject object) : m_source(JSONValue(std::move(object))) {}
    DataConvertible(QJsonArray array) : m_source(JSONValue(std::move(array))) {}
    DataConvertible(Encodable value) : m_source(std::move(value)) {}

    Result<QByteArray, AnyError> asData() const;

private:
    std::variant<QByteArray, QString, JSONValue, Encodable> m_source;
};

enum class URLRequestCachePolicy {
    useProtocolCachePolicy,
    reloadIgnoringLocalCacheData,
    returnCacheDataElseLoad,
    returnCacheDataDontLoad
};

// A ready HTTP request: URL, method, header fields, body, timeout and cache policy.
class URLRequest : public URLRequestConvertible {
public:
    URLRequest() = default;
    explicit URLRequest(QUrl requestURL) : url(std::move(requestURL)) {}

    // Builds a request with the protocol's cache policy and a 60 s timeout; the headers, when given,
    // become the request's header fields.
    static Result<URLRequest, AnyError> make(const URLConvertible &url, const HTTPMethod &method,
                                             const std::optional<DataConvertible> &body = std::nullopt,
                                             const std::optional<HTTPHeaders> &headers = std::nullopt);

    std::optional<QUrl> url;
    // Absent counts as GET.
    std::optional<QString> httpMethod;
    std::optional<QByteArray> httpBody;
    // The request's header fields (names compare without regard to letter case).
    HTTPHeaders headers;
    double timeoutInterval = 60.0;
    URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::useProtocolCachePolicy;
    // The request carries another account's credentials (the partner hand-off): an interceptor
    // neither replaces its Authorization nor refreshes the signed-in account's token when it is
    // refused.
    bool keepsAuthorization = false;

    QString method() const { return httpMethod.value_or(QStringLiteral("GET")); }

    Result<URLRequest, AnyError> asURLRequest() const override
    {
        return Result<URLRequest, AnyError>::success(*this);
    }
};
