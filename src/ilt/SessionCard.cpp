#include "ilt/SessionCard.h"

#include "base/LocalizationManager.h"

QString SessionCard::place(const SecondarySession &session)
{
    // The server marks an online session with the word "Online"; the learner reads it in their
    // language.
    if (session.location.location == QLatin1String("Online"))
        return localized(QStringLiteral("online")).toHtmlEscaped();
    return session.address();
}

QVariantMap SessionCard::fields(const SecondarySession &session)
{
    return {{QStringLiteral("name"), session.name},
            {QStringLiteral("schedule"), session.schedule()},
            {QStringLiteral("place"), place(session)}};
}
