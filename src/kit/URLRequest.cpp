#include "kit/URLRequest.h"

Result<QByteArray, AnyError> DataConvertible::asData() const
{
    using R = Result<QByteArray, AnyError>;
    return std::visit(
        [](const auto &source) -> R {
            using T = std::decay_t<decltype(source)>;
            if constexpr (std::is_same_v<T, QByteArray>)
                return R::success(source);
            else if constexpr (std::is_same_v<T, QString>)
                return R::success(source.toUtf8());
            else if constexpr (std::is_same_v<T, JSONValue>)
                return JSONSerialization::data(source, JSONSerialization::prettyPrinted);
            else
                return encoded(source, JSONEncoder());
        },
        m_source);
}

Result<URLRequest, AnyError> URLRequest::make(const URLConvertible &url, const HTTPMethod &method,
                                              const std::optional<DataConvertible> &body,
                                              const std::optional<HTTPHeaders> &headers)
{
    const auto converted = url.asURL();
    if (converted.isFailure())
        return Result<URLRequest, AnyError>::failure(converted.error());

    URLRequest request(converted.value());
    request.cachePolicy = URLRequestCachePolicy::useProtocolCachePolicy;
    request.timeoutInterval = 60.0;
    request.httpMethod = method.rawValue;
    if (body) {
        const auto data = body->asData();
        if (data.isFailure())
            return Result<URLRequest, AnyError>::failure(data.error());
        request.httpBody = data.value();
    }
    if (headers)
        request.headers = *headers;
    return Result<URLRequest, AnyError>::success(std::move(request));
}
