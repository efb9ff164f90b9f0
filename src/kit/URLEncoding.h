#pragma once

#include "kit/ParameterEncoding.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <utility>

// Parameters as a URL-encoded query string, or as a form body
// ("application/x-www-form-urlencoded; charset=utf-8").
class URLEncoding : public ParameterEncoding {
public:
    // Where the parameters go. methodDependent: the query for GET, HEAD and DELETE (exact letter case),
    // the body for every other method.
    enum class Destination { methodDependent, queryString, httpBody };

    // How the key of an array element is written.
    struct ArrayEncoding {
        enum Value { brackets, noBrackets };
        constexpr ArrayEncoding(Value v) : value(v) {}
        // "key[]" for brackets, "key" for noBrackets.
        QString encode(const QString &key) const;
        bool operator==(const ArrayEncoding &) const = default;
        Value value;
    };

    // How a boolean is written.
    struct BoolEncoding {
        enum Value { numeric, literal };
        constexpr BoolEncoding(Value v) : value(v) {}
        // "1"/"0" for numeric, "true"/"false" for literal.
        QString encode(bool value) const;
        bool operator==(const BoolEncoding &) const = default;
        Value value;
    };

    URLEncoding(Destination destination_ = Destination::methodDependent,
                ArrayEncoding arrayEncoding_ = ArrayEncoding::brackets,
                BoolEncoding boolEncoding_ = BoolEncoding::numeric)
        : destination(destination_), arrayEncoding(arrayEncoding_), boolEncoding(boolEncoding_)
    {
    }

    static URLEncoding default_() { return URLEncoding(); }
    static URLEncoding methodDependent() { return URLEncoding(Destination::methodDependent); }
    static URLEncoding queryString() { return URLEncoding(Destination::queryString); }
    static URLEncoding httpBody() { return URLEncoding(Destination::httpBody); }

    Destination destination;
    ArrayEncoding arrayEncoding;
    BoolEncoding boolEncoding;

    using ParameterEncoding::encode;
    Result<URLRequest, AnyError> encode(const URLRequestConvertible &request,
                                        const std::optional<QJsonObject> &parameters) const override;

    // The escaped (key, value) pairs of one parameter; nested objects and arrays are flattened into
    // bracketed keys ("user[name]", "tags[]"). Only leaves are escaped, brackets included.
    QList<std::pair<QString, QString>> queryComponents(const QString &fromKey, const JSONValue &value) const;

    // Percent-encodes everything but ASCII letters, digits and "-._~/?" (UTF-8, upper-case hex). A space
    // becomes "%20" and "+" becomes "%2B", so neither can be read as the other by a form decoder.
    static QString escape(const QString &string);

    bool operator==(const URLEncoding &other) const
    {
        return destination == other.destination && arrayEncoding == other.arrayEncoding &&
               boolEncoding == other.boolEncoding;
    }

private:
    // "k=v&k=v" with the top-level keys sorted.
    QString query(const QJsonObject &parameters) const;
};

inline size_t qHash(const URLEncoding &encoding, size_t seed = 0)
{
    return qHashMulti(seed, int(encoding.destination), int(encoding.arrayEncoding.value),
                      int(encoding.boolEncoding.value));
}
