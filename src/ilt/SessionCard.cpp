#include "ilt/SessionCard.h"

#include "base/LocalizationManager.h"
#include "course/RecordTexts.h"

namespace {

// The server marks an online session with the word "Online", exactly.
bool isOnline(const SecondarySession &session)
{
    return session.location.location == QLatin1String("Online");
}

} // namespace

QString SessionCard::place(const SecondarySession &session)
{
    // The learner reads the online mark in their language.
    if (isOnline(session))
        return localized(QStringLiteral("online")).toHtmlEscaped();
    return session.address();
}

QString SessionCard::venueName(const SecondarySession &session)
{
    return isOnline(session) ? localized(QStringLiteral("online")) : session.location.location;
}

QVariantMap SessionCard::fields(const SecondarySession &session)
{
    const RecordTexts::SessionTimes times =
        RecordTexts::sessionTimes(session.date, session.startTime, session.endTime);
    return {{QStringLiteral("name"), session.name},
            {QStringLiteral("day"), times.day},
            {QStringLiteral("time"), times.from + QStringLiteral(" -") + times.to},
            {QStringLiteral("venueName"), venueName(session)},
            {QStringLiteral("venueFragment"), place(session)},
            {QStringLiteral("schedule"), session.schedule()},
            {QStringLiteral("place"), place(session)}};
}
