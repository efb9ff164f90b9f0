#pragma once

// Small JSON fixtures of server replies and one-field changes of them, for the record tables.

#include "kit/JSONCoding.h"

#include <QFile>
#include <QJsonDocument>
#include <QStringList>
#include <QtTest>

namespace RecordFixture {

// The reply decoder's settings: snake-case members turned into field names.
inline JSONDecoder replyDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return file.readAll();
}

// A change written in a table row: the value as JSON text, or "<absent>" to drop the key.
inline const QByteArray absent = QByteArrayLiteral("<absent>");

namespace internal {
inline QJsonValue parsed(const QByteArray &value)
{
    return QJsonDocument::fromJson("[" + value + "]").array().at(0);
}

inline QJsonValue changed(const QJsonValue &at, QStringList path, const QByteArray &value)
{
    const QString step = path.takeFirst();
    bool isIndex = false;
    const int index = step.toInt(&isIndex);
    if (isIndex) {
        QJsonArray array = at.toArray();
        if (path.isEmpty()) {
            if (value == absent)
                array.removeAt(index);
            else
                array[index] = parsed(value);
        } else {
            array[index] = changed(array.at(index), path, value);
        }
        return array;
    }
    QJsonObject object = at.toObject();
    if (path.isEmpty()) {
        if (value == absent)
            object.remove(step);
        else
            object.insert(step, parsed(value));
        return object;
    }
    object.insert(step, changed(object.value(step), path, value));
    return object;
}
} // namespace internal

// `json` with the member at `path` ("data/0/image_url": keys and array indexes joined by '/') set to
// `value` (JSON text) or removed ("<absent>"). An empty path leaves the document as it is.
inline QByteArray withChange(const QByteArray &json, const QString &path, const QByteArray &value)
{
    if (path.isEmpty())
        return json;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonValue root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    const QJsonValue result = internal::changed(root, path.split(u'/'), value);
    return result.isArray() ? QJsonDocument(result.toArray()).toJson()
                            : QJsonDocument(result.toObject()).toJson();
}

// Decodes on both roads of the layer (bytes read directly, and the parsed value walked) and checks
// that they agree on success.
template <class T> Result<T, AnyError> decodeBothWays(const QByteArray &json)
{
    const JSONDecoder decoder = replyDecoder();
    const Result<T, AnyError> direct = decoder.decode<T>(json);
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const JSONValue parsed = document.isArray() ? JSONValue(document.array()) : JSONValue(document.object());
    const Result<T, AnyError> walked = decoder.decode<T>(parsed);
    if (direct.isSuccess() != walked.isSuccess())
        qWarning("the direct read and the parsed walk disagree");
    return direct.isSuccess() == walked.isSuccess()
               ? direct
               : Result<T, AnyError>::failure(
                     DecodingError::dataCorrupted({{}, QStringLiteral("roads disagree"), {}}));
}

} // namespace RecordFixture
