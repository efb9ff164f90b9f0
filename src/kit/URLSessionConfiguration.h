#pragma once

#include "kit/HTTPHeaders.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Settings of the HTTP client shared by all its requests: header fields added to every request that
// does not carry them itself. The map may hold values that are not text; only a map made entirely of
// text reads back as header fields.
struct URLSessionConfiguration {
    QMap<QString, QVariant> httpAdditionalHeaders;

    HTTPHeaders headers() const
    {
        QMap<QString, QString> text;
        for (auto it = httpAdditionalHeaders.cbegin(); it != httpAdditionalHeaders.cend(); ++it) {
            if (it.value().typeId() != QMetaType::QString)
                return {};
            text.insert(it.key(), it.value().toString());
        }
        return HTTPHeaders::fromDictionary(text);
    }
    void setHeaders(const HTTPHeaders &headers)
    {
        httpAdditionalHeaders.clear();
        const QMap<QString, QString> dictionary = headers.dictionary();
        for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
            httpAdditionalHeaders.insert(it.key(), it.value());
    }
};
