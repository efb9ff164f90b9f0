#pragma once

#include "kit/JSONCoding.h"
#include "profile/ProfileKinds.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

// A badge or certificate earned in a course, as the course detail carries it, in the order the
// course's achievements tab lists them. For a certificate `id` is the identifier LinkedIn sharing
// sends, `imageUrl` the picture that is opened and shared and `downloadUrl` its document.
struct Achievement {
    qint64 id = 0;
    AchievementType achievementType = AchievementType::badge;
    std::optional<QString> typeName;
    // "yyyy-MM-dd".
    QString createdAt;
    TypeLabel typeLabel = TypeLabel::course;
    std::optional<QString> badgeName;
    std::optional<QString> imageUrl;
    std::optional<QString> downloadUrl;
    std::optional<QString> code;

    // The earned day as "dd MMM yyyy" in the app's language: the same calendar day in every time zone;
    // empty when `createdAt` is no "yyyy-MM-dd" day.
    QString onDate() const;

    bool operator==(const Achievement &) const = default;

    static constexpr auto jsonFields()
    {
        using A = Achievement;
        return std::tuple{JSONField("id", &A::id),
                          JSONField("achievementType", &A::achievementType),
                          JSONField("typeName", &A::typeName),
                          JSONField("createdAt", &A::createdAt),
                          JSONField("typeLabel", &A::typeLabel),
                          JSONField("badgeName", &A::badgeName),
                          JSONField("imageUrl", &A::imageUrl),
                          JSONField("downloadUrl", &A::downloadUrl),
                          JSONField("code", &A::code)};
    }
};

size_t qHash(const Achievement &achievement, size_t seed = 0) noexcept;
