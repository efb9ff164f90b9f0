#pragma once

#include "course/Material.h"
#include "kit/FreshUuid.h"
#include "kit/JSONCoding.h"

#include <QString>
#include <QUuid>

#include <optional>

// One media item of a feed or snippet post.
struct Materials {
    // Made fresh for every item decoded or built, never read from the server: it tells the items of a
    // list apart, so two decodes of one post give different ids. Equality leaves it out.
    QUuid id = freshUuid();
    // Position among the post's media.
    std::optional<qint64> order;
    // The picture's address as the server wrote it (it may be missing or no URL at all).
    std::optional<QString> materialUrl;
    std::optional<QString> materialUrlThumb;
    // The media kind as text ("image", "video", ...). The picture strip shows every item as a picture
    // page whatever its kind; the cards tell pictures from videos by it.
    std::optional<QString> materialType;
    // The file's details.
    std::optional<MaterialDetails> materialDetails;

    // Built field by field, every field but `id` in order (which is made fresh).
    static Materials make(std::optional<qint64> order, std::optional<MaterialDetails> materialDetails,
                          std::optional<QString> materialUrl, std::optional<QString> materialUrlThumb,
                          std::optional<QString> materialType)
    {
        Materials built;
        built.order = order;
        built.materialDetails = std::move(materialDetails);
        built.materialUrl = std::move(materialUrl);
        built.materialUrlThumb = std::move(materialUrlThumb);
        built.materialType = std::move(materialType);
        return built;
    }

    friend bool operator==(const Materials &a, const Materials &b)
    {
        return a.order == b.order && a.materialDetails == b.materialDetails &&
               a.materialUrl == b.materialUrl && a.materialUrlThumb == b.materialUrlThumb &&
               a.materialType == b.materialType;
    }

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("order", &Materials::order),
                          JSONField("materialDetails", &Materials::materialDetails),
                          JSONField("materialUrl", &Materials::materialUrl),
                          JSONField("materialUrlThumb", &Materials::materialUrlThumb),
                          JSONField("materialType", &Materials::materialType)};
    }
};
VELMORA_JSON_CODING_DECLARED(Materials);
