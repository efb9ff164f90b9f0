#include "event/EventRoutes.h"

ScreenOpen EventRoutes::openPreview(qint64 eventId, const QString &copyLinkHost)
{
    return {ScreenKind::eventPreview, {{Name::eventId, eventId}, {Name::copyLinkHost, copyLinkHost}}};
}

ScreenOpen EventRoutes::openMain(QObject *events, QObject *hostState, QObject *mainViewModel)
{
    return {ScreenKind::eventMain,
            {{Name::eventVM, QVariant::fromValue(events)},
             {Name::hostState, QVariant::fromValue(hostState)},
             {Name::mainViewModel, QVariant::fromValue(mainViewModel)}}};
}

ScreenOpen EventRoutes::openFeedCard(const FeedData &item)
{
    return {ScreenKind::event, {{Name::feedEvent, QVariant::fromValue(item)}}};
}

std::optional<ScreenOpen> EventRoutes::feedOpen(const FeedData &item)
{
    const qint64 id = item.data ? item.data->eventId.value_or(0) : 0;
    if (id <= 0)
        return std::nullopt;
    return openPreview(id);
}
