#pragma once

// The shared JSON coding layer: every server record is decoded and encoded through it.
//
// A record declares its fields once:
//
//     struct LanguageData {
//         qint64 id = 0;
//         QString name;
//         std::optional<QString> code;
//         static constexpr auto jsonFields()
//         {
//             return std::tuple{JSONField("id", &LanguageData::id), JSONField("name", &LanguageData::name),
//                               JSONField("code", &LanguageData::code)};
//         }
//     };
//
// Decoding: a std::optional field is absent when its key is missing or null; any other field is
// required (missing key: keyNotFound; null: valueNotFound); a value of the wrong JSON type fails the
// whole decode with its coding path. Keys the record does not name are ignored. With
// convertFromSnakeCase every reply key is converted before it is matched, exactly and case-sensitively,
// against the field keys. Encoding: keys as written or through convertToSnakeCase; absent optionals
// are left out.

#include "kit/AnyError.h"
#include "kit/Result.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The dynamic value that query values and parameters are made of.
using JSONValue = QJsonValue;

// The text form of a value as query items and form parts carry it: text unchanged, a number as its
// shortest decimal text, a boolean as "1" or "0", null, arrays and objects as a description text.
QString jsonTextForm(const JSONValue &value);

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
    explicit JSONError(QString detail) : m_detail(std::move(detail)) {}
    QString detail() const { return m_detail; }
    QString localizedDescription() const override;
    QString description() const override;

private:
    QString m_detail;
};

class JSONEncoder;

// Any value the coding layer can encode, type-erased.
class Encodable {
public:
    using Encode = std::function<Result<JSONValue, AnyError>(KeyEncodingStrategy)>;

    Encodable() = default;
    explicit Encodable(Encode encode) : m_encode(std::move(encode)) {}
    template <class T> static Encodable of(const T &value);

    bool isNull() const { return !m_encode; }
    Result<JSONValue, AnyError> toJSON(KeyEncodingStrategy strategy) const { return m_encode(strategy); }

private:
    Encode m_encode;
};

// The JSON encoder: key strategy and writing options.
class JSONEncoder {
public:
    KeyEncodingStrategy keyEncodingStrategy = KeyEncodingStrategy::useDefaultKeys;
    int outputFormatting = 0; // JSONSerialization::WritingOption bits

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
