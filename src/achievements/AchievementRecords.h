#pragma once

#include "kit/JSONCoding.h"
#include "profile/ProfileKinds.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The hash of an optional value: an absent value hashes apart from a present empty one.
template <class T> size_t qHashOptional(const std::optional<T> &value, size_t seed = 0)
{
    return value ? qHashMulti(seed, 1, *value) : seed;
}

// A web address that must be one: a text that forms no URL (the empty text included) fails the
// record that carries it, where an ordinary optional address would only be absent.
struct StrictURL {
    QUrl url;

    bool operator==(const StrictURL &) const = default;
};

template <> struct JSONCoding<StrictURL> {
    static void decode(const JSONValue &value, StrictURL &out, JSONDecodingContext &context)
    {
        JSONCoding<QUrl>::decode(value, out.url, context);
    }
    static JSONValue encode(const StrictURL &value, JSONEncodingContext &context)
    {
        return JSONCoding<QUrl>::encode(value.url, context);
    }
};

// One badge kind with the number of times the learner earned it.
struct Badge {
    qint64 id = 0;
    QString name;
    // Carried; no screen shows it.
    QString image;
    // Carried; the all-achievements screen keeps the server's order instead.
    qint64 order = 0;
    bool available = false;
    qint64 count = 0;
    // "yyyy-MM-dd".
    QString createdAt;
    std::optional<StrictURL> imageUrl;
    // Empty text stays present and empty.
    std::optional<QString> code;

    // `createdAt` as "dd MMM yyyy", the same calendar day in every time zone; empty when unreadable.
    QString onDate() const;

    bool operator==(const Badge &) const = default;

    // The placeholder of the records' samples; never shown as the learner's.
    static const Badge &sample();

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Badge::id),
                          JSONField("name", &Badge::name),
                          JSONField("image", &Badge::image),
                          JSONField("order", &Badge::order),
                          JSONField("available", &Badge::available),
                          JSONField("count", &Badge::count),
                          JSONField("createdAt", &Badge::createdAt),
                          JSONField("imageUrl", &Badge::imageUrl),
                          JSONField("code", &Badge::code)};
    }
};

// One earned certificate, one record of a badge, or the learner's certificate summary: every field
// may be absent.
struct Certificate {
    std::optional<qint64> id;
    std::optional<qint64> count;
    std::optional<QString> type;
    // The name shown for the certificate.
    std::optional<QString> typeName;
    // The certificate's document.
    std::optional<QString> certificateUrl;
    // The certificate's picture (text, not a checked address).
    std::optional<QString> imageUrl;
    // "yyyy-MM-dd".
    std::optional<QString> earnedOn;
    std::optional<QString> lastEarnedOn;

    // `earnedOn` and `lastEarnedOn` as "dd MMM yyyy" calendar days; empty when absent or unreadable.
    QString onDate() const;
    QString lastEarnedDate() const;

    bool operator==(const Certificate &) const = default;

    static const Certificate &sample();

    static constexpr auto jsonFields()
    {
        using C = Certificate;
        return std::tuple{JSONField("id", &C::id),
                          JSONField("count", &C::count),
                          JSONField("type", &C::type),
                          JSONField("typeName", &C::typeName),
                          JSONField("certificateUrl", &C::certificateUrl),
                          JSONField("imageUrl", &C::imageUrl),
                          JSONField("earnedOn", &C::earnedOn),
                          JSONField("lastEarnedOn", &C::lastEarnedOn)};
    }
};

// The reply of the achievements call: every badge kind, in the server's order, and the learner's
// certificate summary (one object), when there is one.
struct AllAchievements {
    QList<Badge> badges;
    std::optional<Certificate> certificates;

    bool operator==(const AllAchievements &) const = default;

    static const AllAchievements &sample();

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("badges", &AllAchievements::badges),
                          JSONField("certificates", &AllAchievements::certificates)};
    }
};

size_t qHash(const Badge &badge, size_t seed = 0) noexcept;
size_t qHash(const Certificate &certificate, size_t seed = 0) noexcept;
size_t qHash(const AllAchievements &achievements, size_t seed = 0) noexcept;

// One tile of the all-achievements screen, built on the device from a badge or from the certificate
// summary. C++ only: as a QML type it would shadow Qt Quick's Item.
struct Item {
    // The badge's id; 0 for the certificate summary.
    qint64 id = 0;
    QString name;
    // Already formatted for display.
    QString onDate;
    std::optional<QUrl> imageUrl;
    qint64 count = 0;
    AchievementType achievementType = AchievementType::badge;
    std::optional<QString> code;

    static const Item &sample();

    // The certificate summary's tile: "certificates" when the summary counts two or more, else
    // "certificate" (both localised).
    static Item fromCertificates(const Certificate &summary);
    static Item fromBadge(const Badge &badge);
    // The tiles of a reply: the certificate summary first (when there is one), then the badges in
    // the server's order.
    static QList<Item> tilesOf(const AllAchievements &achievements);
    // The title of the certificate list and of the summary tile for a summary (absent: none).
    static QString certificatesTitle(const std::optional<Certificate> &summary);

    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("id", &Item::id),         JSONField("name", &Item::name),
            JSONField("onDate", &Item::onDate), JSONField("imageUrl", &Item::imageUrl),
            JSONField("count", &Item::count),   JSONField("achievementType", &Item::achievementType),
            JSONField("code", &Item::code)};
    }
};
