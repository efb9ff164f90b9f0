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

// The route of the hand-built list request; the edition's prefix goes in front of it.
const QString filteredPath = QStringLiteral("/browse-events");

QVariant optionalValue(const auto &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

QList<Pager<EventData>::Role> eventRoles()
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

QString describe(const QStringList &texts)
{
    return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

EventViewmodel::EventViewmodel(QObject *parent, SettingsStore *store)
    : QObject(parent), m_store(store), m_pager(eventRoles(), true)
{
    m_plain = m_pager.addState([this](const PageRequest &request) { sendPlain(request); });
    m_filtered = m_pager.addState([this](const PageRequest &request) { sendFiltered(request); });
    connect(&m_pager, &PagedListModel::loadingChanged, this, &EventViewmodel::updateLoading);
}

QString EventViewmodel::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return error->localizedDescription();
    return QString();
}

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

void EventViewmodel::setIsfilter(bool filter)
{
    if (m_isfilter == filter)
        return;
    m_isfilter = filter;
    emit isfilterChanged();
}

void EventViewmodel::setFromMainView(bool fromMainView)
{
    if (m_fromMainView == fromMainView)
        return;
    m_fromMainView = fromMainView;
    emit fromMainViewChanged();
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

QList<URLQueryItem> EventViewmodel::filterQueryItems(int page) const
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
    QList<URLQueryItem> items{{QStringLiteral("search"), m_searchText},
                              {QStringLiteral("page"), QString::number(page)},
                              {QStringLiteral("pageSize"), QString::number(pageSize)}};
    for (qsizetype i = 0; i < tags.size(); ++i)
        items.append(URLQueryItem{QStringLiteral("filters[tags][%1]").arg(i), tags.at(i)});
    // Each kind keeps its position as its number; one that names no kind sends nothing.
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        if (const std::optional<QString> code = EventKinds::filterCode(kinds.at(i)))
            items.append(URLQueryItem{QStringLiteral("filters[type][%1]").arg(i), *code});
    }
    return items;
}

std::optional<URLRequest> EventViewmodel::filteredRequest(int page) const
{
    return Service::makeURLRequest(filteredPath, filterQueryItems(page), HTTPMethod::get());
}

void EventViewmodel::getEventDetails()
{
    m_pager.load(m_plain);
}

void EventViewmodel::applyEventFilter()
{
    m_pager.load(m_filtered);
}

void EventViewmodel::sendPlain(const PageRequest &request)
{
    if (m_pageSource) {
        QPointer<EventViewmodel> self(this);
        m_pageSource(false, request.page,
                     [self, request](Result<EventResult, ServiceError> result, std::optional<int> status) {
                         if (self)
                             self->answer(request, result, status);
                     });
        return;
    }
    EventQuery query;
    query.page = request.page;
    query.pageSize = pageSize;
    query.search = m_searchText;
    QPointer<EventViewmodel> self(this);
    Service::urlResult<EventResult>(
        API::events(query), false,
        [self, request](Result<EventResult, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answer(request, result, status);
        });
}

void EventViewmodel::sendFiltered(const PageRequest &request)
{
    const std::optional<URLRequest> urlRequest = filteredRequest(request.page);
    if (!urlRequest) {
        // Nothing goes out and no reply will come: the list fails at once instead of loading for ever.
        m_pager.fail(request);
        setViewState(EventsViewState::failure(ServiceError::noInternetConnection(
            AnyError(HTTPError::invalidURL(std::make_shared<URLString>(filteredPath))), QString())));
        return;
    }
    QPointer<EventViewmodel> self(this);
    if (m_pageSource) {
        m_pageSource(true, request.page,
                     [self, request](Result<EventResult, ServiceError> result, std::optional<int> status) {
                         if (self)
                             self->answer(request, result, status);
                     });
        return;
    }
    Service::urlResultWithQueriesAsArray<EventResult>(
        *urlRequest, false,
        [self, request](Result<EventResult, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answer(request, result, status);
        });
}

void EventViewmodel::answer(const PageRequest &request, const Result<EventResult, ServiceError> &result,
                            std::optional<int> status)
{
    if (!m_pager.isCurrent(request)) {
        // A reply to a request that a reload superseded, or the same reply again.
        Console::print(lcEvent, QStringLiteral("Someee issue"));
        return;
    }
    if (result.isSuccess()) {
        handleResult(request, result.value());
        return;
    }
    const std::optional<EventsViewState> state = stateForFailure<QList<EventData>>(
        result.error(), status, localized(QStringLiteral("No Events added yet!!")));
    if (state && state->kind() == ViewStateCase::noData) {
        // A reply without payload ends the list like an empty page.
        handleResult(request, EventResult{});
        return;
    }
    m_pager.fail(request);
    if (!state) {
        forcedSignOut(status);
        return;
    }
    setViewState(*state);
}

void EventViewmodel::handleResult(const PageRequest &request, const EventResult &result)
{
    // The published state shares the rows; let go of them first, so that the page is appended to the
    // pager's own list instead of a copy of all the rows held (answer() checked that it applies).
    m_viewState = EventsViewState::loading();
    const PageAnswer answer = m_pager.acceptReply(request, result);
    if (!answer.applied) {
        Console::print(lcEvent, QStringLiteral("Someee issue"));
        return;
    }
    emit pagingChanged();
    const QList<EventData> &rows = m_pager.rows();
    if (rows.isEmpty())
        setViewState(EventsViewState::noData(localized(QStringLiteral("No Events added yet!!"))));
    else
        setViewState(EventsViewState::success(rows));
    if (m_onFetchComplete) {
        // A copy: the completion may start another refresh, which replaces it.
        const std::function<void()> completion = m_onFetchComplete;
        completion();
    }
}

void EventViewmodel::fetchMore(int state)
{
    if (m_pager.isInFlight(state))
        return;
    if (!m_pager.hasMore(state)) {
        setViewState(EventsViewState::success(m_pager.rows()));
        return;
    }
    Console::print(lcEvent, QStringLiteral("moreeeeePage NUMBER ") + QString::number(m_pager.page(state)));
    setViewState(EventsViewState::loadingMore(m_pager.rows()));
    m_pager.loadMore(state);
}

void EventViewmodel::fetchMoreEvents()
{
    fetchMore(m_plain);
}

void EventViewmodel::fetchMoreFilterEvents()
{
    fetchMore(m_filtered);
}

void EventViewmodel::fetchEvents()
{
    {
        // The reload and the new first page are one change: isLoading does not blink off between.
        const QScopedValueRollback<bool> restarting(m_restarting, true);
        // The state first: it lets go of the rows, which the pager then empties in place.
        setViewState(EventsViewState::loading());
        m_pager.restart();
        emit pagingChanged();
        const int state = m_isfilter ? m_filtered : m_plain;
        m_pager.setActiveState(state);
        m_pager.load(state);
    }
    updateLoading();
}

void EventViewmodel::retry()
{
    fetchEvents();
}

void EventViewmodel::searchEvents()
{
    fetchEvents();
}

void EventViewmodel::cancelEventSearch()
{
    setSearchText(QString());
    searchEvents();
}

void EventViewmodel::refreshEvent(std::function<void()> completion)
{
    m_onFetchComplete = std::move(completion);
    fetchEvents();
}

void EventViewmodel::joinBrowseList()
{
    BrowseLists::shared().join(
        rawName(BrowseCourseCategory::events), this,
        BrowseListMember::of<&EventViewmodel::noOfEventFilters, &EventViewmodel::setNoOfEventFilters,
                             &EventViewmodel::searchEvents, &EventViewmodel::cancelEventSearch>(this));
}

void EventViewmodel::setViewState(EventsViewState state)
{
    // Screens compare states by case only; every new state is announced.
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void EventViewmodel::updateLoading()
{
    if (m_restarting)
        return;
    const bool loading = m_pager.isLoading();
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}
