#include "player/PlayerPages.h"

#include "course/Primary.h"

#include <QUrl>

namespace {
QString sessionSecondaryName()
{
    return QStringLiteral("secondary");
}
} // namespace

ScreenArguments PlayerPages::sessionPageArguments()
{
    return {ScreenArgument::of<Secondary>(sessionSecondaryName())};
}

ScreenOpen PlayerPages::openSession(const Secondary &secondary)
{
    return {ScreenKind::session, {{sessionSecondaryName(), QVariant::fromValue(secondary)}}};
}

QVariantMap PlayerScreens::session(const QVariant &secondary)
{
    return {{sessionSecondaryName(), secondary}};
}

void PlayerPages::registerSessionPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::session, QUrl(QStringLiteral("qrc:/Velmora/SessionPage.qml")),
                          sessionPageArguments());
}

// The `container` kind's argument names, written once for its declaration and its opener.
namespace {
struct ContainerName {
    static constexpr char primaryDetail[] = "primaryDetail";
    static constexpr char courseDetail[] = "coursDetail";
    static constexpr char primaryIndex[] = "primaryIndex";
    static constexpr char secondaryIndex[] = "secondaryIndex";
    static constexpr char isDetailActive[] = "isDetailActive";
    static constexpr char isUnitCompleted[] = "isUnitCompleted";
    static constexpr char latestUnitIndex[] = "latestUnitIndex";
    static constexpr char showOverlay[] = "showOverlay";
    static constexpr char isActiveFromFeed[] = "isActiveFromFeed";
    static constexpr char showCompletionScreen[] = "showCompletionScreen";
    static constexpr char showFeedBackScreen[] = "showFeedBackScreen";
    static constexpr char showScrubbingAlert[] = "showScrubbingAlert";
    static constexpr char feedBackViewModel[] = "feedBackViewModel";
    static constexpr char leastOpenPrimaryIndex[] = "leastOpenPrimaryIndex";
    static constexpr char leastOpenPrimaryId[] = "leastOpenPrimaryId";
    static constexpr char leastOpenSecondaryIndex[] = "leastOpenSecondaryIndex";
};

QString containerArgumentName(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

ScreenArguments PlayerPages::playerArguments()
{
    using Need = ScreenArgument::Need;
    using Name = ContainerName;
    const auto flag = [](const char *name) {
        return ScreenArgument::of<bool>(containerArgumentName(name), Need::optional);
    };
    const auto index = [](const char *name) {
        return ScreenArgument::of<int>(containerArgumentName(name), Need::optional);
    };
    return {ScreenArgument::of<PrimaryDetail>(containerArgumentName(Name::primaryDetail), Need::optional),
            ScreenArgument::of<CourseDetail>(containerArgumentName(Name::courseDetail), Need::optional),
            index(Name::primaryIndex), index(Name::secondaryIndex), flag(Name::isDetailActive),
            flag(Name::isUnitCompleted), index(Name::latestUnitIndex), flag(Name::showOverlay),
            flag(Name::isActiveFromFeed), flag(Name::showCompletionScreen), flag(Name::showFeedBackScreen),
            flag(Name::showScrubbingAlert),
            ScreenArgument::of<QObject *>(containerArgumentName(Name::feedBackViewModel), Need::optional),
            // The course's drip-lock values: a number, or undefined while none is known.
            ScreenArgument::anyValue(containerArgumentName(Name::leastOpenPrimaryIndex)),
            ScreenArgument::anyValue(containerArgumentName(Name::leastOpenPrimaryId)),
            ScreenArgument::anyValue(containerArgumentName(Name::leastOpenSecondaryIndex))};
}

ScreenOpen PlayerPages::openContainer(const PlayerStart &start)
{
    using Name = ContainerName;
    QVariantMap arguments{{containerArgumentName(Name::secondaryIndex), start.secondaryIndex},
                          {containerArgumentName(Name::primaryIndex), start.primaryIndex},
                          {containerArgumentName(Name::isDetailActive), start.isDetailActive},
                          {containerArgumentName(Name::isUnitCompleted), start.isUnitCompleted},
                          {containerArgumentName(Name::latestUnitIndex), start.latestUnitIndex},
                          {containerArgumentName(Name::showOverlay), start.showOverlay},
                          {containerArgumentName(Name::isActiveFromFeed), start.isActiveFromFeed},
                          {containerArgumentName(Name::showCompletionScreen), start.showCompletionScreen},
                          {containerArgumentName(Name::showFeedBackScreen), start.showFeedBackScreen},
                          {containerArgumentName(Name::showScrubbingAlert), start.showScrubbingAlert}};
    if (start.primaryDetail)
        arguments.insert(containerArgumentName(Name::primaryDetail),
                         QVariant::fromValue(*start.primaryDetail));
    else if (start.namesUnknownPrimaryDetail)
        arguments.insert(containerArgumentName(Name::primaryDetail), QVariant());
    if (start.courseDetail)
        arguments.insert(containerArgumentName(Name::courseDetail), QVariant::fromValue(*start.courseDetail));
    if (start.leastOpen) {
        arguments.insert(containerArgumentName(Name::leastOpenPrimaryIndex), start.leastOpen->primaryIndex);
        arguments.insert(containerArgumentName(Name::leastOpenPrimaryId), start.leastOpen->primaryId);
        arguments.insert(containerArgumentName(Name::leastOpenSecondaryIndex),
                         start.leastOpen->secondaryIndex);
    }
    if (start.feedBackViewModel)
        arguments.insert(containerArgumentName(Name::feedBackViewModel),
                         QVariant::fromValue(start.feedBackViewModel.data()));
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
