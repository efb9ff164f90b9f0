#include "achievements/AchievementRecords.h"

#include "course/RecordTexts.h"

namespace {

QString certificateDay(const std::optional<QString> &text)
{
    return RecordTexts::calendarDay(text.value_or(QString()));
}

} // namespace

QString Badge::onDate() const
{
    return RecordTexts::calendarDay(createdAt);
}

const Badge &Badge::sample()
{
    static const Badge badge{1,
                             QStringLiteral("badge name"),
                             QStringLiteral("sample image"),
                             2,
                             true,
                             10,
                             QStringLiteral("2020-07-02"),
                             std::nullopt,
                             QString()};
    return badge;
}

QString Certificate::onDate() const
{
    return certificateDay(earnedOn);
}

QString Certificate::lastEarnedDate() const
{
    return certificateDay(lastEarnedOn);
}

const Certificate &Certificate::sample()
{
    static const Certificate certificate{
        1,         1,         QStringLiteral("type"),       QStringLiteral("Type name"),
        QString(), QString(), QStringLiteral("2021-07-19"), QStringLiteral("2021-07-19")};
    return certificate;
}

const AllAchievements &AllAchievements::sample()
{
    static const AllAchievements achievements{QList<Badge>(9, Badge::sample()), Certificate::sample()};
    return achievements;
}

size_t qHash(const Badge &badge, size_t seed) noexcept
{
    const size_t image = badge.imageUrl ? qHashMulti(1, badge.imageUrl->url) : 0;
    return qHashMulti(seed, badge.id, badge.name, badge.image, badge.order, badge.available, badge.count,
                      badge.createdAt, image, qHashOptional(badge.code));
}

size_t qHash(const Certificate &c, size_t seed) noexcept
{
    return qHashMulti(seed, qHashOptional(c.id), qHashOptional(c.count), qHashOptional(c.type),
                      qHashOptional(c.typeName), qHashOptional(c.certificateUrl), qHashOptional(c.imageUrl),
                      qHashOptional(c.earnedOn), qHashOptional(c.lastEarnedOn));
}

size_t qHash(const AllAchievements &achievements, size_t seed) noexcept
{
    size_t hash = seed;
    for (const Badge &badge : achievements.badges)
        hash = qHashMulti(hash, badge);
    return qHashMulti(hash, qHashOptional(achievements.certificates));
}

const Item &Item::sample()
{
    static const Item item{1,
                           QStringLiteral("Sample Item"),
                           QStringLiteral("2020-07-02"),
                           std::nullopt,
                           5,
                           AchievementType::badge,
                           QString()};
    return item;
}

QString Item::certificatesTitle(const std::optional<Certificate> &summary)
{
    const bool several = summary && summary->count && *summary->count >= 2;
    return several ? qtTrId("certificates") : qtTrId("certificate");
}

Item Item::fromCertificates(const Certificate &summary)
{
    return Item{0,
                certificatesTitle(summary),
                summary.lastEarnedDate(),
                std::nullopt,
                summary.count.value_or(0),
                AchievementType::certificate,
                QStringLiteral("Certificate")};
}

Item Item::fromBadge(const Badge &badge)
{
    return Item{badge.id,       badge.name,
                badge.onDate(), badge.imageUrl ? std::optional<QUrl>(badge.imageUrl->url) : std::nullopt,
                badge.count,    AchievementType::badge,
                badge.code};
}

QList<Item> Item::tilesOf(const AllAchievements &achievements)
{
    QList<Item> tiles;
    tiles.reserve(achievements.badges.size() + 1);
    if (achievements.certificates)
        tiles.append(fromCertificates(*achievements.certificates));
    for (const Badge &badge : achievements.badges)
        tiles.append(fromBadge(badge));
    return tiles;
}
