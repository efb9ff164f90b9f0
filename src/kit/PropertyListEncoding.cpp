#include "kit/PropertyListEncoding.h"

#include "kit/HTTPError.h"

Result<URLRequest, AnyError> PropertyListEncoding::encode(const URLRequestConvertible &request,
                                                          const std::optional<QJsonObject> &parameters) const
{
    auto built = request.asURLRequest();
    if (built.isFailure())
        return built;
    URLRequest result = std::move(built).value();
    if (!parameters)
        return Result<URLRequest, AnyError>::success(std::move(result));

    const auto bytes = PropertyListSerialization::data(*parameters, format, options);
    if (bytes.isFailure())
        return Result<URLRequest, AnyError>::failure(HTTPError::parameterEncodingFailed(
            HTTPError::ParameterEncodingFailureReason::propertyListEncodingFailed(bytes.error())));
    setContentTypeIfAbsent(result, QStringLiteral("application/x-plist"));
    result.httpBody = bytes.value();
    return Result<URLRequest, AnyError>::success(std::move(result));
}
