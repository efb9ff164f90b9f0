#pragma once

// Two further forms of the coding layer's raw-value enumerations (jsonRawValues, JSONCoding.h):
//
// An enumeration whose unrecognised texts decode to one case of its own, instead of failing, declares
// that case beside its raw values:
//     constexpr HomeFeedCatagory jsonRawValuesUnknown(HomeFeedCatagory) { return HomeFeedCatagory::unknown; }
// The raw text of that case decodes to it as well; a value that is not text still fails.
//
// An enumeration with integer raw values lists them as JSONIntegerRawValue entries:
//     constexpr auto jsonRawValues(UserBadgeTypeFeed)
//     {
//         return std::array{JSONIntegerRawValue{UserBadgeTypeFeed::one, 1}, ...};
//     }
// It decodes from a JSON integer (an integral number); any other integer fails as corrupted data, a
// value that is no number as a type mismatch. It encodes as its integer.

#include "kit/JSONCoding.h"

#include <QtGlobal>

#include <cmath>
#include <optional>

template <class Enum> struct JSONIntegerRawValue {
    Enum value;
    qint64 rawValue;
};
template <class Enum> JSONIntegerRawValue(Enum, qint64) -> JSONIntegerRawValue<Enum>;
template <class Enum> JSONIntegerRawValue(Enum, int) -> JSONIntegerRawValue<Enum>;

template <class T>
concept JSONIntegerRawValueEnum = JSONRawValueEnum<T> && requires(T value)
{
    {
        jsonRawValues(value)[0].rawValue
        } -> std::convertible_to<qint64>;
};

template <class T>
concept JSONUnknownRawValueEnum = JSONRawValueEnum<T> && requires(T value)
{
    {
        jsonRawValuesUnknown(value)
        } -> std::same_as<T>;
};

// The integer of a case (none when the value is no declared case).
template <JSONIntegerRawValueEnum Enum> std::optional<qint64> jsonIntegerRawValue(Enum value)
{
    for (const auto &entry : jsonRawValues(value))
        if (entry.value == value)
            return entry.rawValue;
    return std::nullopt;
}

// The case with the given integer, if any.
template <JSONIntegerRawValueEnum Enum> std::optional<Enum> jsonEnumValueOf(qint64 rawValue)
{
    for (const auto &entry : jsonRawValues(Enum{}))
        if (entry.rawValue == rawValue)
            return entry.value;
    return std::nullopt;
}

template <JSONUnknownRawValueEnum E> struct JSONCoding<E> {
    static void decode(const JSONValue &value, E &out, JSONDecodingContext &context)
    {
        if (!value.isString())
            context.failExpected("String", value);
        out = jsonEnumValue<E>(value.toString()).value_or(jsonRawValuesUnknown(E{}));
    }
    static void read(JSONCodingDetail::DirectReader &reader, E &out, JSONDecodingContext &)
    {
        if (reader.peek() != JSONCodingDetail::DirectReader::Token::string)
            JSONCodingDetail::DirectReader::leave();
        out = jsonEnumValue<E>(reader.readString()).value_or(jsonRawValuesUnknown(E{}));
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

template <JSONIntegerRawValueEnum E> struct JSONCoding<E> {
    static void decode(const JSONValue &value, E &out, JSONDecodingContext &context)
    {
        if (!value.isDouble())
            context.failExpected("Int", value);
        const double number = value.toDouble();
        std::optional<E> found;
        if (std::trunc(number) == number && std::abs(number) < 9.0e15)
            found = jsonEnumValueOf<E>(qint64(number));
        if (!found)
            context.failDataCorrupted(QStringLiteral("Cannot initialize %1 from invalid Int value %2")
                                          .arg(JSONCodingDetail::typeName<E>(), jsonNumberText(number)));
        out = *found;
    }
    static void read(JSONCodingDetail::DirectReader &reader, E &out, JSONDecodingContext &context)
    {
        decode(reader.readScalar(), out, context);
    }
    static JSONValue encode(E value, JSONEncodingContext &context)
    {
        if (const std::optional<qint64> raw = jsonIntegerRawValue(value))
            return JSONValue(double(*raw));
        const QString text = QString::number(qint64(value));
        context.failInvalidValue(
            text, QStringLiteral("%1 has no raw value for %2.").arg(JSONCodingDetail::typeName<E>(), text));
    }
};
