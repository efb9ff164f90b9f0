#include "event/EventScreenRules.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "event/EventKinds.h"
#include "event/EventTexts.h"
#include "event/EventViewmodel.h"
#include "filter/FilterKeys.h"
#include "home/FeedTexts.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "state/AppStateBack.h"

#include <QPointer>
#include <QUrl>

#include <memory>

namespace {

SettingsStore &storeOf(SettingsStore *store)
{
    return store ? *store : SettingsStore::standard();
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

EventPreviewRules::EventFacts EventPreviewRules::factsOf(const std::optional<EventPreviewData> &event)
{
    EventFacts facts;
    if (!event)
        return facts;
    facts.name = event->name.value_or(QString());
    facts.dateText = EventTexts::eventDateUpdated(*event);
    facts.startTimeText = EventTexts::eventStartTimeUpdated(*event);
    facts.endTimeText = EventTexts::eventEndTimeUpdated(*event);
    facts.typeText = EventKinds::displayText(event->type.value_or(QString()));
    facts.isMandatory = event->isMandatory.value_or(false);
    facts.description = event->description.value_or(QString());
    facts.tags = event->tags.value_or(QStringList());
    if (event->imageUrl) {
        const QUrl url(*event->imageUrl, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
            facts.imageUrl = url;
    }
    return facts;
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

const BackRule::Kind &EventBack::kind()
{
    static const BackRule::Kind event{.area = lcEvent,
                                      .screen = QStringLiteral("event preview"),
                                      .rebuildingPushes = {QStringLiteral("course_assigned")},
                                      .copyLinkRebuilds = true,
                                      .clears = BackRule::Clears::whenDue};
    return event;
}

BackRule::Outcome EventBack::goBack(AppState &state, SettingsStore *store)
{
    return AppStateBack::leave(kind(), state, store);
}
