#include "profile/Achievement.h"

#include "course/RecordTexts.h"

QString Achievement::onDate() const
{
    return RecordTexts::calendarDay(createdAt);
}

size_t qHash(const Achievement &achievement, size_t seed) noexcept
{
    // An absent text hashes apart from an empty one.
    const auto text = [](const std::optional<QString> &value) {
        return value ? qHashMulti(1, *value) : size_t(0);
    };
    return qHashMulti(seed, achievement.id, int(achievement.achievementType), text(achievement.typeName),
                      achievement.createdAt, int(achievement.typeLabel), text(achievement.badgeName),
                      text(achievement.imageUrl), text(achievement.downloadUrl), text(achievement.code));
}
