#pragma once

#include "kit/AnyError.h"
#include "kit/Result.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class URLRequest;

// Something that can become a URL: text, a URL, URL components, every route.
class URLConvertible {
public:
    virtual ~URLConvertible() = default;
    virtual Result<QUrl, AnyError> asURL() const = 0;
    // The default description of the value, as error texts show it.
    virtual QString description() const = 0;
    virtual std::shared_ptr<const URLConvertible> clone() const = 0;
};

// Something that can become a ready URL request: a URL request, every route, an ad-hoc request.
class URLRequestConvertible {
public:
    virtual ~URLRequestConvertible() = default;
    virtual Result<URLRequest, AnyError> asURLRequest() const = 0;
    // The request, or nothing when it cannot be built (the error is dropped).
    std::optional<URLRequest> urlRequest() const;
};

// Text as a URL: fails with HTTPError::invalidURL carrying the text when it is not a valid URL.
class URLString : public URLConvertible {
public:
    explicit URLString(QString text) : m_text(std::move(text)) {}
    const QString &text() const { return m_text; }
    Result<QUrl, AnyError> asURL() const override;
    QString description() const override { return m_text; }
    std::shared_ptr<const URLConvertible> clone() const override
    {
        return std::make_shared<URLString>(*this);
    }

private:
    QString m_text;
};

// A URL is its own URL.
class URLValue : public URLConvertible {
public:
    explicit URLValue(QUrl url) : m_url(std::move(url)) {}
    const QUrl &url() const { return m_url; }
    Result<QUrl, AnyError> asURL() const override { return Result<QUrl, AnyError>::success(m_url); }
    QString description() const override { return QString::fromUtf8(m_url.toEncoded()); }
    std::shared_ptr<const URLConvertible> clone() const override { return std::make_shared<URLValue>(*this); }

private:
    QUrl m_url;
};

struct URLQueryItem {
    QString name;
    std::optional<QString> value;
    bool operator==(const URLQueryItem &) const = default;
};

// A URL assembled from its parts. The query is kept percent-encoded exactly as built, so that the
// bytes sent are the bytes the encodings wrote.
class URLComponents : public URLConvertible {
public:
    URLComponents() = default;
    // Splits a URL into its parts (not resolved against a base URL).
    static std::optional<URLComponents> fromURL(const QUrl &url);

    std::optional<QString> scheme;
    // Percent-encoded user information, kept so that a URL split into parts forms the same URL again.
    std::optional<QString> percentEncodedUser;
    std::optional<QString> percentEncodedPassword;
    // The host as plain text (an IPv6 address without its brackets).
    std::optional<QString> host;
    std::optional<int> port;
    // Percent-encoded path.
    QString percentEncodedPath;
    // Percent-encoded query without the "?"; absent means no query at all, empty means a bare "?".
    std::optional<QString> percentEncodedQuery;
    std::optional<QString> percentEncodedFragment;

    // Sets the path from plain text, percent-encoding what a path may not hold. Escapes already in the
    // text ("%2F" in a segment encoded by its caller) are kept.
    void setPath(const QString &path);
    QString path() const;
    // Appends one query item, escaping its name and value with the kit's query escape set.
    void appendQueryItem(const URLQueryItem &item);
    // An empty list leaves an empty query (the URL ends in "?").
    void setQueryItems(const QList<URLQueryItem> &items);

    // The URL these parts form, or nothing (for instance a relative path beside a host).
    std::optional<QUrl> url() const;

    Result<QUrl, AnyError> asURL() const override;
    QString description() const override;
    std::shared_ptr<const URLConvertible> clone() const override
    {
        return std::make_shared<URLComponents>(*this);
    }
};
