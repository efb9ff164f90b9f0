#include "player/PlayerPages.h"

#include "course/Primary.h"

#include <QUrl>

namespace {
namespace SessionName {
constexpr QLatin1String secondary("secondary");
} // namespace SessionName
} // namespace

ScreenArguments PlayerPages::sessionPageArguments()
{
    return {ScreenArgument::of<Secondary>(SessionName::secondary)};
}

ScreenOpen PlayerPages::openSession(const Secondary &secondary)
{
    return {ScreenKind::session, {{SessionName::secondary, QVariant::fromValue(secondary)}}};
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

// The `container` kind's argument names, written once for its declaration and its opener.
namespace {
namespace ContainerName {
constexpr QLatin1String primaryDetail("primaryDetail");
constexpr QLatin1String courseDetail("coursDetail");
constexpr QLatin1String primaryIndex("primaryIndex");
constexpr QLatin1String secondaryIndex("secondaryIndex");
constexpr QLatin1String isDetailActive("isDetailActive");
constexpr QLatin1String isUnitCompleted("isUnitCompleted");
constexpr QLatin1String latestUnitIndex("latestUnitIndex");
constexpr QLatin1String showOverlay("showOverlay");
constexpr QLatin1String isActiveFromFeed("isActiveFromFeed");
constexpr QLatin1String showCompletionScreen("showCompletionScreen");
constexpr QLatin1String showFeedBackScreen("showFeedBackScreen");
constexpr QLatin1String showScrubbingAlert("showScrubbingAlert");
constexpr QLatin1String feedBackViewModel("feedBackViewModel");
constexpr QLatin1String leastOpenPrimaryIndex("leastOpenPrimaryIndex");
constexpr QLatin1String leastOpenPrimaryId("leastOpenPrimaryId");
constexpr QLatin1String leastOpenSecondaryIndex("leastOpenSecondaryIndex");
} // namespace ContainerName

} // namespace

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
            ScreenArgument::of<QObject *>(Name::feedBackViewModel, Need::optional),
            // The course's drip-lock values: a number, or undefined while none is known.
            ScreenArgument::anyValue(Name::leastOpenPrimaryIndex),
            ScreenArgument::anyValue(Name::leastOpenPrimaryId),
            ScreenArgument::anyValue(Name::leastOpenSecondaryIndex)};
}

ScreenOpen PlayerPages::openContainer(const PlayerStart &start)
{
    namespace Name = ContainerName;
    QVariantMap arguments{{Name::secondaryIndex, start.secondaryIndex},
                          {Name::primaryIndex, start.primaryIndex},
                          {Name::isDetailActive, start.isDetailActive},
                          {Name::isUnitCompleted, start.isUnitCompleted},
                          {Name::latestUnitIndex, start.latestUnitIndex},
                          {Name::showOverlay, start.showOverlay},
                          {Name::isActiveFromFeed, start.isActiveFromFeed},
                          {Name::showCompletionScreen, start.showCompletionScreen},
                          {Name::showFeedBackScreen, start.showFeedBackScreen},
                          {Name::showScrubbingAlert, start.showScrubbingAlert}};
    if (start.primaryDetail)
        arguments.insert(Name::primaryDetail, QVariant::fromValue(*start.primaryDetail));
    else if (start.namesUnknownPrimaryDetail)
        arguments.insert(Name::primaryDetail, QVariant());
    if (start.courseDetail)
        arguments.insert(Name::courseDetail, QVariant::fromValue(*start.courseDetail));
    if (start.leastOpen) {
        arguments.insert(Name::leastOpenPrimaryIndex, start.leastOpen->primaryIndex);
        arguments.insert(Name::leastOpenPrimaryId, start.leastOpen->primaryId);
        arguments.insert(Name::leastOpenSecondaryIndex, start.leastOpen->secondaryIndex);
    }
    if (start.feedBackViewModel)
        arguments.insert(Name::feedBackViewModel, QVariant::fromValue(start.feedBackViewModel.data()));
    return {ScreenKind::container, arguments};
}

QVariantMap PlayerScreens::container(const QVariant &start, QObject *feedBackViewModel)
{
    if (start.metaType() != QMetaType::fromType<PlayerPages::PlayerStart>()) {
        qCWarning(lcScreenArguments).noquote()
            << "refused to open screen container : start:" << (start.isValid() ? start.typeName() : "nothing")
            << ", not PlayerStart";
        return {};
    }
    PlayerPages::PlayerStart typed = start.value<PlayerPages::PlayerStart>();
    typed.feedBackViewModel = feedBackViewModel;
    return PlayerPages::openContainer(typed).arguments;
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
