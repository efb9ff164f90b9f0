#pragma once

#include "base/BackRule.h"
#include "event/EventRecords.h"
#include "home/HomeFeedRecords.h"
#include "shell/ScreenRegistry.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AppState;
class EventViewmodel;
class SettingsStore;

// The preview's one button, chosen from whether the learner takes part and the event's registration
// state. A closed or unavailable event keeps the button live and answers a tap with a toast, never a
// request.
struct EventPreviewButton {
    enum class Action { registration, unregistration, showClosed, showUnavailable };

    bool outlined = false;
    QString titleKey;
    // The outline of an outlined button, the fill of a filled one.
    QString color;
    QString titleColor;
    // Behind an outlined button; empty for none.
    QString background;
    Action action = Action::registration;

    bool operator==(const EventPreviewButton &) const = default;
};

namespace EventPreviewRules {

EventPreviewButton buttonFor(bool isRegisterd, const std::optional<EventPreviewData> &event);
// The confirmation toast's key after a successful action.
QString confirmationKey(bool isRegisterd);

// What the preview shows under its top bar. A missing event (404, the codes 400 and 422, the id that
// names none) is the deleted page with its way back; no data is the empty page; every other failure
// the error page with retry, so the area is never blank.
enum class Page { loading, body, failure, deleted, empty };
Page pageFor(ViewStateCase::Case state, int statusCode);

} // namespace EventPreviewRules

namespace EventMainRules {

// The other Browse lists' saved choices that the events page removes each time it shows, in order.
QStringList otherListKeys();

// The events page coming into view: the stored applied flag into `isfilter` and `fromMainView`, the
// load, then the other lists' saved choices removed (their applied flags stay).
void appear(EventViewmodel &events, SettingsStore *store = nullptr);
// The Browse entry tapped again while the page shows: the unfiltered list again, the flag untouched.
void reTapped(EventViewmodel &events);

enum class More { none, plain, filtered };
// A card at `index` of `count` came into view: the next page of the shown request from the last card,
// never while the list loads.
More moreFor(int index, int count, ViewStateCase::Case state, bool isfilter);

} // namespace EventMainRules

namespace EventBack {

// The preview's back control, on the one back rule: a preview reached from a course-assignment push or
// a copied link goes back to a freshly built root, its marks cleared as soon as the rebuild is due.
// The caller always closes the screen afterwards.
const BackRule::Kind &kind();
BackRule::Outcome goBack(AppState &state, SettingsStore *store = nullptr);

} // namespace EventBack

namespace EventPages {

// The arguments of the `eventPreview` kind: "eventId" and the optional "copyLinkHost".
ScreenArguments previewArguments();
// Registers the preview (`eventPreview`), the Browse events page (`eventMain`) and the feed's event
// card (`event`); a refused preview open shows the deleted-event page.
void registerEventScreens(ScreenRegistry &registry);
ScreenOpen openPreview(qint64 eventId);
// The Browse events page over the root's event list; the main view model and option state the cards
// write.
ScreenOpen openMain(EventViewmodel *events, QObject *hostState = nullptr, QObject *mainViewModel = nullptr);
// The feed's event card; the option state and main view model come lent from the host.
ScreenOpen openFeedCard(const FeedData &item);

// The option sheet's values as the Browse card writes them: assign-as-to-do offered only when the
// event says so.
QVariantMap cardOptionValues(const std::optional<EventData> &event);
// The option sheet's values as the feed card writes them.
QVariantMap feedOptionValues(const FeedData &item);
// The feed card's heading key: the subscription first, then the kind; empty for the date line alone.
QString feedHeadingKey(const FeedData &item);
// What a tap on the feed card opens: the item's event, or without an id the event kind's deleted page
// (nothing is asked of the server).
std::optional<ScreenOpen> feedOpen(const FeedData &item);

} // namespace EventPages

// The event screens' rules as the cards and the events page call them.
class EventScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit EventScreens(QObject *parent = nullptr) : QObject(parent) {}

    // The events page for the list's view state: "loading", "list", "empty" or "error" (a status code
    // too, never a blank page).
    Q_INVOKABLE static QString mainPage(int viewState);
    Q_INVOKABLE static QString mainPageOf(EventViewmodel *events);
    // EventMainRules over the page's list.
    Q_INVOKABLE static void mainAppeared(EventViewmodel *events);
    Q_INVOKABLE static void mainReTapped(EventViewmodel *events);
    // The card at `index` came into view: the next page when it is the last.
    Q_INVOKABLE static void cardAppeared(EventViewmodel *events, int index);
    // Pull to refresh: the list reloads as it is (filtered or not); refreshEnded(events) follows once
    // its first page is handled.
    Q_INVOKABLE void refresh(EventViewmodel *events);

    // The Browse card: its option sheet's values for the row's event, and the preview it opens.
    Q_INVOKABLE static QVariantMap cardOptions(const QVariant &event);
    Q_INVOKABLE static QVariantMap previewArguments(double eventId);
    // EventPages::openMain's and openFeedCard's arguments (`item` a FeedData).
    Q_INVOKABLE static QVariantMap eventsPage(EventViewmodel *events, QObject *hostState = nullptr,
                                              QObject *mainViewModel = nullptr);
    Q_INVOKABLE static QVariantMap feedCard(const QVariant &item);

    // The feed card over a FeedData: its heading (empty for the date line alone), whether it is the
    // subscription's, its lines, its picture, its options and what it opens: the preview's arguments,
    // or none without an event id (the deleted page).
    Q_INVOKABLE static QString feedHeading(const QVariant &item);
    Q_INVOKABLE static bool feedSubscribed(const QVariant &item);
    Q_INVOKABLE static QString feedDate(const QVariant &item);
    Q_INVOKABLE static QString feedName(const QVariant &item);
    Q_INVOKABLE static QString feedWhen(const QVariant &item);
    Q_INVOKABLE static QUrl feedImage(const QVariant &item);
    // The payload names a picture address that is empty: the placeholder shows.
    Q_INVOKABLE static bool feedImageEmpty(const QVariant &item);
    Q_INVOKABLE static QVariantMap feedOptions(const QVariant &item);
    Q_INVOKABLE static bool feedOpens(const QVariant &item);
    Q_INVOKABLE static QVariantMap feedArguments(const QVariant &item);

signals:
    void refreshEnded(EventViewmodel *events);
};
