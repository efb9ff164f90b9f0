#pragma once

// The shared JSON coding layer: every server record is decoded and encoded through it.
//
// A record declares its fields once:
//
//     struct LanguageData {
//         qint64 id = 0;
//         QString name;
//         std::optional<QString> code;
//         bool isDefault = false;
//         static constexpr auto jsonFields()
//         {
//             return std::tuple{JSONField("id", &LanguageData::id), JSONField("name", &LanguageData::name),
//                               JSONField("code", &LanguageData::code),
//                               JSONField("isDefault", &LanguageData::isDefault, false)};
//         }
//     };
//
// Decoding: a std::optional field is absent when its key is missing or null; any other field is
// required (missing key: keyNotFound; null: valueNotFound), unless the field names a default, which
// then stands in for a missing key or a null; a value of the wrong JSON type fails the whole decode
// with its coding path, defaulted fields included. Keys the record does not name are ignored. With
// convertFromSnakeCase every reply key is converted before it is matched, exactly and case-sensitively,
// against the field keys. Encoding: keys as written or through convertToSnakeCase; absent optionals
// are left out.
//
// Field keys are written as the record's own (camel-case) names; the decoder's and encoder's key
// strategies map them to the server's snake case. Supported member types: bool, integers, double,
// QString, QUrl, JSONValue, QJsonObject, QJsonArray, QList<T>, std::optional<T>, std::shared_ptr<T>
// (a shared object: copies of the record share the one decoded instance), enumerations with text raw
// values (jsonRawValues below) and other records. Any other type can specialise JSONCoding<T>.
//
// Decoding bytes reads the records straight from them (JSONCodingDetail::DirectReader), without
// building a document first; of a key named twice in an object the last one holds, as the platform
// reader keeps it. Whatever that reader does not read exactly as the platform reader and the value walk
// would (two keys that convert alike, a NUL or lone surrogate escape, a value that fails, ...) goes the
// other road, for that record or list element alone where it can: its bytes are parsed and the value
// walked, which gives the answer and every error text.

#include "kit/AnyError.h"
#include "kit/Result.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <concepts>
#include <functional>
#include <optional>

// The dynamic value that query values and parameters are made of.
using JSONValue = QJsonValue;

// The text form of a value as query items and form parts carry it: text unchanged, a number as its
// shortest decimal text, a boolean as "1" or "0", null, arrays and objects as a description text.
QString jsonTextForm(const JSONValue &value);

// The shortest decimal text that reads back as the same number; integral values have no fraction
// ("16"), very large and very small ones use an exponent ("1e+20").
QString jsonNumberText(double number);

enum class KeyEncodingStrategy { useDefaultKeys, convertToSnakeCase };
enum class KeyDecodingStrategy { useDefaultKeys, convertFromSnakeCase };

// "markAsDone" -> "mark_as_done": every upper-case letter starts a new lower-case word.
QString convertToSnakeCase(const QString &key);
// "course_id" -> "courseId"; leading and trailing underscores are kept.
QString convertFromSnakeCase(const QString &key);

// The platform JSON reader and writer.
namespace JSONSerialization {
enum ReadingOption { mutableContainers = 1, mutableLeaves = 2, fragmentsAllowed = 4 };
enum WritingOption {
    prettyPrinted = 1,
    sortedKeys = 2,
    fragmentsAllowedWriting = 4,
    withoutEscapingSlashes = 8
};
// Parses JSON; a top-level scalar is accepted only with fragmentsAllowed.
Result<JSONValue, AnyError> jsonObject(const QByteArray &data, int readingOptions = 0);
// Writes JSON; a top-level scalar is written only with fragmentsAllowedWriting.
Result<QByteArray, AnyError> data(const JSONValue &value, int writingOptions = 0);
} // namespace JSONSerialization

// A failure of the JSON reader or writer.
class JSONError : public ErrorValue {
public:
    enum class Operation { reading, writing };

    explicit JSONError(QString detail) : m_detail(std::move(detail)) {}
    JSONError(QString detail, Operation operation) : m_detail(std::move(detail)), m_operation(operation) {}
    QString detail() const { return m_detail; }
    Operation operation() const { return m_operation; }
    QString localizedDescription() const override;
    QString description() const override;

private:
    QString m_detail;
    Operation m_operation = Operation::reading;
};

// The text of bytes for a log: JSON objects and arrays pretty-printed, anything else (a bare scalar,
// text that is not JSON) as the bytes' UTF-8 text, invalid sequences replaced. Never fails.
QString prettyPrintedString(const QByteArray &data);

// One step of a coding path: a record's key or an index into an array.
struct CodingKey {
    QString stringValue;
    std::optional<int> intValue;

    static CodingKey key(QString name) { return CodingKey{std::move(name), std::nullopt}; }
    static CodingKey index(int index) { return CodingKey{QStringLiteral("Index %1").arg(index), index}; }
    // As the platform describes a coding key: CodingKeys(stringValue: "id", intValue: nil).
    QString description() const;
    bool operator==(const CodingKey &) const = default;
};

// Where in the document a coding failure happened, and what was wrong there.
struct CodingErrorContext {
    QList<CodingKey> codingPath;
    QString debugDescription;
    AnyError underlyingError;
};

// A value could not be decoded. The kinds and texts are those of the platform's decoder.
class DecodingError : public ErrorValue {
public:
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    static DecodingError typeMismatch(QString type, CodingErrorContext context);
    static DecodingError valueNotFound(QString type, CodingErrorContext context);
    static DecodingError keyNotFound(CodingKey key, CodingErrorContext context);
    static DecodingError dataCorrupted(CodingErrorContext context);

    Kind kind() const { return m_kind; }
    // The expected type's unqualified name ("Int", "Array<Any>"); empty for keyNotFound and
    // dataCorrupted.
    QString type() const { return m_type; }
    // The missing key (keyNotFound only).
    std::optional<CodingKey> key() const { return m_key; }
    const CodingErrorContext &context() const { return m_context; }
    QList<CodingKey> codingPath() const { return m_context.codingPath; }
    QString debugDescription() const { return m_context.debugDescription; }

    // The path as one readable text, for example "data.data[3].category.name" (empty at the top).
    QString codingPathDescription() const;
    // The path and the debug description on one line.
    QString contextDescription() const;
    // The lines a failed typed call prints: "Decoding Error:-", one key line per path step and the
    // description line; for dataCorrupted, the localized description alone.
    QStringList consoleLines() const;

    QString localizedDescription() const override;
    QString description() const override;

private:
    DecodingError(Kind kind, QString type, std::optional<CodingKey> key, CodingErrorContext context)
        : m_kind(kind), m_type(std::move(type)), m_key(std::move(key)), m_context(std::move(context))
    {
    }

    Kind m_kind;
    QString m_type;
    std::optional<CodingKey> m_key;
    CodingErrorContext m_context;
};

// A value could not be encoded (a NaN or infinite number, an enumeration value without raw value).
class EncodingError : public ErrorValue {
public:
    static EncodingError invalidValue(QString value, CodingErrorContext context);

    QString value() const { return m_value; }
    const CodingErrorContext &context() const { return m_context; }
    QList<CodingKey> codingPath() const { return m_context.codingPath; }
    QString debugDescription() const { return m_context.debugDescription; }

    QString localizedDescription() const override;
    QString description() const override;

private:
    EncodingError(QString value, CodingErrorContext context)
        : m_value(std::move(value)), m_context(std::move(context))
    {
    }

    QString m_value;
    CodingErrorContext m_context;
};

// ---------------------------------------------------------------------------------------------
// Declaring records and enumerations

// The coding of one type. Specialise it for a type the layer does not know:
//     template <> struct JSONCoding<Colour> {
//         // Fills a freshly value-initialised `out`; fails through the context.
//         static void decode(const JSONValue &value, Colour &out, JSONDecodingContext &context);
//         static JSONValue encode(const Colour &value, JSONEncodingContext &context);
//     };
// A coding may also read the value straight from the bytes, with the same outcome as decode:
//         static void read(JSONCodingDetail::DirectReader &reader, Colour &out, JSONDecodingContext &);
// Without it, the direct read hands decode the value the platform reader makes of the value's bytes.
template <class T> struct JSONCoding;

// No default: the key is required unless the member is a std::optional.
struct JSONRequired {};
// The member's own initial value stands in for a missing key or a null.
struct JSONInitialValue {};

template <class Record, class Member, class Default> struct JSONFieldSpec {
    using RecordType = Record;
    using MemberType = Member;
    using DefaultType = Default;

    QLatin1StringView key;
    Member Record::*member;
    Default defaultValue;
};

// A field of a record: its key (the record's name for it, ASCII) and its member.
template <std::size_t N, class Record, class Member>
constexpr JSONFieldSpec<Record, Member, JSONRequired> JSONField(const char (&key)[N], Member Record::*member)
{
    return {QLatin1StringView(key, qsizetype(N - 1)), member, {}};
}

// A field whose missing key or null takes `defaultValue` (a value the member can be assigned from,
// or a function returning one, called only when needed). A value of the wrong type still fails.
template <std::size_t N, class Record, class Member, class Default>
constexpr JSONFieldSpec<Record, Member, Default> JSONField(const char (&key)[N], Member Record::*member,
                                                           Default defaultValue)
{
    return {QLatin1StringView(key, qsizetype(N - 1)), member, defaultValue};
}

// A field whose missing key or null leaves the member's initial value (its default member initialiser).
template <std::size_t N, class Record, class Member>
constexpr JSONFieldSpec<Record, Member, JSONInitialValue> JSONFieldDefault(const char (&key)[N],
                                                                           Member Record::*member)
{
    return {QLatin1StringView(key, qsizetype(N - 1)), member, {}};
}

// One case of an enumeration with text raw values. Declare the cases next to the enumeration:
//     enum class CourseStatus { active, archived };
//     constexpr auto jsonRawValues(CourseStatus)
//     {
//         return std::array{JSONRawValue{CourseStatus::active, "active"},
//                           JSONRawValue{CourseStatus::archived, "archived"}};
//     }
// A text that names no case fails with dataCorrupted.
template <class Enum> struct JSONRawValue {
    Enum value;
    const char *rawValue;
};
template <class Enum> JSONRawValue(Enum, const char *) -> JSONRawValue<Enum>;

template <class T>
concept JSONRecordType = requires
{
    T::jsonFields();
};
// A large record whose coding every file that reads or writes it would otherwise compile again (the
// coding of its nested records with it) has it compiled once: after the record in its header,
//     VELMORA_JSON_CODING_DECLARED(CourseDetail);
// and in a source file of the record's layer,
//     VELMORA_JSON_CODING_DEFINED(CourseDetail)
// The coding is the same; only where it is compiled changes.
#define VELMORA_JSON_CODING_DECLARED(Record)                                                                 \
    template <> struct JSONCoding<Record> {                                                                  \
        static void decode(const JSONValue &value, Record &out, JSONDecodingContext &context);               \
        static void read(JSONCodingDetail::DirectReader &reader, Record &out, JSONDecodingContext &context); \
        static JSONValue encode(const Record &value, JSONEncodingContext &context);                          \
    }
#define VELMORA_JSON_CODING_DEFINED(Record)                                                                  \
    void JSONCoding<Record>::decode(const JSONValue &value, Record &out, JSONDecodingContext &context)       \
    {                                                                                                        \
        JSONRecordCoding<Record>::decode(value, out, context);                                               \
    }                                                                                                        \
    void JSONCoding<Record>::read(JSONCodingDetail::DirectReader &reader, Record &out,                       \
                                  JSONDecodingContext &context)                                              \
    {                                                                                                        \
        JSONRecordCoding<Record>::read(reader, out, context);                                                \
    }                                                                                                        \
    JSONValue JSONCoding<Record>::encode(const Record &value, JSONEncodingContext &context)                  \
    {                                                                                                        \
        return JSONRecordCoding<Record>::encode(value, context);                                             \
    }

template <class T>
concept JSONRawValueEnum = std::is_enum_v<T> && requires(T value)
{
    jsonRawValues(value);
};

// An enumeration whose decoding lower-cases the received text before it looks the text up declares
//     constexpr bool jsonRawValuesLowercased(MaterialExtension) { return true; }
// beside its raw values; an unknown text still fails, naming the text as it was received.
template <class T>
concept JSONLowercasedRawValueEnum = JSONRawValueEnum<T> && requires(T value)
{
    {
        jsonRawValuesLowercased(value)
        } -> std::convertible_to<bool>;
};

// The raw value of a case (empty when the value is no declared case).
template <JSONRawValueEnum Enum> QString jsonRawValue(Enum value)
{
    for (const auto &entry : jsonRawValues(value))
        if (entry.value == value)
            return QString::fromUtf8(entry.rawValue);
    return {};
}

// The case with the given raw value, if any.
template <JSONRawValueEnum Enum> std::optional<Enum> jsonEnumValue(QStringView rawValue)
{
    for (const auto &entry : jsonRawValues(Enum{}))
        if (QAnyStringView::equal(rawValue, QUtf8StringView(entry.rawValue)))
            return entry.value;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Contexts for JSONCoding specialisations

namespace JSONCodingDetail {
// One step of the current coding path; keys are views of the records' static key texts.
struct PathStep {
    QLatin1StringView key;
    qsizetype index = -1;
};
using Path = QVarLengthArray<PathStep, 16>;
QList<CodingKey> codingPath(const Path &path);
} // namespace JSONCodingDetail

// The state of one decode: the key strategy and the coding path. Failures raised here end the decode;
// JSONDecoder turns them into a DecodingError result.
class JSONDecodingContext {
public:
    explicit JSONDecodingContext(KeyDecodingStrategy strategy) : m_strategy(strategy) {}

    KeyDecodingStrategy keyDecodingStrategy() const { return m_strategy; }

    // Decodes a nested value of type T at the current path.
    template <class T> T decode(const JSONValue &value);

    // A value of the wrong kind: valueNotFound for a null, typeMismatch otherwise.
    [[noreturn]] void failExpected(const char *type, const JSONValue &found) const;
    // Not an object (keyed) or not an array: as failExpected with the container's type and texts.
    [[noreturn]] void failExpectedContainer(bool keyed, const JSONValue &found) const;
    [[noreturn]] void failKeyNotFound(QLatin1StringView key) const;
    [[noreturn]] void failDataCorrupted(const QString &debugDescription) const;

    // Marks a step of the path while a nested value is decoded.
    class Step {
    public:
        Step(JSONDecodingContext &context, QLatin1StringView key) : m_path(context.m_path)
        {
            m_path.append({key, -1});
        }
        Step(JSONDecodingContext &context, qsizetype index) : m_path(context.m_path)
        {
            m_path.append({{}, index});
        }
        ~Step() { m_path.removeLast(); }
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        JSONCodingDetail::Path &m_path;
    };

    QList<CodingKey> codingPath() const { return JSONCodingDetail::codingPath(m_path); }

private:
    KeyDecodingStrategy m_strategy;
    JSONCodingDetail::Path m_path;
};

// Reads the keys of one JSON object the way records do (key strategy, null as absent), for
// JSONCoding specialisations that cannot be written as a field list.
class KeyedDecodingContainer {
public:
    // Fails unless the value is an object.
    KeyedDecodingContainer(const JSONValue &value, JSONDecodingContext &context);

    const QJsonObject &object() const { return m_object; }
    // Whether a key converts to `key` (its value may be null).
    bool contains(QLatin1StringView key) const { return find(key).has_value(); }
    // A required value: missing key -> keyNotFound, null -> valueNotFound.
    template <class T> T decode(QLatin1StringView key) const;
    // Absent for a missing key or a null.
    template <class T> std::optional<T> decodeIfPresent(QLatin1StringView key) const;
    // The value when the key is present and not null; otherwise the default, evaluated only then
    // (a function returning the default is called). A value of the wrong type still fails.
    template <class T, class Default> T decode(QLatin1StringView key, Default &&defaultValue) const;

private:
    std::optional<JSONValue> find(QLatin1StringView key) const;

    QJsonObject m_object;
    JSONDecodingContext &m_context;
};

// The state of one encode: the key strategy and the coding path.
class JSONEncodingContext {
public:
    explicit JSONEncodingContext(KeyEncodingStrategy strategy) : m_strategy(strategy) {}

    KeyEncodingStrategy keyEncodingStrategy() const { return m_strategy; }
    // A record key as it is written under the key strategy.
    QString key(QLatin1StringView key) const;

    template <class T> JSONValue encode(const T &value);

    [[noreturn]] void failInvalidValue(const QString &value, const QString &debugDescription) const;

    class Step {
    public:
        Step(JSONEncodingContext &context, QLatin1StringView key) : m_path(context.m_path)
        {
            m_path.append({key, -1});
        }
        Step(JSONEncodingContext &context, qsizetype index) : m_path(context.m_path)
        {
            m_path.append({{}, index});
        }
        ~Step() { m_path.removeLast(); }
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        JSONCodingDetail::Path &m_path;
    };

private:
    KeyEncodingStrategy m_strategy;
    JSONCodingDetail::Path m_path;
};

// ---------------------------------------------------------------------------------------------
// Decoder and encoder

// The JSON decoder: key strategy; decodes bytes or an already parsed value. Never throws.
class JSONDecoder {
public:
    KeyDecodingStrategy keyDecodingStrategy = KeyDecodingStrategy::useDefaultKeys;

    // Reads the bytes (a bare scalar at the top is accepted) and decodes them; bytes that are not JSON
    // fail with dataCorrupted "The given data was not valid JSON.". An object or array is read
    // straight into the records where it can, with the same answer.
    template <class T> Result<T, AnyError> decode(const QByteArray &data) const;
    // Decodes a value parsed before, so a reply is parsed once however often it is decoded.
    template <class T> Result<T, AnyError> decode(const JSONValue &value) const;
};
using AnyDecoder = JSONDecoder;

class JSONEncoder;

// Any value the coding layer can encode, type-erased.
class Encodable {
public:
    using Encode = std::function<Result<JSONValue, AnyError>(KeyEncodingStrategy)>;

    Encodable() = default;
    explicit Encodable(Encode encode) : m_encode(std::move(encode)) {}
    // Keeps a copy of the value, encoded when asked.
    template <class T> static Encodable of(const T &value);

    bool isNull() const { return !m_encode; }
    Result<JSONValue, AnyError> toJSON(KeyEncodingStrategy strategy) const;

private:
    Encode m_encode;
};

// The JSON encoder: key strategy and writing options.
class JSONEncoder {
public:
    KeyEncodingStrategy keyEncodingStrategy = KeyEncodingStrategy::useDefaultKeys;
    int outputFormatting = 0; // JSONSerialization::WritingOption bits

    // A bare scalar is written as a JSON fragment ("12", "\"text\"").
    Result<QByteArray, AnyError> encode(const Encodable &value) const;
    template <class T> Result<QByteArray, AnyError> encode(const T &value) const
    {
        return encode(Encodable::of(value));
    }
};
using AnyEncoder = JSONEncoder;

// The encodable value as a JSONValue: written by the encoder and read back without fragments, so a
// value that encodes to a bare scalar fails.
Result<JSONValue, AnyError> jsonObject(const Encodable &value, const AnyEncoder &encoder);
// The encoder's bytes, as they are.
Result<QByteArray, AnyError> encoded(const Encodable &value, const AnyEncoder &encoder);

#include "kit/JSONCodingDetail.h"
