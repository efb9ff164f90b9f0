#include "ilt/SessionCard.h"

QVariantMap SessionCard::fields(const SecondarySession &session)
{
    return {{QStringLiteral("name"), session.name},
            {QStringLiteral("schedule"), session.schedule()},
            {QStringLiteral("place"), session.address()}};
}
