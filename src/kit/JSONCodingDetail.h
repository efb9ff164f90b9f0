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

    // The record key a reply key (its UTF-8 text) names under the strategy, or -1. An ASCII reply key
    // is converted in a buffer on the stack, so matching builds no string.
    qsizetype find(QByteArrayView utf8Key, KeyDecodingStrategy strategy) const;
    qsizetype find(QStringView key, KeyDecodingStrategy strategy) const;

private:
    qsizetype findConverted(const char *key, qsizetype size) const;

    // A reply key spelled exactly so converts to the field's key: the key itself where the conversion
    // leaves it as it is, and its snake-case spelling where that converts back to it. In field order,
    // so the first form a reply key equals names the field the full conversion names.
    struct WireForm {
        QByteArray text;
        qsizetype field;
    };

    const QLatin1StringView *m_keys;
    qsizetype m_count;
    QList<quint32> m_hashes;
    QList<WireForm> m_snakeCaseForms;
    bool m_asciiKeys = true;
};

// Raised by the direct reader wherever it leaves the road on which it reads exactly as the platform
// reader and the value walk would: bytes it does not take, a value that does not decode, two keys of
// one object that convert alike. The decoder then parses the bytes and walks the value, which gives the
// answer and every error text.
struct LeaveDirectRead {};

// Reads records straight from a reply's bytes, without building a document. It takes a strict subset
// of what the platform reader takes (RFC 8259 JSON, valid UTF-8, no lone surrogate or NUL escapes, numbers
// that read back without overflow, nesting up to 500 levels), so whatever it reads, the platform reader
// reads alike.
class DirectReader {
public:
    enum class Token { object, array, string, number, literal };
    // A key as it stands between its quotes; plain when it is ASCII without escapes.
    struct Key {
        QByteArrayView raw;
        bool plain = true;
    };

    // A reader that walks locally (decodeDirectly) reads a record it does not take as the value walk
    // reads it, from the record's own bytes, and goes on past it; a failing value fails the read with
    // the walk's error.
    explicit DirectReader(const QByteArray &data, bool walksLocally = false)
        : m_at(data.constData()), m_end(data.constData() + data.size()), m_walksLocally(walksLocally)
    {
    }

    bool walksLocally() const { return m_walksLocally; }
    // A place in the bytes to come back to.
    struct Mark {
        const char *at;
        int depth;
    };
    Mark mark()
    {
        skipSpace();
        return Mark{m_at, m_depth};
    }
    void rewind(Mark mark)
    {
        m_at = mark.at;
        m_depth = mark.depth;
    }

    // Whether the bytes are a document the reader takes on: an object or array first, after a byte
    // order mark if there is one.
    bool startsDocument();
    // After the one top-level value, only whitespace.
    void finish();

    Token peek()
    {
        skipSpace();
        if (m_at == m_end)
            leave();
        switch (*m_at) {
        case '{':
            return Token::object;
        case '[':
            return Token::array;
        case '"':
            return Token::string;
        case 't':
        case 'f':
        case 'n':
            return Token::literal;
        default:
            break;
        }
        if (*m_at == '-' || (*m_at >= '0' && *m_at <= '9'))
            return Token::number;
        leave();
    }

    void beginObject();
    // The next key of the current object (its ':' read), or false at the object's end.
    bool nextKey(bool &first, Key &key);
    void beginArray();
    // Whether another element of the current array follows.
    bool nextElement(bool &first);

    // A string value.
    QString readString();
    // The text of a key.
    QString keyText(const Key &key) const;
    // Reads a null when one comes next.
    bool readNull();
    // A number, true, false or null as the platform reader makes it; any other value leaves.
    JSONValue readScalar();
    // Any value, made by the platform reader from the value's own bytes.
    JSONValue readAnyValue();
    // The same for a value whose bytes the reader does not take itself (escapes it leaves to the
    // platform reader, a key named twice, ...): its end is found by its brackets and quotes alone, and
    // the platform reader judges the bytes.
    JSONValue readValueLoosely();
    void skipValue();

    [[noreturn]] static void leave() { throw LeaveDirectRead{}; }

private:
    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }
    // Scans a string from its opening quote to past the closing one; the text between them.
    QByteArrayView scanString(bool &plain);
    void expectLiteral(const char *literal, qsizetype size);
    void scanNumber(const char *&start, bool &integral);

    const char *m_at;
    const char *m_end;
    int m_depth = 0;
    bool m_walksLocally = false;
};

// The URL a URL field's text stands for: the text's QUrl (strict parse) when the text is not empty
// and the URL valid; false otherwise. Plain http(s) texts take a shorter road to the same URL. A
// required URL field fails on such a text; an optional one is then absent.
bool urlFromText(const QString &text, QUrl &out);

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

template <class T>
concept DirectlyReadable = requires(DirectReader &reader, T &out, JSONDecodingContext &context)
{
    JSONCoding<T>::read(reader, out, context);
};

// Reads a value of type T: directly where its coding can, else through the value the platform reader
// makes of the value's bytes (codings written by hand take that road).
template <class T> void readInto(DirectReader &reader, T &out, JSONDecodingContext &context)
{
    if constexpr (DirectlyReadable<T>)
        JSONCoding<T>::read(reader, out, context);
    else
        JSONCoding<T>::decode(reader.readAnyValue(), out, context);
}

template <class R, class M, class D> void applyDefault(const JSONFieldSpec<R, M, D> &field, M &member)
{
    if constexpr (std::is_invocable_v<const D &>)
        member = field.defaultValue();
    else if constexpr (!std::is_same_v<D, JSONInitialValue>)
        member = field.defaultValue;
}

// A field whose key came: as decodeField with the value present.
template <class R, class M, class D, class T>
void readField(const JSONFieldSpec<R, M, D> &field, DirectReader &reader, T &out,
               JSONDecodingContext &context)
{
    M &member = out.*(field.member);
    if constexpr (!std::is_same_v<D, JSONRequired>) {
        if (reader.readNull()) {
            applyDefault(field, member);
            return;
        }
    }
    JSONDecodingContext::Step step(context, field.key);
    readInto(reader, member, context);
}

// A field whose value the direct reader left: the value the platform reader makes of its own bytes,
// decoded as decodeField decodes a present value, into the member as a fresh record holds it.
template <class R, class M, class D, class T>
void walkField(const JSONFieldSpec<R, M, D> &field, DirectReader &reader, T &out,
               JSONDecodingContext &context)
{
    const JSONValue value = reader.readValueLoosely();
    M &member = out.*(field.member);
    member = T{}.*(field.member);
    if constexpr (!std::is_same_v<D, JSONRequired>) {
        if (value.isNull()) {
            applyDefault(field, member);
            return;
        }
    }
    JSONDecodingContext::Step step(context, field.key);
    JSONCoding<M>::decode(value, member, context);
}

// A field whose key did not come: as decodeField with the value undefined. A required field fails as
// the walk fails it where the reader walks locally, and leaves the direct road otherwise.
template <class R, class M, class D, class T>
void missingField(const JSONFieldSpec<R, M, D> &field, T &out, const DirectReader &reader,
                  JSONDecodingContext &context)
{
    M &member = out.*(field.member);
    if constexpr (std::is_same_v<D, JSONRequired>) {
        if constexpr (IsOptional<M>::value) {
            member.reset();
        } else {
            if (reader.walksLocally())
                context.failKeyNotFound(field.key);
            DirectReader::leave();
        }
    } else {
        applyDefault(field, member);
    }
}

// Decodes the bytes with the direct reader; false when it left its road (`out` is then to be thrown
// away).
template <class T> bool readDirectly(const QByteArray &data, T &out, KeyDecodingStrategy strategy)
{
    DirectReader reader(data);
    if (!reader.startsDocument())
        return false;
    JSONDecodingContext context(strategy);
    try {
        readInto(reader, out, context);
        reader.finish();
        return true;
    } catch (const LeaveDirectRead &) {
    } catch (const DecodingFailure &) {
    }
    return false;
}

// Decodes the bytes with the direct reader, which reads a record it does not take through the value
// walk of that record's bytes alone and keeps everything else it read: the record, or the failure the
// walk of the whole document gives. Nothing when the bytes are no document the reader takes on or the
// platform reader does not take them (the caller then parses them whole, for that road's answer).
template <class T>
std::optional<Result<T, AnyError>> decodeDirectly(const QByteArray &data, KeyDecodingStrategy strategy)
{
    DirectReader reader(data, true);
    if (!reader.startsDocument())
        return std::nullopt;
    JSONDecodingContext context(strategy);
    try {
        T out{};
        try {
            readInto(reader, out, context);
        } catch (const DecodingFailure &failure) {
            // The failure stands only when the bytes after it are JSON too.
            reader.finish();
            return Result<T, AnyError>::failure(failure.error);
        }
        reader.finish();
        return Result<T, AnyError>::success(std::move(out));
    } catch (const LeaveDirectRead &) {
    }
    return std::nullopt;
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
    static void read(JSONCodingDetail::DirectReader &reader, bool &out, JSONDecodingContext &context)
    {
        decode(reader.readScalar(), out, context);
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
    static void read(JSONCodingDetail::DirectReader &reader, I &out, JSONDecodingContext &context)
    {
        decode(reader.readScalar(), out, context);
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
    static void read(JSONCodingDetail::DirectReader &reader, F &out, JSONDecodingContext &context)
    {
        decode(reader.readScalar(), out, context);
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
    static void read(JSONCodingDetail::DirectReader &reader, QString &out, JSONDecodingContext &)
    {
        if (reader.peek() != JSONCodingDetail::DirectReader::Token::string)
            JSONCodingDetail::DirectReader::leave();
        out = reader.readString();
    }
    static JSONValue encode(const QString &value, JSONEncodingContext &) { return value; }
};

template <> struct JSONCoding<QUrl> {
    static void decode(const JSONValue &value, QUrl &out, JSONDecodingContext &context);
    static void read(JSONCodingDetail::DirectReader &reader, QUrl &out, JSONDecodingContext &context);
    static JSONValue encode(const QUrl &value, JSONEncodingContext &)
    {
        return value.toString(QUrl::FullyEncoded);
    }
};

// An optional URL is absent for a missing key, a null, an empty text or a text that forms no URL: one
// bad picture address must not fail the page that carries it. A value that is no text still fails.
template <> struct JSONCoding<std::optional<QUrl>> {
    static void decode(const JSONValue &value, std::optional<QUrl> &out, JSONDecodingContext &context);
    static void read(JSONCodingDetail::DirectReader &reader, std::optional<QUrl> &out,
                     JSONDecodingContext &context);
    static JSONValue encode(const std::optional<QUrl> &value, JSONEncodingContext &context)
    {
        return value ? JSONCoding<QUrl>::encode(*value, context) : JSONValue(QJsonValue::Null);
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
    static void read(JSONCodingDetail::DirectReader &reader, QList<T> &out, JSONDecodingContext &context)
    {
        reader.beginArray();
        out.clear();
        bool first = true;
        qsizetype index = 0;
        const auto readElement = [&](T &element) {
            JSONDecodingContext::Step step(context, index++);
            try {
                JSONCodingDetail::readInto(reader, element, context);
            } catch (const JSONCodingDetail::DecodingFailure &) {
                // The walk stops at the first element that fails: the rest is only read past.
                if (reader.walksLocally())
                    while (reader.nextElement(first))
                        reader.skipValue();
                throw;
            }
        };
        if constexpr (sizeof(T) <= sizeof(QString) && QTypeInfo<T>::isRelocatable) {
            // Small values are read into room on the stack and moved once into a list of their exact
            // size, instead of the list growing (and moving) as it fills.
            QVarLengthArray<T, 16> items;
            while (reader.nextElement(first))
                readElement(items.emplace_back());
            out.reserve(items.size());
            for (T &item : items)
                out.push_back(std::move(item));
            return;
        }
        while (reader.nextElement(first))
            readElement(out.emplace_back());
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
    static void read(JSONCodingDetail::DirectReader &reader, std::optional<T> &out,
                     JSONDecodingContext &context)
    {
        if (reader.readNull()) {
            out.reset();
            return;
        }
        JSONCodingDetail::readInto(reader, out.emplace(), context);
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
    static void read(JSONCodingDetail::DirectReader &reader, std::shared_ptr<T> &out,
                     JSONDecodingContext &context)
    {
        auto object = std::make_shared<T>();
        JSONCodingDetail::readInto(reader, *object, context);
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
        const std::optional<E> found = jsonEnumValue<E>(lookupText(text));
        if (!found)
            context.failDataCorrupted(QStringLiteral("Cannot initialize %1 from invalid String value %2")
                                          .arg(JSONCodingDetail::typeName<E>(), text));
        out = *found;
    }
    static void read(JSONCodingDetail::DirectReader &reader, E &out, JSONDecodingContext &)
    {
        if (reader.peek() != JSONCodingDetail::DirectReader::Token::string)
            JSONCodingDetail::DirectReader::leave();
        const std::optional<E> found = jsonEnumValue<E>(lookupText(reader.readString()));
        if (!found)
            JSONCodingDetail::DirectReader::leave();
        out = *found;
    }
    static QString lookupText(const QString &received)
    {
        if constexpr (JSONLowercasedRawValueEnum<E>)
            return received.toLower();
        else
            return received;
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

// The coding of a record from its jsonFields(): what JSONCoding<T> is for a record, unless the record
// has its coding compiled once (VELMORA_JSON_CODING_DECLARED), which then calls this from one file.
template <JSONRecordType T> struct JSONRecordCoding {
    static constexpr auto fields = T::jsonFields();
    static constexpr std::size_t count = std::tuple_size_v<std::remove_const_t<decltype(fields)>>;
    static constexpr auto keys = std::apply(
        [](const auto &...field) { return std::array<QLatin1StringView, count>{field.key...}; }, fields);

    static void decode(const JSONValue &value, T &out, JSONDecodingContext &context)
    {
        if (!value.isObject())
            context.failExpectedContainer(true, value);
        const QJsonObject object = value.toObject();
        std::array<qsizetype, count> positions;
        keyTable().match(object, positions.data(), context.keyDecodingStrategy());
        // Declaration order, so the first failing field is the one reported.
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (JSONCodingDetail::decodeField(std::get<I>(fields), object, positions[I], out, context), ...);
        }
        (std::make_index_sequence<count>{});
    }

    static void read(JSONCodingDetail::DirectReader &reader, T &out, JSONDecodingContext &context)
    {
        if (!reader.walksLocally()) {
            readFields(reader, out, context);
            return;
        }
        const JSONCodingDetail::DirectReader::Mark start = reader.mark();
        try {
            readFields(reader, out, context);
        } catch (const JSONCodingDetail::LeaveDirectRead &) {
            // A record the reader does not take as a whole (a key named twice, no object) is read as the
            // walk reads it, from its own bytes; what came before it and what comes after stays on the
            // direct road.
            reader.rewind(start);
            const JSONValue value = reader.readValueLoosely();
            out = T{};
            decode(value, out, context);
        }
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
    // The record's fields in the order of the bytes. Where the reader walks locally, a value the reader
    // does not take is walked from its own bytes, and a field that fails does not end the read: the walk
    // reports the first failing field in declaration order, so the fields declared before it are still
    // read (and a required one missing fails), the rest passed over.
    static void readFields(JSONCodingDetail::DirectReader &reader, T &out, JSONDecodingContext &context)
    {
        using JSONCodingDetail::DirectReader;
        reader.beginObject();
        const JSONCodingDetail::KeyTable &table = keyTable();
        const KeyDecodingStrategy strategy = context.keyDecodingStrategy();
        std::array<bool, count> seen{};
        std::array<DirectReader::Key, count> seenKeys{};
        std::optional<JSONCodingDetail::DecodingFailure> failure;
        qsizetype failed = qsizetype(count);
        DirectReader::Key key;
        bool first = true;
        while (reader.nextKey(first, key)) {
            const qsizetype field = key.plain ? table.find(key.raw, strategy)
                                              : table.find(QStringView(reader.keyText(key)), strategy);
            if (field < 0 || field > failed) {
                skipLocally(reader);
                continue;
            }
            if (seen[field]) {
                // Of two equal keys the platform reader keeps the last, so the field is read again from
                // it. Two keys that convert alike but are spelled apart (the value walk keeps the first
                // in its own order) and a field whose first value failed take the full road.
                if (!key.plain || !seenKeys[field].plain || key.raw != seenKeys[field].raw || field == failed)
                    DirectReader::leave();
                fieldResetters[field](out);
            }
            seen[field] = true;
            seenKeys[field] = key;
            if (!reader.walksLocally()) {
                fieldReaders[field](reader, out, context);
                continue;
            }
            const DirectReader::Mark valueStart = reader.mark();
            try {
                try {
                    fieldReaders[field](reader, out, context);
                } catch (const JSONCodingDetail::LeaveDirectRead &) {
                    // Only this value is read as the walk reads it.
                    reader.rewind(valueStart);
                    fieldWalkers[field](reader, out, context);
                }
            } catch (JSONCodingDetail::DecodingFailure &fieldFailure) {
                // The reader stands past the failing value.
                failure = std::move(fieldFailure);
                failed = field;
            }
        }
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            ((seen[I] || qsizetype(I) >= failed
                  ? void()
                  : JSONCodingDetail::missingField(std::get<I>(fields), out, reader, context)),
             ...);
        }
        (std::make_index_sequence<count>{});
        if (failure)
            throw std::move(*failure);
    }

    static const JSONCodingDetail::KeyTable &keyTable()
    {
        static const JSONCodingDetail::KeyTable table(keys.data(), qsizetype(count));
        return table;
    }

    using FieldReader = void (*)(JSONCodingDetail::DirectReader &, T &, JSONDecodingContext &);
    template <std::size_t I>
    static void readField(JSONCodingDetail::DirectReader &reader, T &out, JSONDecodingContext &context)
    {
        JSONCodingDetail::readField(std::get<I>(fields), reader, out, context);
    }
    static constexpr std::array<FieldReader, count> fieldReaders =
        []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<FieldReader, count>{&readField<I>...};
    }
    (std::make_index_sequence<count>{});
    // A field back as a fresh record holds it, for a key that comes again.
    using FieldResetter = void (*)(T &);
    template <std::size_t I> static void resetField(T &out)
    {
        static const T fresh{};
        out.*(std::get<I>(fields).member) = fresh.*(std::get<I>(fields).member);
    }
    static constexpr std::array<FieldResetter, count> fieldResetters =
        []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<FieldResetter, count>{&resetField<I>...};
    }
    (std::make_index_sequence<count>{});
    template <std::size_t I>
    static void walkField(JSONCodingDetail::DirectReader &reader, T &out, JSONDecodingContext &context)
    {
        JSONCodingDetail::walkField(std::get<I>(fields), reader, out, context);
    }
    static constexpr std::array<FieldReader, count> fieldWalkers =
        []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<FieldReader, count>{&walkField<I>...};
    }
    (std::make_index_sequence<count>{});

    // A value no field takes, read past; one the reader does not take is judged by the platform reader
    // where the reader walks locally.
    static void skipLocally(JSONCodingDetail::DirectReader &reader)
    {
        if (!reader.walksLocally()) {
            reader.skipValue();
            return;
        }
        const JSONCodingDetail::DirectReader::Mark start = reader.mark();
        try {
            reader.skipValue();
        } catch (const JSONCodingDetail::LeaveDirectRead &) {
            reader.rewind(start);
            reader.readValueLoosely();
        }
    }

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

template <JSONRecordType T> struct JSONCoding<T> : JSONRecordCoding<T> {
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
    if (std::optional<Result<T, AnyError>> direct =
            JSONCodingDetail::decodeDirectly<T>(data, keyDecodingStrategy))
        return std::move(*direct);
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
