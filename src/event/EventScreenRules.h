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

// What the body of a loaded event shows: its name, day (with its ordinal), times, kind in the learner's
// language, mandatory mark, description, tags and picture (http and https only); all empty without an
// event. The preview and the event to-do read it alike.
struct EventFacts {
    QString name;
    QString dateText;
    QString startTimeText;
    QString endTimeText;
    QString typeText;
    bool isMandatory = false;
    QString description;
    QStringList tags;
    QUrl imageUrl;
};
EventFacts factsOf(const std::optional<EventPreviewData> &event);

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
