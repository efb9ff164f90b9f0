#pragma once

#include "kit/AnyError.h"
#include "kit/JSONCoding.h"
#include "kit/Result.h"
#include "kit/URLRequest.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// Places a request's encodable object into the request (query string or body).
class HTTPEncoding {
public:
    virtual ~HTTPEncoding() = default;
    virtual Result<URLRequest, AnyError> encode(const URLRequestConvertible &request,
                                                const std::optional<Encodable> &object,
                                                const AnyEncoder &encoder) const = 0;
};

// An encoding that works on a parameter map. Its object entry turns the object into that map first:
// an object value becomes the map, any other value means no parameters.
class ParameterEncoding : public HTTPEncoding {
public:
    virtual Result<URLRequest, AnyError> encode(const URLRequestConvertible &request,
                                                const std::optional<QJsonObject> &parameters) const = 0;

    Result<URLRequest, AnyError> encode(const URLRequestConvertible &request,
                                        const std::optional<Encodable> &object,
                                        const AnyEncoder &encoder) const override;
};

// Adds "Content-Type: <contentType>" unless the request already has a Content-Type field in any letter
// case (even an empty one).
void setContentTypeIfAbsent(URLRequest &request, const QString &contentType);
