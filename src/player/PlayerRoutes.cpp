#include "player/PlayerRoutes.h"

#include "course/Primary.h"

ScreenOpen PlayerRoutes::openSession(const Secondary &secondary)
{
    return {ScreenKind::session, {{SessionName::secondary, QVariant::fromValue(secondary)}}};
}

ScreenOpen PlayerRoutes::openContainer(const PlayerStart &start)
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
    if (start.isFromILT)
        arguments.insert(Name::isFromILT, true);
    if (start.feedBackViewModel)
        arguments.insert(Name::feedBackViewModel, QVariant::fromValue(start.feedBackViewModel.data()));
    return {ScreenKind::container, arguments};
}
