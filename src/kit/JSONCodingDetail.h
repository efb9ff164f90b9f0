#pragma once

// Template part of the JSON coding layer; included by kit/JSONCoding.h only.

#include <QJsonDocument>
#include <QUrl>

#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace JSONCodingDetail {

// Raised inside a decode or encode and caught by JSONDecoder / Encodable::of; never leaves the layer.
struct DecodingFailure {
    DecodingError error;
};
struct EncodingFailure {
    AnyError error;
};

// The keys of one record, prepared for matching the keys of reply objects: each object key is read
// once, converted under the strategy and compared by hash before it is compared by text. Where two
// keys of an object convert alike, the first in the object's order wins.
class KeyTable {
public:
    KeyTable(const QLatin1StringView *keys, qsizetype count);

    // For each key, the position of the object's entry that matches it under the strategy, or -1.
    void match(const QJsonObject &object, qsizetype *positions, KeyDecodingStrategy strategy) const;

private:
    const QLatin1StringView *m_keys;
    qsizetype m_count;
    QList<quint32> m_hashes;
};

// The bytes read for decoding (fragments allowed); not JSON: dataCorrupted.
Result<JSONValue, AnyError> readForDecoding(const QByteArray &data);

// The number as an integer when it is one (integral and within 64 bits).
inline std::optional<qint64> integerValue(const JSONValue &number)
{
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    const qint64 value = number.toInteger(lowest);
    if (value != lowest)
        return value;
    // Both fallbacks coming back means the number is not integral (or beyond 64 bits).
    if (number.toInteger(highest) == highest)
        return std::nullopt;
    return lowest;
}
[[noreturn]] void failNumberDoesNotFit(const JSONDecodingContext &context, const JSONValue &number,
                                       const char *type);

QString unqualifiedTypeName(const char *prettyFunction);
template <class T> QString typeName()
{
    static const QString name = unqualifiedTypeName(__PRETTY_FUNCTION__);
    return name;
}

template <class T> struct IsOptional : std::false_type {
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
};

template <class R, class M, class D, class T>
void decodeField(const JSONFieldSpec<R, M, D> &field, const QJsonObject &object, qsizetype position, T &out,
                 JSONDecodingContext &context)
{
    M &member = out.*(field.member);
    const JSONValue value = position >= 0 ? JSONValue((object.constBegin() + position).value())
                                          : JSONValue(QJsonValue::Undefined);
    if constexpr (std::is_same_v<D, JSONRequired>) {
        if constexpr (IsOptional<M>::value) {
            if (value.isUndefined()) {
                member.reset();
                return;
            }
        } else if (value.isUndefined()) {
            context.failKeyNotFound(field.key);
        }
    } else {
        if (value.isUndefined() || value.isNull()) {
            if constexpr (std::is_invocable_v<const D &>)
                member = field.defaultValue();
            else if constexpr (!std::is_same_v<D, JSONInitialValue>)
                member = field.defaultValue;
            return;
        }
    }
    JSONDecodingContext::Step step(context, field.key);
    JSONCoding<M>::decode(value, member, context);
}

template <class R, class M, class D, class T>
void encodeField(const JSONFieldSpec<R, M, D> &field, const QString &name, const T &in, QJsonObject &object,
                 JSONEncodingContext &context)
{
    const M &member = in.*(field.member);
    if constexpr (IsOptional<M>::value) {
        if (!member.has_value())
            return;
    }
    JSONEncodingContext::Step step(context, field.key);
    object.insert(name, JSONCoding<M>::encode(member, context));
}

template <class T> Result<JSONValue, AnyError> encodeValue(const T &value, KeyEncodingStrategy strategy)
{
    JSONEncodingContext context(strategy);
    try {
        return Result<JSONValue, AnyError>::success(JSONCoding<T>::encode(value, context));
    } catch (const EncodingFailure &failure) {
        return Result<JSONValue, AnyError>::failure(failure.error);
    }
}

template <class I> constexpr const char *integerTypeName()
{
    if constexpr (std::is_signed_v<I>)
        return sizeof(I) == 1 ? "Int8" : sizeof(I) == 2 ? "Int16" : "Int";
    else
        return sizeof(I) == 1 ? "UInt8" : sizeof(I) == 2 ? "UInt16" : "UInt";
}

} // namespace JSONCodingDetail

// ---------------------------------------------------------------------------------------------
// Codings of the supported types

template <> struct JSONCoding<bool> {
    static void decode(const JSONValue &value, bool &out, JSONDecodingContext &context)
    {
        if (!value.isBool())
            context.failExpected("Bool", value);
        out = value.toBool();
    }
    static JSONValue encode(bool value, JSONEncodingContext &) { return value; }
};

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct JSONCoding<I> {
    static void decode(const JSONValue &value, I &out, JSONDecodingContext &context)
    {
        constexpr const char *type = JSONCodingDetail::integerTypeName<I>();
        if (!value.isDouble())
            context.failExpected(type, value);
        const std::optional<qint64> integer = JSONCodingDetail::integerValue(value);
        if (!integer || !std::in_range<I>(*integer))
            JSONCodingDetail::failNumberDoesNotFit(context, value, type);
        out = I(*integer);
    }
    static JSONValue encode(I value, JSONEncodingContext &)
    {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(qint64)) {
            if (!std::in_range<qint64>(value))
                return JSONValue(double(value));
        }
        return JSONValue(qint64(value));
    }
};

template <class F>
requires std::is_floating_point_v<F>
struct JSONCoding<F> {
    static constexpr const char *type = sizeof(F) == sizeof(float) ? "Float" : "Double";

    static void decode(const JSONValue &value, F &out, JSONDecodingContext &context)
    {
        if (!value.isDouble())
            context.failExpected(type, value);
        const double number = value.toDouble();
        if constexpr (sizeof(F) < sizeof(double)) {
            if (std::abs(number) > double(std::numeric_limits<F>::max()))
                JSONCodingDetail::failNumberDoesNotFit(context, value, type);
        }
        out = F(number);
    }
    static JSONValue encode(F value, JSONEncodingContext &context)
    {
        if (!std::isfinite(value)) {
            const QString text = jsonNumberText(double(value));
            context.failInvalidValue(text, QStringLiteral("Unable to encode %1.%2 directly in JSON.")
                                               .arg(QLatin1StringView(type), text));
        }
        return JSONValue(double(value));
    }
};

template <> struct JSONCoding<QString> {
    static void decode(const JSONValue &value, QString &out, JSONDecodingContext &context)
    {
        if (!value.isString())
            context.failExpected("String", value);
        out = value.toString();
    }
    static JSONValue encode(const QString &value, JSONEncodingContext &) { return value; }
};

template <> struct JSONCoding<QUrl> {
    static void decode(const JSONValue &value, QUrl &out, JSONDecodingContext &context);
    static JSONValue encode(const QUrl &value, JSONEncodingContext &)
    {
        return value.toString(QUrl::FullyEncoded);
    }
};

// Any JSON value as it stands, null included; its object keys are never converted.
template <> struct JSONCoding<QJsonValue> {
    static void decode(const JSONValue &value, QJsonValue &out, JSONDecodingContext &) { out = value; }
    static JSONValue encode(const QJsonValue &value, JSONEncodingContext &) { return value; }
};

template <> struct JSONCoding<QJsonObject> {
    static void decode(const JSONValue &value, QJsonObject &out, JSONDecodingContext &context)
    {
        if (!value.isObject())
            context.failExpectedContainer(true, value);
        out = value.toObject();
    }
    static JSONValue encode(const QJsonObject &value, JSONEncodingContext &) { return value; }
};

template <> struct JSONCoding<QJsonArray> {
    static void decode(const JSONValue &value, QJsonArray &out, JSONDecodingContext &context)
    {
        if (!value.isArray())
            context.failExpectedContainer(false, value);
        out = value.toArray();
    }
    static JSONValue encode(const QJsonArray &value, JSONEncodingContext &) { return value; }
};

template <class T> struct JSONCoding<QList<T>> {
    static void decode(const JSONValue &value, QList<T> &out, JSONDecodingContext &context)
    {
        if (!value.isArray())
            context.failExpectedContainer(false, value);
        const QJsonArray array = value.toArray();
        const qsizetype count = array.size();
        out.clear();
        out.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            JSONDecodingContext::Step step(context, i);
            JSONCoding<T>::decode(array.at(i), out.emplace_back(), context);
        }
    }
    static JSONValue encode(const QList<T> &value, JSONEncodingContext &context)
    {
        QJsonArray array;
        for (qsizetype i = 0; i < value.size(); ++i) {
            JSONEncodingContext::Step step(context, i);
            array.append(JSONCoding<T>::encode(value.at(i), context));
        }
        return array;
    }
};

// Null (or, in a record, a missing key) is absent.
template <class T> struct JSONCoding<std::optional<T>> {
    static void decode(const JSONValue &value, std::optional<T> &out, JSONDecodingContext &context)
    {
        if (value.isNull() || value.isUndefined()) {
            out.reset();
            return;
        }
        JSONCoding<T>::decode(value, out.emplace(), context);
    }
    static JSONValue encode(const std::optional<T> &value, JSONEncodingContext &context)
    {
        return value ? JSONCoding<T>::encode(*value, context) : JSONValue(QJsonValue::Null);
    }
};

// A shared object: every copy of the holder sees the one decoded instance.
template <class T> struct JSONCoding<std::shared_ptr<T>> {
    static void decode(const JSONValue &value, std::shared_ptr<T> &out, JSONDecodingContext &context)
    {
        auto object = std::make_shared<T>();
        JSONCoding<T>::decode(value, *object, context);
        out = std::move(object);
    }
    static JSONValue encode(const std::shared_ptr<T> &value, JSONEncodingContext &context)
    {
        return value ? JSONCoding<T>::encode(*value, context) : JSONValue(QJsonValue::Null);
    }
};

template <JSONRawValueEnum E> struct JSONCoding<E> {
    static void decode(const JSONValue &value, E &out, JSONDecodingContext &context)
    {
        if (!value.isString())
            context.failExpected("String", value);
        const QString text = value.toString();
        const std::optional<E> found = jsonEnumValue<E>(text);
        if (!found)
            context.failDataCorrupted(QStringLiteral("Cannot initialize %1 from invalid String value %2")
                                          .arg(JSONCodingDetail::typeName<E>(), text));
        out = *found;
    }
    static JSONValue encode(E value, JSONEncodingContext &context)
    {
        for (const auto &entry : jsonRawValues(value))
            if (entry.value == value)
                return QString::fromUtf8(entry.rawValue);
        const QString text = QString::number(qint64(value));
        context.failInvalidValue(
            text, QStringLiteral("%1 has no raw value for %2.").arg(JSONCodingDetail::typeName<E>(), text));
    }
};

template <JSONRecordType T> struct JSONCoding<T> {
    static constexpr auto fields = T::jsonFields();
    static constexpr std::size_t count = std::tuple_size_v<std::remove_const_t<decltype(fields)>>;
    static constexpr auto keys = std::apply(
        [](const auto &...field) { return std::array<QLatin1StringView, count>{field.key...}; }, fields);

    static void decode(const JSONValue &value, T &out, JSONDecodingContext &context)
    {
        if (!value.isObject())
            context.failExpectedContainer(true, value);
        const QJsonObject object = value.toObject();
        static const JSONCodingDetail::KeyTable table(keys.data(), qsizetype(count));
        std::array<qsizetype, count> positions;
        table.match(object, positions.data(), context.keyDecodingStrategy());
        // Declaration order, so the first failing field is the one reported.
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (JSONCodingDetail::decodeField(std::get<I>(fields), object, positions[I], out, context), ...);
        }
        (std::make_index_sequence<count>{});
    }

    static JSONValue encode(const T &value, JSONEncodingContext &context)
    {
        const auto &names = encodedKeys(context.keyEncodingStrategy());
        QJsonObject object;
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (JSONCodingDetail::encodeField(std::get<I>(fields), names[I], value, object, context), ...);
        }
        (std::make_index_sequence<count>{});
        return object;
    }

private:
    static const std::array<QString, count> &encodedKeys(KeyEncodingStrategy strategy)
    {
        static const std::array<QString, count> asWritten =
            std::apply([](const auto &...key) { return std::array<QString, count>{QString(key)...}; }, keys);
        static const std::array<QString, count> snakeCase = std::apply(
            [](const auto &...key) {
                return std::array<QString, count>{convertToSnakeCase(QString(key))...};
            },
            keys);
        return strategy == KeyEncodingStrategy::convertToSnakeCase ? snakeCase : asWritten;
    }
};

// ---------------------------------------------------------------------------------------------

template <class T> T JSONDecodingContext::decode(const JSONValue &value)
{
    T out{};
    JSONCoding<T>::decode(value, out, *this);
    return out;
}

template <class T> JSONValue JSONEncodingContext::encode(const T &value)
{
    return JSONCoding<T>::encode(value, *this);
}

template <class T> T KeyedDecodingContainer::decode(QLatin1StringView key) const
{
    const std::optional<JSONValue> value = find(key);
    if (!value)
        m_context.failKeyNotFound(key);
    JSONDecodingContext::Step step(m_context, key);
    return m_context.decode<T>(*value);
}

template <class T> std::optional<T> KeyedDecodingContainer::decodeIfPresent(QLatin1StringView key) const
{
    const std::optional<JSONValue> value = find(key);
    if (!value || value->isNull())
        return std::nullopt;
    JSONDecodingContext::Step step(m_context, key);
    return m_context.decode<T>(*value);
}

template <class T, class Default>
T KeyedDecodingContainer::decode(QLatin1StringView key, Default &&defaultValue) const
{
    const std::optional<JSONValue> value = find(key);
    if (!value || value->isNull()) {
        if constexpr (std::is_invocable_v<Default>)
            return T(std::forward<Default>(defaultValue)());
        else
            return T(std::forward<Default>(defaultValue));
    }
    JSONDecodingContext::Step step(m_context, key);
    return m_context.decode<T>(*value);
}

template <class T> Result<T, AnyError> JSONDecoder::decode(const JSONValue &value) const
{
    JSONDecodingContext context(keyDecodingStrategy);
    T out{};
    try {
        JSONCoding<T>::decode(value, out, context);
    } catch (const JSONCodingDetail::DecodingFailure &failure) {
        return Result<T, AnyError>::failure(failure.error);
    }
    return Result<T, AnyError>::success(std::move(out));
}

template <class T> Result<T, AnyError> JSONDecoder::decode(const QByteArray &data) const
{
    const Result<JSONValue, AnyError> read = JSONCodingDetail::readForDecoding(data);
    if (read.isFailure())
        return Result<T, AnyError>::failure(read.error());
    return decode<T>(read.value());
}

template <class T> Encodable Encodable::of(const T &value)
{
    if constexpr (std::is_same_v<T, Encodable>) {
        return value;
    } else {
        return Encodable(
            [value](KeyEncodingStrategy strategy) { return JSONCodingDetail::encodeValue(value, strategy); });
    }
}
