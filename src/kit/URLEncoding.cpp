#include "kit/URLEncoding.h"

#include "kit/HTTPError.h"

#include <QJsonArray>

#include <algorithm>

QString URLEncoding::ArrayEncoding::encode(const QString &key) const
{
    return value == brackets ? key + QLatin1String("[]") : key;
}

QString URLEncoding::BoolEncoding::encode(bool flag) const
{
    if (value == numeric)
        return flag ? QStringLiteral("1") : QStringLiteral("0");
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

namespace {

// The text with every lone surrogate (which JSON's "\ud800" gives) replaced by U+FFFD, so that its
// UTF-8 form is well defined and every character of it is escaped.
QString wellFormed(const QString &text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

// Keys sort by code point of their canonically composed form, so that the same key typed two ways
// sorts the same and characters beyond the BMP sort after U+FFFF, not among the surrogates.
bool keyLessThan(const QList<uint> &a, const QList<uint> &b)
{
    return std::lexicographical_compare(a.cbegin(), a.cend(), b.cbegin(), b.cend());
}

} // namespace

QString URLEncoding::escape(const QString &string)
{
    // Never passed through unescaped: a bare "&", "=" or space would add or break parameters.
    return QString::fromLatin1(wellFormed(string).toUtf8().toPercentEncoding(QByteArrayLiteral("/?")));
}

QList<std::pair<QString, QString>> URLEncoding::queryComponents(const QString &fromKey,
                                                                const JSONValue &value) const
{
    QList<std::pair<QString, QString>> components;
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            components +=
                queryComponents(fromKey + QLatin1Char('[') + it.key() + QLatin1Char(']'), it.value());
        break;
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &element : array)
            components += queryComponents(arrayEncoding.encode(fromKey), element);
        break;
    }
    case QJsonValue::Bool:
        components.append({escape(fromKey), escape(boolEncoding.encode(value.toBool()))});
        break;
    default:
        components.append({escape(fromKey), escape(jsonTextForm(value))});
        break;
    }
    return components;
}

QString URLEncoding::query(const QJsonObject &parameters) const
{
    QList<std::pair<QList<uint>, QString>> keys;
    keys.reserve(parameters.size());
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        keys.append({it.key().normalized(QString::NormalizationForm_C).toUcs4(), it.key()});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return keyLessThan(a.first, b.first); });

    QStringList pairs;
    for (const auto &key : std::as_const(keys)) {
        for (const auto &[name, text] : queryComponents(key.second, parameters.value(key.second)))
            pairs.append(name + QLatin1Char('=') + text);
    }
    return pairs.join(QLatin1Char('&'));
}

Result<URLRequest, AnyError> URLEncoding::encode(const URLRequestConvertible &request,
                                                 const std::optional<QJsonObject> &parameters) const
{
    auto built = request.asURLRequest();
    if (built.isFailure())
        return built;
    URLRequest result = std::move(built).value();
    if (!parameters)
        return Result<URLRequest, AnyError>::success(std::move(result));

    bool inQuery = false;
    switch (destination) {
    case Destination::queryString:
        inQuery = true;
        break;
    case Destination::httpBody:
        inQuery = false;
        break;
    case Destination::methodDependent: {
        const QString method = result.method();
        inQuery = method == QLatin1String("GET") || method == QLatin1String("HEAD") ||
                  method == QLatin1String("DELETE");
        break;
    }
    }

    if (inQuery) {
        if (!result.url)
            return Result<URLRequest, AnyError>::failure(
                HTTPError::parameterEncodingFailed(HTTPError::ParameterEncodingFailureReason::missingURL()));
        if (parameters->isEmpty())
            return Result<URLRequest, AnyError>::success(std::move(result));
        auto components = URLComponents::fromURL(*result.url);
        if (!components)
            return Result<URLRequest, AnyError>::failure(
                HTTPError::invalidURL(std::make_shared<URLValue>(*result.url)));
        const QString existing =
            components->percentEncodedQuery ? *components->percentEncodedQuery + QLatin1Char('&') : QString();
        components->percentEncodedQuery = existing + query(*parameters);
        // Parameters that would not form a URL fail the encoding; they are never dropped silently.
        const auto url = components->url();
        if (!url)
            return Result<URLRequest, AnyError>::failure(HTTPError::invalidURL(components->clone()));
        result.url = *url;
    } else {
        setContentTypeIfAbsent(result, QStringLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        result.httpBody = query(*parameters).toUtf8();
    }
    return Result<URLRequest, AnyError>::success(std::move(result));
}
