#include "kit/URLConvertible.h"

#include "kit/HTTPError.h"
#include "kit/URLRequest.h"

Result<QUrl, AnyError> URLString::asURL() const
{
    const QUrl url(m_text, QUrl::StrictMode);
    if (m_text.isEmpty() || !url.isValid())
        return Result<QUrl, AnyError>::failure(HTTPError::invalidURL(clone()));
    return Result<QUrl, AnyError>::success(url);
}

std::optional<URLRequest> URLRequestConvertible::urlRequest() const
{
    auto request = asURLRequest();
    if (request.isFailure())
        return std::nullopt;
    return std::move(request).value();
}
