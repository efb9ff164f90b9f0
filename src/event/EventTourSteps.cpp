#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "app/StandardTour.h"
#include "auth/AuthViewModel.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "event/EventPreviewScreenModel.h"
#include "event/EventRecords.h"
#include "event/EventTexts.h"
#include "event/EventViewmodel.h"
#include "home/HomeFeedRecords.h"
#include "kit/JSONCoding.h"

namespace {

FeedData feedItem(const char *json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<FeedData, AnyError> result = decoder.decode<FeedData>(QByteArray(json));
    return result.isSuccess() ? result.value() : FeedData();
}

EventData row(qint64 id, const char *name, bool registered)
{
    EventData event;
    event.id = id;
    event.name = QString::fromUtf8(name);
    event.date = QStringLiteral("2026-03-05");
    event.startTime = QStringLiteral("14:30");
    event.endTime = QStringLiteral("16:00");
    event.isRegistered = registered;
    return event;
}

EventResult listPage(int count)
{
    static const char *const names[] = {"Harbour safety walk", "Customer care town hall",
                                        "Forklift safety briefing", "Quarterly all-hands"};
    EventResult page;
    for (int i = 0; i < count; ++i)
        page.data.append(row(601 + i, names[i % 4], i % 2 == 0));
    page.currentPage = 1;
    page.lastPage = 1;
    page.total = count;
    return page;
}

enum class ListState { loading, list, empty, error, pageFailed };

TourStep::Prepare eventsPage(ListState state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *events = new EventViewmodel(scene.owner());
        events->setPageSource([state](bool, int page, EventViewmodel::PageReply reply) {
            switch (state) {
            case ListState::loading:
                return;
            case ListState::list:
                reply(Result<EventResult, ServiceError>::success(listPage(4)), 200);
                return;
            case ListState::empty:
                reply(Result<EventResult, ServiceError>::success(listPage(0)), 200);
                return;
            case ListState::error:
                reply(Result<EventResult, ServiceError>::failure(
                          ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
                return;
            case ListState::pageFailed:
                // Four of eight events, then the next page fails.
                if (page == 1) {
                    EventResult first = listPage(4);
                    first.lastPage = 2;
                    first.total = 8;
                    reply(Result<EventResult, ServiceError>::success(first), 200);
                } else {
                    reply(Result<EventResult, ServiceError>::failure(
                              ServiceError::noInternetConnection(AnyError(), QString())),
                          std::nullopt);
                }
                return;
            }
        });
        scene.properties = {{QStringLiteral("eventVM"), QVariant::fromValue(events)}};
        ready(QString());
    };
}

TourStep::Prepare card(EventData event)
{
    return [event](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = {{QStringLiteral("event"), QVariant::fromValue(event)},
                            {QStringLiteral("eventId"), double(event.id)},
                            {QStringLiteral("name"), event.name.value_or(QString())},
                            {QStringLiteral("isRegistered"), event.isRegistered},
                            // Written as the events list writes its rows, in the tour's language.
                            {QStringLiteral("eventDate"), EventTexts::eventDate(event)},
                            {QStringLiteral("eventStartTime"), EventTexts::eventStartTimeUpdated(event)},
                            {QStringLiteral("eventEndTime"), EventTexts::eventEndTimeUpdated(event)}};
        ready(QString());
    };
}

TourStep::Prepare preview(qint64 id)
{
    return [id](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = {{QStringLiteral("eventId"), double(id)}};
        ready(QString());
    };
}

// The preview of a filled event, without asking the server: `register` is the "can.register" value,
// `toast` the flag raised ("closed", "unavailable", "registered", "unregistered", "refusal").
TourStep::Prepare filledPreview(const char *registerValue, bool registered, const char *toast = "",
                                bool past = false)
{
    const QByteArray value(registerValue);
    const QString raised = QString::fromLatin1(toast);
    return [value, registered, raised, past](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *screen = new EventPreviewScreenModel(scene.owner());
        JSONDecoder decoder;
        const QByteArray json =
            R"({"id": 501, "name": "Harbour safety walk", "type": "offline", "date": "2026-03-05",
                "startTime": "14:30", "endTime": "16:00", "isMandatory": true, "tags": ["safety", "harbour",
                "customer care"], "timeStatus": )" +
            QByteArray(past ? "false" : "true") + R"(, "can": {"register": )" + value + "}}";
        const Result<EventPreviewData, AnyError> event = decoder.decode<EventPreviewData>(json);
        if (!event.isSuccess()) {
            ready(QStringLiteral("the tour's event does not decode"));
            return;
        }
        screen->setEventIdValue(501);
        screen->preview()->handleResult(event.value());
        screen->preview()->setIsRegisterd(registered);
        if (raised == QLatin1String("closed"))
            screen->preview()->setIsRegistrationClosed(true);
        else if (raised == QLatin1String("unavailable"))
            screen->preview()->setIsEventUnAvailableAlert(true);
        else if (raised == QLatin1String("registered") || raised == QLatin1String("unregistered"))
            screen->preview()->setShowAlert(true);
        else if (raised == QLatin1String("refusal"))
            screen->preview()->setActionFailureMessage(
                QStringLiteral("Registration for this event is closed."));
        scene.properties = {{QStringLiteral("screen"), QVariant::fromValue(screen)},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

// The host landing on an event link of another platform: the learner's own web site is stored, the
// link names another. The stored site comes back with the scene's end.
TourStep::Prepare foreignLink()
{
    return [](TourScene &scene, std::function<void(const QString &)> ready) {
        const QString key = StoredKeys::baseUrl();
        const QVariant before = SettingsStore::standard().value(key);
        SettingsStore::standard().setValue(key, QStringLiteral("https://learn.fjordline.example"));
        QObject::connect(scene.owner(), &QObject::destroyed, [key, before] {
            if (before.isValid())
                SettingsStore::standard().setValue(key, before);
            else
                SettingsStore::standard().remove(key);
        });
        auto *main = new MainViewModel(scene.owner());
        auto *auth = new AuthViewModel(scene.owner());
        auto *host = new SignedInHost(*main, *auth, scene.owner());
        host->linkNavigation()->setBase(
            QStringLiteral("https://learn.othercompany.example/home/events/browse?event=504"));
        host->linkNavigation()->setQuery(QStringLiteral("event=504"));
        host->linkNavigation()->setPath(QStringLiteral("/home/events/browse"));
        scene.properties = {{QStringLiteral("host"), QVariant::fromValue(host)},
                            {QStringLiteral("runsStartUp"), false}};
        ready(QString());
    };
}

TourStep::Prepare feedCard(const char *json)
{
    const QByteArray text(json);
    return [text](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = {{QStringLiteral("feedEvent"), QVariant::fromValue(feedItem(text.constData()))}};
        ready(QString());
    };
}

} // namespace

void addEventTourSteps(TourRegistry &registry)
{
    // Each step names the events' names and tags its screen shows as they come.
    const auto add = [&](const char *file, const char *component, const char *title,
                         TourStep::Prepare prepare, QStringList names = {}) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare)},
                     names);
    };
    const QStringList listNames{
        QStringLiteral("Harbour safety walk"), QStringLiteral("Customer care town hall"),
        QStringLiteral("Forklift safety briefing"), QStringLiteral("Quarterly all-hands")};
    const QStringList previewNames{QStringLiteral("Harbour safety walk"), QStringLiteral("safety"),
                                   QStringLiteral("harbour"), QStringLiteral("customer care")};
    add("events-loading.png", "EventMainView", "The events tab while its first page loads",
        eventsPage(ListState::loading));
    add("events-list.png", "EventMainView", "The events tab with its cards", eventsPage(ListState::list),
        listNames);
    add("events-empty.png", "EventMainView", "The events tab without events", eventsPage(ListState::empty));
    add("events-error.png", "EventMainView", "The events tab after a failed load, with retry",
        eventsPage(ListState::error));
    add("events-page-failed.png", "EventMainView",
        "The events tab whose next page failed: its cards, with the page's retry",
        eventsPage(ListState::pageFailed), listNames);

    add("event-card-registered.png", "EventCardView", "An event card with the registered badge",
        card(row(601, "Harbour safety walk along the quay and the container yard", true)),
        {QStringLiteral("Harbour safety walk along the quay and the container yard")});
    add("event-card-open.png", "EventCardView", "An event card the learner is not registered for",
        card(row(602, "Customer care town hall", false)), {QStringLiteral("Customer care town hall")});

    // Each row of the button table, and each toast.
    add("event-preview-open.png", "EventPreview", "An open event: register now", filledPreview("true", false),
        previewNames);
    add("event-preview-closed.png", "EventPreview", "A closed event: the pale button and its notice",
        filledPreview(R"("ERR_REGISTRATION_CLOSED")", false, "closed"), previewNames);
    add("event-preview-unavailable.png", "EventPreview", "An unavailable event and its notice",
        filledPreview(R"("ERR_EVENT_UNAVAILABLE")", false, "unavailable"), previewNames);
    add("event-preview-no-status.png", "EventPreview", "An event without a registration state",
        filledPreview("null", false), previewNames);
    add("event-preview-registered.png", "EventPreview", "Registered: unregister, and the confirmation",
        filledPreview(R"("REGISTERED_USER")", true, "registered"), previewNames);
    add("event-preview-unregistered.png", "EventPreview",
        "Left the event: register now, and the confirmation", filledPreview("true", false, "unregistered"),
        previewNames);
    add("event-preview-registered-closed.png", "EventPreview", "Registered on a closed event",
        filledPreview(R"("ERR_REGISTRATION_CLOSED")", true), previewNames);
    add("event-preview-registered-past.png", "EventPreview", "Registered on a past event: the grey band",
        filledPreview(R"("REGISTERED_USER")", true, "", true), previewNames);
    add("event-preview-refusal.png", "EventPreview", "A refused registration with the server's message",
        filledPreview("true", false, "refusal"),
        previewNames + QStringList{QStringLiteral("Registration for this event is closed.")});
    add("event-preview-no-id.png", "EventPreview", "No event id: the deleted page, nothing sent", preview(0));
    add("event-link-foreign.png", "SignedInHostView",
        "Another platform's event link: the deleted page, nothing sent", foreignLink());

    add("feed-event-subscribed.png", "EventView", "A feed event from a followed topic",
        feedCard(R"j({"_id": "e1", "type": "new_event_publish", "is_subscribed": true,
          "updated_at": "2026-03-05T09:30:00.000Z", "data": {"event_id": 501, "name": "Harbour safety walk",
          "date": "2026-03-22", "start_time": "2026-03-22 15:00:00", "end_time": "2026-03-22 16:30:00"}})j"),
        {QStringLiteral("Harbour safety walk")});
    add("feed-event-modified.png", "EventView", "A changed event in the feed",
        feedCard(R"j({"_id": "e2", "type": "update_event_publish", "updated_at": "2026-03-06T09:30:00.000Z",
          "data": {"event_id": 504, "name": "Forklift safety briefing (new room)", "date": "2026-04-01",
          "start_time": "2026-04-01 09:00:00", "end_time": "2026-04-01 10:00:00"}})j"),
        {QStringLiteral("Forklift safety briefing (new room)")});
    add("feed-event-new.png", "EventView", "A new event in the feed",
        feedCard(R"j({"_id": "e3", "type": "new_event_publish", "updated_at": "2026-03-07T09:30:00.000Z",
          "data": {"event_id": 503, "name": "Customer care town hall", "date": "2026-03-03",
          "start_time": "2026-03-03 15:00:00", "end_time": "2026-03-03 16:30:00"}})j"),
        {QStringLiteral("Customer care town hall")});
    add("feed-event-placeholder.png", "EventView", "A feed event with an empty picture address",
        feedCard(R"j({"_id": "e4", "type": "new_event_publish", "updated_at": "2026-03-08T09:30:00.000Z",
          "data": {"event_id": 505, "name": "Quarterly all-hands", "image_url": "", "date": "2026-03-21",
          "start_time": "2026-03-21 10:00:00", "end_time": "2026-03-21 11:00:00"}})j"),
        {QStringLiteral("Quarterly all-hands")});
}
