#include "player/PlayerPages.h"

#include "course/CourseDetail.h"
#include "course/Primary.h"

#include <QUrl>

ScreenArguments PlayerPages::sessionPageArguments()
{
    return {ScreenArgument::of<Secondary>(QStringLiteral("secondary"))};
}

void PlayerPages::registerSessionPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::session, QUrl(QStringLiteral("qrc:/Velmora/SessionPage.qml")),
                          sessionPageArguments());
}

ScreenArguments PlayerPages::playerArguments()
{
    using Need = ScreenArgument::Need;
    const auto flag = [](const char *name) {
        return ScreenArgument::of<bool>(QString::fromLatin1(name), Need::optional);
    };
    const auto index = [](const char *name) {
        return ScreenArgument::of<int>(QString::fromLatin1(name), Need::optional);
    };
    return {ScreenArgument::of<PrimaryDetail>(QStringLiteral("primaryDetail"), Need::optional),
            ScreenArgument::of<CourseDetail>(QStringLiteral("coursDetail"), Need::optional),
            index("primaryIndex"), index("secondaryIndex"), flag("isDetailActive"), flag("isUnitCompleted"),
            index("latestUnitIndex"), flag("showOverlay"), flag("isActiveFromFeed"),
            flag("showCompletionScreen"), flag("showFeedBackScreen"), flag("showScrubbingAlert"),
            ScreenArgument::of<QObject *>(QStringLiteral("feedBackViewModel"), Need::optional),
            // The course's drip-lock values: a number, or undefined while none is known.
            ScreenArgument::anyValue(QStringLiteral("leastOpenPrimaryIndex")),
            ScreenArgument::anyValue(QStringLiteral("leastOpenPrimaryId")),
            ScreenArgument::anyValue(QStringLiteral("leastOpenSecondaryIndex"))};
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
