#include "event/EventPages.h"

#include "base/LocalizationManager.h"
#include "event/EventRoutes.h"
#include "event/EventScreenRules.h"
#include "event/EventViewmodel.h"
#include "home/FeedTexts.h"

#include <QPointer>
#include <QUrl>

#include <memory>

using namespace EventRoutes;

QString EventPages::whenLine(const QString &day, const QString &start, const QString &end)
{
    QString times = start;
    if (!start.isEmpty() && !end.isEmpty())
        times += QStringLiteral(" - ");
    times += end;
    if (day.isEmpty() || times.isEmpty())
        return day + times;
    return day + QStringLiteral(", ") + times;
}

namespace {

QVariantMap optionValues(qint64 id, bool hideAssignAsTodo)
{
    return {{QStringLiteral("snipID"), id},       {QStringLiteral("type"), QStringLiteral("event")},
            {QStringLiteral("hideReport"), true}, {QStringLiteral("hideAssignAsTodo"), hideAssignAsTodo},
            {QStringLiteral("isEvent"), true},    {QStringLiteral("isCourse"), false},
            {QStringLiteral("isSnippet"), false}};
}

} // namespace

ScreenArguments EventPages::previewArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<qint64>(Name::eventId),
            ScreenArgument::of<QString>(Name::copyLinkHost, Need::optional)};
}

void EventPages::registerEventScreens(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::eventPreview, QUrl(QStringLiteral("qrc:/Velmora/EventPreview.qml")),
                          previewArguments(), QUrl(QStringLiteral("qrc:/Velmora/ErrorDeletedEvent.qml")));
    using Need = ScreenArgument::Need;
    // The page and the card take the app-wide list, main view model and option state from the host's
    // environment; the card its feed item from the feed.
    registry.registerKind(ScreenKind::eventMain, QUrl(QStringLiteral("qrc:/Velmora/EventMainView.qml")),
                          {ScreenArgument::of<EventViewmodel *>(Name::eventVM),
                           ScreenArgument::of<QObject *>(Name::mainViewModel, Need::optional),
                           ScreenArgument::of<QObject *>(Name::hostState, Need::optional)});
    registry.registerKind(ScreenKind::event, QUrl(QStringLiteral("qrc:/Velmora/EventView.qml")),
                          {ScreenArgument::of<FeedData>(Name::feedEvent),
                           ScreenArgument::of<QObject *>(Name::mainViewModel, Need::optional),
                           ScreenArgument::of<QObject *>(Name::hostState, Need::optional)});
}

QVariantMap EventPages::cardOptionValues(const std::optional<EventData> &event)
{
    const bool offered = event && event->can && event->can->assignAsTodo.value_or(false);
    return optionValues(event ? event->id : 0, !offered);
}

QVariantMap EventPages::feedOptionValues(const FeedData &item)
{
    return optionValues(item.data ? item.data->eventId.value_or(0) : 0, false);
}

QString EventPages::feedHeadingKey(const FeedData &item)
{
    if (item.isSubscribed.value_or(false))
        return QStringLiteral("newEventSubscription");
    if (item.type == HomeFeedCatagory::update_event_publish)
        return QStringLiteral("modifiedEvent");
    if (item.type == HomeFeedCatagory::new_event_publish)
        return QStringLiteral("newEvent");
    return QString();
}

namespace {

FeedData feedFrom(const QVariant &value)
{
    return value.canConvert<FeedData>() ? value.value<FeedData>() : FeedData();
}

} // namespace

void EventScreens::mainAppeared(EventViewmodel *events)
{
    if (events)
        EventMainRules::appear(*events);
}

void EventScreens::mainReTapped(EventViewmodel *events)
{
    if (events)
        EventMainRules::reTapped(*events);
}

void EventScreens::cardAppeared(EventViewmodel *events, int index)
{
    if (!events)
        return;
    switch (EventMainRules::moreFor(index, int(events->eventData().size()), events->viewStateCase(),
                                    events->isfilter())) {
    case EventMainRules::More::none:
        return;
    case EventMainRules::More::plain:
        events->fetchMoreEvents();
        return;
    case EventMainRules::More::filtered:
        events->fetchMoreFilterEvents();
        return;
    }
}

void EventScreens::refresh(EventViewmodel *events)
{
    if (!events)
        return;
    // Told once: the completion stays with the list for its later pages.
    auto pending = std::make_shared<bool>(true);
    QPointer<EventScreens> self(this);
    QPointer<EventViewmodel> list(events);
    events->refreshEvent([pending, self, list] {
        if (!*pending || !self)
            return;
        *pending = false;
        emit self->refreshEnded(list.data());
    });
}

QVariantMap EventScreens::cardOptions(const QVariant &event)
{
    return EventPages::cardOptionValues(
        event.canConvert<EventData>() ? std::optional(event.value<EventData>()) : std::nullopt);
}

QVariantMap EventScreens::previewArguments(double eventId)
{
    return EventRoutes::openPreview(qint64(eventId)).arguments;
}

QVariantMap EventScreens::eventsPage(EventViewmodel *events, QObject *hostState, QObject *mainViewModel)
{
    return EventRoutes::openMain(events, hostState, mainViewModel).arguments;
}

QVariantMap EventScreens::feedCard(const QVariant &item)
{
    // Anything but a feed item is handed as it is, and the registry refuses the open.
    if (item.metaType() != QMetaType::fromType<FeedData>())
        return {{Name::feedEvent, item}};
    return EventRoutes::openFeedCard(item.value<FeedData>()).arguments;
}

QString EventScreens::feedHeading(const QVariant &item)
{
    const QString key = EventPages::feedHeadingKey(feedFrom(item));
    return key.isEmpty() ? QString() : localized(key);
}

bool EventScreens::feedSubscribed(const QVariant &item)
{
    return feedFrom(item).isSubscribed.value_or(false);
}

QString EventScreens::feedDate(const QVariant &item)
{
    return FeedTexts::feedDateUpdated(feedFrom(item));
}

QString EventScreens::feedName(const QVariant &item)
{
    const FeedData feed = feedFrom(item);
    return feed.data ? feed.data->name.value_or(QString()) : QString();
}

QString EventScreens::feedWhen(const QVariant &item)
{
    const FeedData feed = feedFrom(item);
    const DataClass data = feed.data ? *feed.data : DataClass();
    return EventPages::whenLine(FeedTexts::eventDateUpdated(data), FeedTexts::eventStartTimeUpdated(data),
                                FeedTexts::eventEndTimeUpdated(data));
}

QUrl EventScreens::feedImage(const QVariant &item)
{
    return FeedTexts::picture(feedFrom(item));
}

bool EventScreens::feedImageEmpty(const QVariant &item)
{
    const FeedData feed = feedFrom(item);
    return feed.data && feed.data->imageUrl && feed.data->imageUrl->isEmpty();
}

QVariantMap EventScreens::feedOptions(const QVariant &item)
{
    return EventPages::feedOptionValues(feedFrom(item));
}

bool EventScreens::feedOpens(const QVariant &item)
{
    return EventRoutes::feedOpen(feedFrom(item)).has_value();
}

QVariantMap EventScreens::feedArguments(const QVariant &item)
{
    const std::optional<ScreenOpen> open = EventRoutes::feedOpen(feedFrom(item));
    return open ? open->arguments : QVariantMap();
}
