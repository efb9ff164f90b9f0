#pragma once

#include "kit/AnyError.h"
#include "kit/HTTPURLResponse.h"
#include "kit/JSONCoding.h"
#include "kit/NetworkAccessManager.h"
#include "kit/RequestInterceptor.h"
#include "kit/URLRequest.h"
#include "kit/URLSessionConfiguration.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// What one request delivers, once: the reply bytes (whenever any arrived, also beside an error), the
// HTTP response (whenever one arrived), the error of the last attempt, and the JSON value read from
// the bytes when reading succeeded.
//
// A caller that decodes straight from the bytes may ask for them unread (HTTPClient::Options): a
// reply with a body then comes without `json`, and a body that is not JSON has not been refused yet.
// withJSONRead() makes of such a delivery what the client would have delivered had it read the JSON.
struct Delivery {
    std::optional<QByteArray> data;
    std::optional<HTTPURLResponse> response;
    AnyError error;
    std::optional<JSONValue> json;
    // The body is there, still unread as JSON.
    bool jsonUnread = false;

    Delivery withJSONRead() const;
};

// The HTTP client under the request service, over QNetworkAccessManager: an optional interceptor
// adapts every attempt and decides on retries, optional validation refuses statuses outside
// 200-299 and content types the request's "Accept" does not take, and the reply is read as JSON
// (fragments allowed; an empty body only for 204, 205 or HEAD). Deliveries arrive on the event loop
// of the client's thread, asynchronously, exactly once per request.
class HTTPClient : public QObject {
    Q_OBJECT

public:
    struct Options {
        std::shared_ptr<RequestInterceptor> interceptor;
        bool validate = false;
        // False hands a reply's body over unread (see Delivery); an empty body is judged either way.
        bool readsJSON = true;
    };

    static HTTPClient &shared();
    explicit HTTPClient(QObject *parent = nullptr);

    void send(URLRequest request, const Options &options, std::function<void(const Delivery &)> completion);

    // Made on first use: a start that sends nothing (the sign-in screen waits for the learner) does
    // not load the network stack for it.
    QNetworkAccessManager &networkAccessManager();
    // Header fields every request gets unless it carries them itself. Empty by default: the network
    // stack negotiates compression itself, and no other field belongs on every request.
    URLSessionConfiguration configuration;

    // The standard validation, on its own: a validation error or nothing.
    static AnyError validate(const URLRequest &request, const HTTPURLResponse &response,
                             const QByteArray &data);
    // JSON reading of a reply: the value, or the reading error.
    static Result<JSONValue, AnyError> readJSON(const URLRequest &request,
                                                const std::optional<HTTPURLResponse> &response,
                                                const QByteArray &data);
    // The same reading of a body that is not empty.
    static Result<JSONValue, AnyError> readJSONBody(const QByteArray &data);

private:
    class Task;
    friend class Task;

    std::unique_ptr<NetworkAccessManager> m_manager;
};
