#pragma once

// A reply decoded the other way: the bytes parsed first and the value walked, as the coding layer read
// every reply before it read bytes directly; bytes that are not JSON fail as the layer fails them.
// And a record's text with sorted keys, for comparing what the two roads made.

#include "kit/JSONCoding.h"

template <class T> Result<T, AnyError> decodedByWalking(const JSONDecoder &decoder, const QByteArray &json)
{
    const Result<JSONValue, AnyError> parsed = JSONSerialization::jsonObject(json);
    if (parsed.isFailure())
        return Result<T, AnyError>::failure(DecodingError::dataCorrupted(
            {{}, QStringLiteral("The given data was not valid JSON."), parsed.error()}));
    return decoder.decode<T>(parsed.value());
}

template <class T> QByteArray sortedKeysText(const T &record)
{
    JSONEncoder encoder;
    encoder.outputFormatting = JSONSerialization::sortedKeys;
    return encoder.encode(record).value();
}
