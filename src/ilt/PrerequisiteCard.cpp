#include "ilt/PrerequisiteCard.h"

#include "base/LocalizationManager.h"

PrerequisiteCard::Badge PrerequisiteCard::badge(bool isMandatory)
{
    if (isMandatory)
        return {QStringLiteral(QT_TRID_NOOP("mandatory")), QStringLiteral("priorityHigh"),
                QStringLiteral("priorityHigh100")};
    return {QStringLiteral(QT_TRID_NOOP("Optional")), QStringLiteral("optionalFontColor"),
            QStringLiteral("optionalColor")};
}

std::optional<PrerequisiteCard::Status> PrerequisiteCard::status(const std::optional<QString> &status)
{
    if (!status)
        return std::nullopt;
    if (*status == QLatin1String("Yet to start"))
        return Status{QStringLiteral(QT_TRID_NOOP("yetToStart")), QStringLiteral("yetToStartNew"),
                      QStringLiteral("priorityHigh")};
    if (*status == QLatin1String("In Progress"))
        return Status{QStringLiteral(QT_TRID_NOOP("ongoing")), QStringLiteral("inProgressNew"),
                      QStringLiteral("priorityMedium")};
    if (*status == QLatin1String("Completed"))
        return Status{QStringLiteral(QT_TRID_NOOP("completed")), QStringLiteral("completedNew"),
                      QStringLiteral("priorityLow")};
    return std::nullopt;
}

QVariantMap PrerequisiteCard::fields(const Prerequisite &prerequisite)
{
    const Badge kind = badge(prerequisite.isMandatory);
    const std::optional<Status> progress = status(prerequisite.status);
    return {{QStringLiteral("prerequisiteName"), prerequisite.prerequisiteName},
            {QStringLiteral("isMandatory"), prerequisite.isMandatory},
            {QStringLiteral("badgeText"), localized(kind.textKey)},
            {QStringLiteral("badgeColour"), kind.colour},
            {QStringLiteral("badgeBackground"), kind.background},
            {QStringLiteral("hasStatus"), progress.has_value()},
            {QStringLiteral("statusTitle"), progress ? localized(progress->titleKey) : QString()},
            {QStringLiteral("statusAsset"), progress ? progress->asset : QString()},
            {QStringLiteral("statusColour"), progress ? progress->colour : QString()}};
}
