#include "player/PlayerPages.h"

#include "course/Primary.h"
#include "player/PlayerRoutes.h"

#include <QUrl>

using namespace PlayerRoutes;

ScreenArguments PlayerPages::sessionPageArguments()
{
    return {ScreenArgument::of<Secondary>(SessionName::secondary)};
}

QVariantMap PlayerScreens::session(const QVariant &secondary)
{
    return {{SessionName::secondary, secondary}};
}

void PlayerPages::registerSessionPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::session, QUrl(QStringLiteral("qrc:/Velmora/SessionPage.qml")),
                          sessionPageArguments());
}

ScreenArguments PlayerPages::playerArguments()
{
    using Need = ScreenArgument::Need;
    namespace Name = ContainerName;
    const auto flag = [](QLatin1String name) { return ScreenArgument::of<bool>(name, Need::optional); };
    const auto index = [](QLatin1String name) { return ScreenArgument::of<int>(name, Need::optional); };
    return {ScreenArgument::of<PrimaryDetail>(Name::primaryDetail, Need::optional),
            ScreenArgument::of<CourseDetail>(Name::courseDetail, Need::optional), index(Name::primaryIndex),
            index(Name::secondaryIndex), flag(Name::isDetailActive), flag(Name::isUnitCompleted),
            index(Name::latestUnitIndex), flag(Name::showOverlay), flag(Name::isActiveFromFeed),
            flag(Name::showCompletionScreen), flag(Name::showFeedBackScreen), flag(Name::showScrubbingAlert),
            ScreenArgument::of<QObject *>(Name::feedBackViewModel, Need::optional), flag(Name::isFromILT),
            // The course's drip-lock values: a number, or undefined while none is known.
            ScreenArgument::anyValue(Name::leastOpenPrimaryIndex),
            ScreenArgument::anyValue(Name::leastOpenPrimaryId),
            ScreenArgument::anyValue(Name::leastOpenSecondaryIndex)};
}

QVariantMap PlayerScreens::container(const QVariant &start, QObject *feedBackViewModel)
{
    if (start.metaType() != QMetaType::fromType<PlayerRoutes::PlayerStart>()) {
        qCWarning(lcScreenArguments).noquote()
            << "refused to open screen container : start:" << (start.isValid() ? start.typeName() : "nothing")
            << ", not PlayerStart";
        return {};
    }
    PlayerRoutes::PlayerStart typed = start.value<PlayerRoutes::PlayerStart>();
    typed.feedBackViewModel = feedBackViewModel;
    return PlayerRoutes::openContainer(typed).arguments;
}

void PlayerPages::registerPlayer(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::container, QUrl(QStringLiteral("qrc:/Velmora/PlayerScreen.qml")),
                          playerArguments());
}

Secondary PlayerPages::sampleSessionItem(bool online)
{
    const Location location =
        online ? Location{1, QStringLiteral("Online"), std::nullopt, 1, QStringLiteral("active")}
               : Location{2, QStringLiteral("Harbour Room"),
                          QStringLiteral("<p>4 Quay Street<br>Level 2, Room 12</p>"), 2,
                          QStringLiteral("active")};
    const QList<Instructor> instructors = {
        Instructor{1, QStringLiteral("Amara Lindqvist"), std::nullopt, std::nullopt},
        Instructor{2, QStringLiteral("Tomas Oyelaran"), std::nullopt, std::nullopt}};
    Secondary item;
    item.structureSecondaryId = online ? 9101 : 9102;
    item.order = 1;
    item.type = SecondaryType::section;
    item.section = SecondarySession::make(
        online ? QStringLiteral("Live onboarding webinar") : QStringLiteral("Hands-on workshop"),
        QStringLiteral("2026-03-14"), QStringLiteral("09:30"), QStringLiteral("11:00"), location, instructors,
        false, true, std::nullopt,
        QStringLiteral("Bring your questions from the first unit; we work through them together."));
    return item;
}
