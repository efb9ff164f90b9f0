#include "event/EventScreenRules.h"

#include "base/LocalizationManager.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "event/EventViewmodel.h"
#include "filter/FilterKeys.h"
#include "home/FeedTexts.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QPointer>
#include <QUrl>

#include <memory>

namespace {

namespace Name {
constexpr QLatin1String eventId("eventId");
constexpr QLatin1String copyLinkHost("copyLinkHost");
constexpr QLatin1String eventVM("eventVM");
constexpr QLatin1String feedEvent("feedEvent");
constexpr QLatin1String mainViewModel("mainViewModel");
constexpr QLatin1String hostState("hostState");
} // namespace Name

SettingsStore &storeOf(SettingsStore *store)
{
    return store ? *store : SettingsStore::standard();
}

void storeTrue(const QString &key, SettingsStore *store)
{
    ZvUserDefault<bool>(false, key, store).setWrappedValue(true);
}

QVariantMap optionValues(qint64 id, bool hideAssignAsTodo)
{
    return {{QStringLiteral("snipID"), id},       {QStringLiteral("type"), QStringLiteral("event")},
            {QStringLiteral("hideReport"), true}, {QStringLiteral("hideAssignAsTodo"), hideAssignAsTodo},
            {QStringLiteral("isEvent"), true},    {QStringLiteral("isCourse"), false},
            {QStringLiteral("isSnippet"), false}};
}

} // namespace

EventPreviewButton EventPreviewRules::buttonFor(bool isRegisterd,
                                                const std::optional<EventPreviewData> &event)
{
    using Action = EventPreviewButton::Action;
    using Case = RegistrationStatus::Case;
    const std::optional<RegistrationStatus> status =
        event && event->can ? event->can->register_ : std::optional<RegistrationStatus>();
    const bool closed = status && status->isRegistrationClosed();
    if (isRegisterd) {
        // A past event lies on the grey band.
        const QString background =
            event && !event->timeStatus.value_or(true) ? QStringLiteral("neutrals200") : QString();
        if (closed)
            return {true,
                    QStringLiteral("unregister"),
                    QStringLiteral("neutrals200"),
                    QStringLiteral("neutrals500"),
                    background,
                    Action::showClosed};
        return {true,
                QStringLiteral("unregister"),
                QStringLiteral("primary"),
                QStringLiteral("neutralsBase1"),
                background,
                Action::unregistration};
    }
    if (!status)
        return {false,
                QStringLiteral("registerNow"),
                QStringLiteral("primary"),
                QStringLiteral("neutralsBase0"),
                QString(),
                Action::registration};
    switch (status->kind()) {
    case Case::available:
        return {false,     QStringLiteral("registerNow"), QStringLiteral("primary"), QStringLiteral("base0"),
                QString(), Action::registration};
    case Case::registrationClosed:
        return {false,
                QStringLiteral("registerNow"),
                QStringLiteral("primary200"),
                QStringLiteral("neutralsBase0"),
                QString(),
                Action::showClosed};
    case Case::eventUnavailable:
    case Case::registeredUser:
    case Case::unknown:
        break;
    }
    return {
        false,     QStringLiteral("registerNow"), QStringLiteral("primary"), QStringLiteral("neutralsBase0"),
        QString(), Action::showUnavailable};
}

QString EventPreviewRules::confirmationKey(bool isRegisterd)
{
    return isRegisterd ? QStringLiteral("eventRegisterd") : QStringLiteral("eventUnregisterd");
}

EventPreviewRules::Page EventPreviewRules::pageFor(ViewStateCase::Case state, int statusCode)
{
    switch (state) {
    case ViewStateCase::loading:
        return Page::loading;
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return Page::body;
    case ViewStateCase::noData:
        return Page::empty;
    case ViewStateCase::failure:
        return Page::failure;
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    if (statusCode == 404 || statusCode == 400 || statusCode == 422)
        return Page::deleted;
    return Page::failure;
}

QStringList EventMainRules::otherListKeys()
{
    return {FilterKeys::selectedLPlevel(),           FilterKeys::selectedLPTags(),
            FilterKeys::selectedLPCategory(),        FilterKeys::selectedBooklevel(),
            FilterKeys::selectedBookTags(),          FilterKeys::selectedBookCategory(),
            FilterKeys::selectedCourselevel(),       FilterKeys::selectedCourseTags(),
            FilterKeys::selectedCourseCategory(),    FilterKeys::selectedILTCourseCategory(),
            FilterKeys::selectedILTCourseTags(),     FilterKeys::selectedILTCourselevel(),
            FilterKeys::selectedSnippetFilterUser(), FilterKeys::selectedSnippetTags()};
}

void EventMainRules::appear(EventViewmodel &events, SettingsStore *store)
{
    const bool applied =
        ZvUserDefault<bool>(false, FilterKeys::isBrowseEventFilterApplied(), store).wrappedValue();
    events.setIsfilter(applied);
    events.setFromMainView(applied);
    events.fetchEvents();
    SettingsStore &settings = storeOf(store);
    for (const QString &key : otherListKeys())
        settings.remove(key);
}

void EventMainRules::reTapped(EventViewmodel &events)
{
    events.setIsfilter(false);
    events.refreshEvent([] {});
}

EventMainRules::More EventMainRules::moreFor(int index, int count, ViewStateCase::Case state, bool isfilter)
{
    if (count <= 0 || index != count - 1 || state == ViewStateCase::loading)
        return More::none;
    return isfilter ? More::filtered : More::plain;
}

bool EventBack::goBack(AppState &state, SettingsStore *store)
{
    storeTrue(StoredKeys::disableCourseListReload(), store);
    if (!state.fromCopyLink() && state.fromPush() != QStringLiteral("course_assigned"))
        return false;
    state.setCourse(std::nullopt);
    state.setFromPush(std::nullopt);
    state.setFromCopyLink(false);
    if (!RootRebuilder::hasShared()) {
        Console::print(lcEvent, QStringLiteral("no root to rebuild; the event only closes"));
        return false;
    }
    storeTrue(StoredKeys::disableSplash(), store);
    RootRebuilder::shared().setContentViewAsRoot();
    return true;
}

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

ScreenOpen EventPages::openPreview(qint64 eventId)
{
    return {ScreenKind::eventPreview, {{Name::eventId, eventId}, {Name::copyLinkHost, QString()}}};
}

ScreenOpen EventPages::openMain(EventViewmodel *events, QObject *hostState, QObject *mainViewModel)
{
    return {ScreenKind::eventMain,
            {{Name::eventVM, QVariant::fromValue(events)},
             {Name::hostState, QVariant::fromValue(hostState)},
             {Name::mainViewModel, QVariant::fromValue(mainViewModel)}}};
}

ScreenOpen EventPages::openFeedCard(const FeedData &item)
{
    return {ScreenKind::event, {{Name::feedEvent, QVariant::fromValue(item)}}};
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

std::optional<ScreenOpen> EventPages::feedOpen(const FeedData &item)
{
    const qint64 id = item.data ? item.data->eventId.value_or(0) : 0;
    if (id <= 0)
        return std::nullopt;
    return openPreview(id);
}

namespace {

FeedData feedFrom(const QVariant &value)
{
    return value.canConvert<FeedData>() ? value.value<FeedData>() : FeedData();
}

} // namespace

QString EventScreens::mainPage(int viewState)
{
    switch (ViewStateCase::Case(viewState)) {
    case ViewStateCase::loading:
        return QStringLiteral("loading");
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return QStringLiteral("list");
    case ViewStateCase::noData:
        return QStringLiteral("empty");
    case ViewStateCase::failure:
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    return QStringLiteral("error");
}

QString EventScreens::mainPageOf(EventViewmodel *events)
{
    // A later page that failed keeps the cards, with the page's retry below the last.
    if (events && events->pageFailed())
        return mainPage(ViewStateCase::success);
    return events ? mainPage(events->viewStateCase()) : mainPage(ViewStateCase::loading);
}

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
    return EventPages::openPreview(qint64(eventId)).arguments;
}

QVariantMap EventScreens::eventsPage(EventViewmodel *events, QObject *hostState, QObject *mainViewModel)
{
    return EventPages::openMain(events, hostState, mainViewModel).arguments;
}

QVariantMap EventScreens::feedCard(const QVariant &item)
{
    // Anything but a feed item is handed as it is, and the registry refuses the open.
    if (item.metaType() != QMetaType::fromType<FeedData>())
        return {{Name::feedEvent, item}};
    return EventPages::openFeedCard(item.value<FeedData>()).arguments;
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
    return FeedTexts::eventDateUpdated(data) + QStringLiteral(", ") + FeedTexts::eventStartTimeUpdated(data) +
           QStringLiteral(" - ") + FeedTexts::eventEndTimeUpdated(data);
}

QUrl EventScreens::feedImage(const QVariant &item)
{
    const FeedData feed = feedFrom(item);
    if (!feed.data || !feed.data->imageUrl)
        return QUrl();
    const QUrl url(*feed.data->imageUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) ? url
                                                                                                  : QUrl();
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
    return EventPages::feedOpen(feedFrom(item)).has_value();
}

QVariantMap EventScreens::feedArguments(const QVariant &item)
{
    const std::optional<ScreenOpen> open = EventPages::feedOpen(feedFrom(item));
    return open ? open->arguments : QVariantMap();
}
