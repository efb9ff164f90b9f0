#include "kit/Route.h"

#include "kit/URLEncoding.h"

URLComponents URLComponent::baseComponents() const
{
    URLComponents components;
    components.scheme = scheme().rawValue;
    components.host = host();
    components.port = port();
    components.setPath(path());
    return components;
}

QString URLComponent::description() const
{
    const Result<QUrl, AnyError> url = asURL();
    return url.isSuccess() ? QString::fromUtf8(url.value().toEncoded()) : baseComponents().description();
}

std::shared_ptr<const URLConvertible> URLComponent::clone() const
{
    return std::make_shared<URLComponents>(baseComponents());
}

Result<QUrl, AnyError> URLComponent::asURL() const
{
    URLComponents components = baseComponents();

    if (const auto values = queries(); values && !values->isNull()) {
        const auto value = jsonObject(*values, JSONEncoder());
        if (value.isFailure())
            return Result<QUrl, AnyError>::failure(value.error());
        // An array gives no items and no error; the order of the items carries no meaning.
        if (value.value().isObject()) {
            const QJsonObject object = value.value().toObject();
            for (auto it = object.constBegin(); it != object.constEnd(); ++it)
                components.appendQueryItem({it.key(), jsonTextForm(it.value())});
        }
    }
    return components.asURL();
}

std::shared_ptr<const HTTPEncoding> RequestComponent::encoding() const
{
    return std::make_shared<URLEncoding>(URLEncoding::default_());
}

Result<URLRequest, AnyError> Route::asURLRequest() const
{
    const auto url = asURL();
    if (url.isFailure())
        return Result<URLRequest, AnyError>::failure(url.error());

    // Read one by one, in this order.
    const HTTPMethod requestMethod = method();
    const std::optional<DataConvertible> requestBody = body();
    const std::optional<HTTPHeaders> requestHeaders = headers();
    const auto request = URLRequest::make(URLValue(url.value()), requestMethod, requestBody, requestHeaders);
    if (request.isFailure())
        return request;

    std::shared_ptr<const HTTPEncoding> requestEncoding = encoding();
    if (!requestEncoding)
        requestEncoding = RequestComponent::encoding();
    const std::optional<Encodable> requestObject = object();
    const AnyEncoder requestEncoder = encoder();
    return requestEncoding->encode(request.value(), requestObject, requestEncoder);
}
