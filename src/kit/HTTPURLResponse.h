#pragma once

#include "kit/HTTPHeaders.h"

#include <QUrl>

#include <optional>

// The HTTP part of a reply: where it came from, its status and header fields.
struct HTTPURLResponse {
    QUrl url;
    int statusCode = 0;
    HTTPHeaders headers;

    // The media type of the reply without parameters, lower-cased ("application/json"); absent when
    // the reply names none.
    std::optional<QString> mimeType() const;
};
