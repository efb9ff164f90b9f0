#include "player/PlayerPages.h"

#include "shell/ScreenRegistry.h"

#include <QUrl>

void PlayerPages::registerSessionPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::session, QUrl(QStringLiteral("qrc:/Velmora/SessionPage.qml")),
                          {QStringLiteral("secondary")});
}

QStringList PlayerPages::playerArguments()
{
    return {QStringLiteral("primaryDetail"),      QStringLiteral("coursDetail"),
            QStringLiteral("primaryIndex"),       QStringLiteral("secondaryIndex"),
            QStringLiteral("isDetailActive"),     QStringLiteral("isUnitCompleted"),
            QStringLiteral("latestUnitIndex"),    QStringLiteral("showOverlay"),
            QStringLiteral("isActiveFromFeed"),   QStringLiteral("showCompletionScreen"),
            QStringLiteral("showFeedBackScreen"), QStringLiteral("showScrubbingAlert"),
            QStringLiteral("feedBackViewModel"),  QStringLiteral("leastOpenPrimaryIndex"),
            QStringLiteral("leastOpenPrimaryId"), QStringLiteral("leastOpenSecondaryIndex")};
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
