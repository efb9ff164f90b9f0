#include "base/TourRegistry.h"
#include "kit/JSONCoding.h"
#include "player/PlayerPages.h"

namespace {

// The item as the JSON object the page also takes.
QVariantMap sessionItem(bool online)
{
    const Result<JSONValue, AnyError> encoded =
        jsonObject(Encodable::of(PlayerPages::sampleSessionItem(online)), JSONEncoder());
    return encoded.isSuccess() ? encoded.value().toObject().toVariantMap() : QVariantMap();
}

// The names in the sample session (PlayerPages::sampleSessionItem) that the page shows as they come.
QString sessionDescription()
{
    return QStringLiteral("Bring your questions from the first unit; we work through them together.");
}

TourStep::Prepare withProperties(QVariantMap properties)
{
    return [properties](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = properties;
        ready(QString());
    };
}

} // namespace

// The course player's own pages: the drip-lock page, the scrubbing explanation and the session page.
void addPlayerPageTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("player-drip-lock.png"), QStringLiteral("DrippingLockView"),
                  QStringLiteral("A course item that dripping still locks, with the way to the open item"),
                  QStringLiteral("screens"), withProperties({})});
    registry.add({QStringLiteral("player-scrubbing-banner.png"), QStringLiteral("ScrubbingAlertPreview"),
                  QStringLiteral("The banner that explains why a video cannot be skipped ahead"),
                  QStringLiteral("screens"), withProperties({})});
    registry.add({QStringLiteral("player-session-online.png"), QStringLiteral("SessionPage"),
                  QStringLiteral("The session page of an online session"), QStringLiteral("screens"),
                  withProperties({{QStringLiteral("secondary"), sessionItem(true)}})},
                 {QStringLiteral("Live onboarding webinar"), sessionDescription(),
                  QStringLiteral("Amara Lindqvist"), QStringLiteral("Tomas Oyelaran")});
    registry.add({QStringLiteral("player-session-classroom.png"), QStringLiteral("SessionPage"),
                  QStringLiteral("The session page of a classroom session: venue and address"),
                  QStringLiteral("screens"),
                  withProperties({{QStringLiteral("secondary"), sessionItem(false)}})},
                 {QStringLiteral("Hands-on workshop"), QStringLiteral("Harbour Room"),
                  QStringLiteral("<p>4 Quay Street<br>Level 2, Room 12</p>"), sessionDescription(),
                  QStringLiteral("Amara Lindqvist"), QStringLiteral("Tomas Oyelaran")});
}
