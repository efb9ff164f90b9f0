#include "ilt/PrerequisiteCard.h"

QVariantMap PrerequisiteCard::fields(const Prerequisite &prerequisite)
{
    return {{QStringLiteral("prerequisiteName"), prerequisite.prerequisiteName},
            {QStringLiteral("prerequisiteImage"), prerequisite.prerequisiteImage},
            {QStringLiteral("isMandatory"), prerequisite.isMandatory}};
}
