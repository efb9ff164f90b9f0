#include "kit/ParameterEncoding.h"

#include "kit/HTTPHeaders.h"

Result<URLRequest, AnyError> ParameterEncoding::encode(const URLRequestConvertible &request,
                                                       const std::optional<Encodable> &object,
                                                       const AnyEncoder &encoder) const
{
    std::optional<QJsonObject> parameters;
    if (object && !object->isNull()) {
        const auto value = jsonObject(*object, encoder);
        if (value.isFailure())
            return Result<URLRequest, AnyError>::failure(value.error());
        if (value.value().isObject())
            parameters = value.value().toObject();
    }
    return encode(request, parameters);
}

void setContentTypeIfAbsent(URLRequest &request, const QString &contentType)
{
    if (request.headers.value(QStringLiteral("Content-Type")))
        return;
    request.headers.update(HTTPHeader::contentType(contentType));
}
