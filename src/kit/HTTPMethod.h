#pragma once

#include <QHashFunctions>
#include <QString>

// An HTTP method by its raw text. Any text is a method; comparison is case-sensitive, so "get" is
// a valid method that is not GET.
struct HTTPMethod {
    QString rawValue;

    HTTPMethod() : rawValue(QStringLiteral("GET")) {}
    explicit HTTPMethod(QString raw) : rawValue(std::move(raw)) {}

    static HTTPMethod connect() { return HTTPMethod(QStringLiteral("CONNECT")); }
    static HTTPMethod delete_() { return HTTPMethod(QStringLiteral("DELETE")); }
    static HTTPMethod get() { return HTTPMethod(QStringLiteral("GET")); }
    static HTTPMethod head() { return HTTPMethod(QStringLiteral("HEAD")); }
    static HTTPMethod options() { return HTTPMethod(QStringLiteral("OPTIONS")); }
    static HTTPMethod patch() { return HTTPMethod(QStringLiteral("PATCH")); }
    static HTTPMethod post() { return HTTPMethod(QStringLiteral("POST")); }
    static HTTPMethod put() { return HTTPMethod(QStringLiteral("PUT")); }
    static HTTPMethod trace() { return HTTPMethod(QStringLiteral("TRACE")); }

    bool operator==(const HTTPMethod &other) const { return rawValue == other.rawValue; }
};

inline size_t qHash(const HTTPMethod &method, size_t seed = 0)
{
    return qHash(method.rawValue, seed);
}

// A URL scheme by its raw text.
struct HTTPScheme {
    QString rawValue;

    explicit HTTPScheme(QString raw) : rawValue(std::move(raw)) {}

    static HTTPScheme https() { return HTTPScheme(QStringLiteral("https")); }
    static HTTPScheme http() { return HTTPScheme(QStringLiteral("http")); }
    static HTTPScheme ftp() { return HTTPScheme(QStringLiteral("ftp")); }

    bool operator==(const HTTPScheme &other) const { return rawValue == other.rawValue; }
};
