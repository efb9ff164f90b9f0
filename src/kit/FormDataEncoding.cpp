#include "kit/FormDataEncoding.h"

Result<URLRequest, AnyError> FormDataEncoding::encode(const URLRequestConvertible &request,
                                                      const std::optional<QJsonObject> &parameters) const
{
    auto built = request.asURLRequest();
    if (built.isFailure())
        return built;
    URLRequest result = std::move(built).value();

    setContentTypeIfAbsent(result, data->contentType());

    if (parameters) {
        // Nested values are not split into parts: each value travels as one text part.
        for (auto it = parameters->constBegin(); it != parameters->constEnd(); ++it)
            data->append(jsonTextForm(it.value()).toUtf8(), it.key());
    }

    const auto body = data->encode();
    if (body.isFailure())
        return Result<URLRequest, AnyError>::failure(body.error());
    result.httpBody = body.value();
    return Result<URLRequest, AnyError>::success(std::move(result));
}
