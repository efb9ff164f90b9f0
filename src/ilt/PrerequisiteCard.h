#pragma once

#include "course/CourseDetail.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// What a prerequisite card shows of one prerequisite course: "prerequisiteName", "isMandatory", the kind
// badge ("badgeText", "badgeColour", "badgeBackground": named colours) and the status ("hasStatus",
// "statusTitle", "statusAsset", "statusColour"). The card always shows its fixed illustration, never
// the prerequisite's own picture.
namespace PrerequisiteCard {

struct Badge {
    QString textKey;
    QString colour;
    QString background;
};
Badge badge(bool isMandatory);

// Chosen by the exact texts "Yet to start", "In Progress" and "Completed" (letter case counts): the
// server's own words; nothing for any other text or none.
struct Status {
    QString titleKey;
    QString asset;
    QString colour;
};
std::optional<Status> status(const std::optional<QString> &status);

QVariantMap fields(const Prerequisite &prerequisite);

} // namespace PrerequisiteCard
