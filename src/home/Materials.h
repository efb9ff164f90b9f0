#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// One media item of a feed or snippet post. The address and the kind are read so far; the feed adds
// the rest of the post's media fields here.
struct Materials {
    // The picture's address as the server wrote it (it may be missing or no URL at all).
    std::optional<QString> materialUrl;
    // The media kind as text ("image", "video", ...). The picture strip shows every item as a picture
    // page whatever its kind; the cards tell pictures from videos by it.
    std::optional<QString> materialType;

    bool operator==(const Materials &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("materialUrl", &Materials::materialUrl),
                          JSONField("materialType", &Materials::materialType)};
    }
};
