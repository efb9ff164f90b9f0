#include "kit/Route.h"

#include "kit/RecentValues.h"
#include "kit/URLEncoding.h"

namespace {

// What a route's URL is formed from, read one by one in this order.
struct URLParts {
    QString scheme;
    QString host;
    std::optional<int> port;
    QString path;

    bool operator==(const URLParts &) const = default;
};

URLParts partsOf(const URLComponent &route)
{
    return URLParts{route.scheme().rawValue, route.host(), route.port(), route.path()};
}

URLComponents componentsOf(const URLParts &parts)
{
    URLComponents components;
    components.scheme = parts.scheme;
    components.host = parts.host;
    components.port = parts.port;
    components.setPath(parts.path);
    return components;
}

} // namespace

URLComponents URLComponent::baseComponents() const
{
    return componentsOf(partsOf(*this));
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
    const URLParts parts = partsOf(*this);
    const auto values = queries();
    if (!values || values->isNull()) {
        // The same few routes are called over and over, and encoding the path, writing the text and
        // finding its URL is most of a call's own work before it is sent: each thread keeps the URLs
        // of the last routes without query values it formed.
        thread_local RecentValues<URLParts, QUrl, 16> formed;
        if (const QUrl *url = formed.find(parts))
            return Result<QUrl, AnyError>::success(*url);
        Result<QUrl, AnyError> url = componentsOf(parts).asURL();
        if (url.isSuccess())
            formed.keep(parts, url.value());
        return url;
    }

    URLComponents components = componentsOf(parts);
    const auto value = jsonObject(*values, JSONEncoder());
    if (value.isFailure())
        return Result<QUrl, AnyError>::failure(value.error());
    // An array gives no items and no error; the order of the items carries no meaning.
    if (value.value().isObject()) {
        const QJsonObject object = value.value().toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            components.appendQueryItem({it.key(), jsonTextForm(it.value())});
    }
    return components.asURL();
}

std::shared_ptr<const HTTPEncoding> RequestComponent::encoding() const
{
    // An encoding holds no state of its own: every route shares one.
    static const std::shared_ptr<const HTTPEncoding> urlEncoding =
        std::make_shared<URLEncoding>(URLEncoding::default_());
    return urlEncoding;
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
