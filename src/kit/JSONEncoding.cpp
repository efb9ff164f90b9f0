#include "kit/JSONEncoding.h"

#include "kit/HTTPError.h"

namespace {

Result<QByteArray, AnyError> bodyBytes(const Encodable &object, const AnyEncoder &encoder,
                                       const std::optional<int> &options)
{
    if (!options)
        return encoded(object, encoder);
    const auto value = jsonObject(object, encoder);
    if (value.isFailure())
        return Result<QByteArray, AnyError>::failure(value.error());
    return JSONSerialization::data(value.value(), *options);
}

} // namespace

Result<URLRequest, AnyError> JSONEncoding::encode(const URLRequestConvertible &request,
                                                  const std::optional<Encodable> &object,
                                                  const AnyEncoder &encoder) const
{
    auto built = request.asURLRequest();
    if (built.isFailure())
        return built;
    URLRequest result = std::move(built).value();
    if (!object || object->isNull())
        return Result<URLRequest, AnyError>::success(std::move(result));

    const auto bytes = bodyBytes(*object, encoder, options);
    if (bytes.isFailure())
        return Result<URLRequest, AnyError>::failure(HTTPError::parameterEncodingFailed(
            HTTPError::ParameterEncodingFailureReason::jsonEncodingFailed(bytes.error())));
    result.httpBody = bytes.value();
    setContentTypeIfAbsent(result, QStringLiteral("application/json"));
    return Result<URLRequest, AnyError>::success(std::move(result));
}
