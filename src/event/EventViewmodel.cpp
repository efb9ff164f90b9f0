#include "event/EventViewmodel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "base/ZvUserDefault.h"
#include "browse/BrowseCourseCategory.h"
#include "event/EventKinds.h"
#include "event/EventQuery.h"
#include "event/EventTexts.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "shell/BrowseLists.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QVariant>

#include <memory>
#include <utility>

namespace {

QVariant optionalValue(const auto &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

QString EventListKind::emptyText()
{
    return localized(QStringLiteral("No Events added yet!!"));
}

QList<RowRole<EventData>> EventListKind::roles()
{
    return {
        {"eventId", [](const EventData &event) { return QVariant(event.id); }},
        // The row's own event, which its card keeps (not a position read again later).
        {"event", [](const EventData &event) { return QVariant::fromValue(event); }},
        {"name", [](const EventData &event) { return QVariant(event.name.value_or(QString())); }},
        {"type", [](const EventData &event) { return QVariant(event.type.value_or(QString())); }},
        {"imageThumbUrl",
         [](const EventData &event) { return QVariant(event.imageThumbUrl.value_or(QString())); }},
        {"eventDate", [](const EventData &event) { return QVariant(EventTexts::eventDate(event)); }},
        {"eventStartTime",
         [](const EventData &event) { return QVariant(EventTexts::eventStartTimeUpdated(event)); }},
        {"eventEndTime",
         [](const EventData &event) { return QVariant(EventTexts::eventEndTimeUpdated(event)); }},
        {"isRegistered", [](const EventData &event) { return QVariant(event.isRegistered); }},
        {"isMandatory", [](const EventData &event) { return QVariant(event.isMandatory); }},
        {"tags", [](const EventData &event) { return QVariant(event.tags.value_or(QStringList())); }},
        {"assignAsTodo",
         [](const EventData &event) {
             return event.can ? optionalValue(event.can->assignAsTodo) : QVariant();
         }},
    };
}

namespace {

QString describe(const QStringList &texts)
{
    return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

EventViewmodel::EventViewmodel(QObject *parent, SettingsStore *store) : ListMachine(store, parent) {}

void EventViewmodel::setShowAlert(bool show)
{
    if (m_showAlert == show)
        return;
    m_showAlert = show;
    emit showAlertChanged();
}

void EventViewmodel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void EventViewmodel::setNoOfEventFilters(int count)
{
    if (m_noOfEventFilters == count)
        return;
    m_noOfEventFilters = count;
    emit noOfEventFiltersChanged();
}

void EventViewmodel::setIsMandatory(bool mandatory)
{
    if (m_isMandatory == mandatory)
        return;
    m_isMandatory = mandatory;
    emit isMandatoryChanged();
}

void EventViewmodel::setOnlineOrOfffile(const QString &kind)
{
    if (m_onlineOrOfffile == kind)
        return;
    m_onlineOrOfffile = kind;
    emit onlineOrOfffileChanged();
}

void EventViewmodel::setSelectedEventType(const QStringList &kinds)
{
    if (m_selectedEventType == kinds)
        return;
    m_selectedEventType = kinds;
    emit selectedEventTypeChanged();
}

QStringList EventViewmodel::passSelectedTags() const
{
    const QStringList tags = FilterSelections::texts(FilterKeys::selectedEventTags(), m_store);
    Console::print(lcEvent, QStringLiteral("selected events tags ===") + describe(tags));
    return tags;
}

QStringList EventViewmodel::passSelectedTypes() const
{
    const QStringList kinds = FilterSelections::texts(FilterKeys::selectedEventType(), m_store);
    Console::print(lcEvent, QStringLiteral("selected event types ===") + describe(kinds));
    return kinds;
}

QString EventViewmodel::passisOnlineOrOffLine() const
{
    const QString kind =
        ZvUserDefault<QString>(QStringLiteral("offline"), FilterKeys::selectedEventOnlineOrOffLine(), m_store)
            .wrappedValue();
    Console::print(lcEvent, QStringLiteral("selected isOnlineOrOffLiney ===") + kind);
    return kind;
}

bool EventViewmodel::passisMandatory() const
{
    const bool mandatory =
        ZvUserDefault<bool>(false, FilterKeys::selectedEventIsMadatory(), m_store).wrappedValue();
    Console::print(lcEvent, QStringLiteral("selected isMandatory ===") +
                                (mandatory ? QStringLiteral("true") : QStringLiteral("false")));
    return mandatory;
}

void EventViewmodel::cancelEventSearch()
{
    setSearchText(QString());
    searchEvents();
}

void EventViewmodel::joinBrowseList()
{
    BrowseLists::shared().join(
        rawName(BrowseCourseCategory::events), this,
        BrowseListMember::of<&EventViewmodel::noOfEventFilters, &EventViewmodel::setNoOfEventFilters,
                             &EventViewmodel::searchEvents, &EventViewmodel::cancelEventSearch>(this));
}

QList<URLQueryItem> EventViewmodel::leadingItems() const
{
    return {{QStringLiteral("search"), m_searchText}};
}

QList<URLQueryItem> EventViewmodel::filterItems() const
{
    QStringList tags;
    QStringList kinds;
    if (m_fromMainView) {
        tags = passSelectedTags();
        kinds = passSelectedTypes();
    } else {
        for (const BrowseFilterTagsData &tag : m_selectedTags)
            tags.append(tag.tag.value_or(QString()));
        kinds = m_selectedEventType;
    }
    QList<URLQueryItem> items;
    for (qsizetype i = 0; i < tags.size(); ++i)
        items.append(URLQueryItem{QStringLiteral("filters[tags][%1]").arg(i), tags.at(i)});
    // Each kind keeps its position as its number; one that names no kind sends nothing.
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        if (const std::optional<QString> code = EventKinds::filterCode(kinds.at(i)))
            items.append(URLQueryItem{QStringLiteral("filters[type][%1]").arg(i), *code});
    }
    return items;
}

void EventViewmodel::sendPlain(const PageRequest &request, PageReply reply)
{
    EventQuery query;
    query.page = request.page;
    query.pageSize = pageSize;
    query.search = m_searchText;
    Service::urlResult<EventResult>(API::events(query), false, std::move(reply));
}
