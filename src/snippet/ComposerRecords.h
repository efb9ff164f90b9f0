#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// The reply to a posted snippet: the new snippet's id, which every answer must carry.
struct AddSnippetResponse {
    qint64 id = 0;

    bool operator==(const AddSnippetResponse &) const = default;

    static constexpr auto jsonFields() { return std::tuple{JSONField("id", &AddSnippetResponse::id)}; }
};

// What the server knows of a video link: its title, when it has one.
struct VideoData {
    std::optional<QString> title;

    bool operator==(const VideoData &) const = default;

    static constexpr auto jsonFields() { return std::tuple{JSONField("title", &VideoData::title)}; }
};

// The video link summary as a whole reply.
struct VideoDetail {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<VideoData> result;

    bool operator==(const VideoDetail &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &VideoDetail::success),
                          JSONField("message", &VideoDetail::message),
                          JSONField("result", &VideoDetail::result)};
    }
};
