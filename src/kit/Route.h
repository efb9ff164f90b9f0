#pragma once

#include "kit/HTTPHeaders.h"
#include "kit/HTTPMethod.h"
#include "kit/JSONCoding.h"
#include "kit/ParameterEncoding.h"
#include "kit/URLConvertible.h"
#include "kit/URLRequest.h"

#include <QString>

#include <memory>
#include <optional>

// Where a call goes. A route supplies the host and the path; the rest has defaults.
class URLComponent : public URLConvertible {
public:
    virtual HTTPScheme scheme() const { return HTTPScheme::https(); }
    virtual QString host() const = 0;
    virtual std::optional<int> port() const { return std::nullopt; }
    // Begins with "/"; a relative path beside the host forms no URL.
    virtual QString path() const = 0;
    // Query values: each member of the object they encode to becomes one query item.
    virtual std::optional<Encodable> queries() const { return std::nullopt; }

    // The URL of scheme, host, port, path and query items. The queries are encoded with a default JSON
    // encoder, never the route's own, so their keys are sent as declared.
    Result<QUrl, AnyError> asURL() const override;
    // The URL's text, or the parts when they form no URL.
    QString description() const override;
    // A snapshot of where the call goes, as URL components.
    std::shared_ptr<const URLConvertible> clone() const override;

private:
    URLComponents baseComponents() const;
};

// How a call is sent.
class RequestComponent : public URLRequestConvertible {
public:
    virtual HTTPMethod method() const { return HTTPMethod::get(); }
    virtual std::optional<DataConvertible> body() const { return std::nullopt; }
    virtual std::optional<HTTPHeaders> headers() const { return std::nullopt; }
    // The value the encoding places in the query string or the body.
    virtual std::optional<Encodable> object() const { return std::nullopt; }
    // A new encoder on every read.
    virtual AnyEncoder encoder() const { return JSONEncoder(); }
    // URLEncoding::default_() unless the route names another; a null pointer counts as the default.
    virtual std::shared_ptr<const HTTPEncoding> encoding() const;
};

// How a call's reply is read.
class ResponseComponent {
public:
    virtual ~ResponseComponent() = default;
    // A new decoder on every read.
    virtual AnyDecoder decoder() const { return JSONDecoder(); }
};

// A value that fully describes one server call.
class Route : public URLComponent, public RequestComponent, public ResponseComponent {
public:
    // asURL(), then a 60 s request with the route's method, body and headers, then the route's encoding
    // places the object with the route's encoder.
    Result<URLRequest, AnyError> asURLRequest() const override;
};
