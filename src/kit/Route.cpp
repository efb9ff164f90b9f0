#include "kit/Route.h"

#include "kit/URLEncoding.h"

#include <array>

namespace {

URLComponents componentsOf(const QString &scheme, const QString &host, std::optional<int> port,
                           const QString &path)
{
    URLComponents components;
    components.scheme = scheme;
    components.host = host;
    components.port = port;
    components.setPath(path);
    return components;
}

// The URL a route without query values forms from its scheme, host, port and path. The same few
// routes are called over and over, and encoding the path, writing the text and finding its URL is
// most of a call's own work before it is sent, so each thread keeps the last ones it formed: the
// same parts always form the same URL, and a new one takes the oldest place.
class FormedURLs {
public:
    const QUrl *find(const QString &scheme, const QString &host, std::optional<int> port,
                     const QString &path) const
    {
        for (const Formed &formed : m_recent) {
            if (formed.url.isValid() && formed.port == port && formed.path == path && formed.host == host &&
                formed.scheme == scheme)
                return &formed.url;
        }
        return nullptr;
    }
    void keep(const QString &scheme, const QString &host, std::optional<int> port, const QString &path,
              const QUrl &url)
    {
        m_recent[m_next] = Formed{scheme, host, port, path, url};
        m_next = (m_next + 1) % kept;
    }

private:
    static constexpr int kept = 16;
    struct Formed {
        QString scheme;
        QString host;
        std::optional<int> port;
        QString path;
        QUrl url;
    };
    std::array<Formed, kept> m_recent;
    int m_next = 0;
};

} // namespace

URLComponents URLComponent::baseComponents() const
{
    const QString schemeText = scheme().rawValue;
    const QString hostText = host();
    const std::optional<int> portValue = port();
    return componentsOf(schemeText, hostText, portValue, path());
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
    // Read one by one, in this order.
    const QString schemeText = scheme().rawValue;
    const QString hostText = host();
    const std::optional<int> portValue = port();
    const QString pathText = path();
    const auto values = queries();
    const bool hasQueries = values && !values->isNull();
    thread_local FormedURLs formedURLs;
    if (!hasQueries) {
        if (const QUrl *formed = formedURLs.find(schemeText, hostText, portValue, pathText))
            return Result<QUrl, AnyError>::success(*formed);
    }

    URLComponents components = componentsOf(schemeText, hostText, portValue, pathText);
    if (hasQueries) {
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
    Result<QUrl, AnyError> url = components.asURL();
    if (url.isSuccess())
        formedURLs.keep(schemeText, hostText, portValue, pathText, url.value());
    return url;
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
