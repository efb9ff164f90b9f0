#pragma once

#include "api/ServiceError.h"
#include "event/EventRecords.h"
#include "filter/BrowseFilterTagsData.h"
#include "kit/Result.h"
#include "kit/URLConvertible.h"
#include "kit/URLRequest.h"
#include "ui/Pager.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class SettingsStore;

// The events of the Browse tab, 16 a page, either as the plain list of the route table (narrowed by
// the search text) or as the filtered list (topic tags and online or offline kind, built by hand).
// Both requests feed one shared pager with two states, which keeps one row per event id (the first
// copy, where it first arrived), one page of each request in flight, drops replies that a reload
// superseded (whatever mode, search or filter they were asked under), and stops paging on the last
// page or on a page that brings no new event.
//
// Failures go through stateForFailure(): a reply without payload ends the list like an empty page, a
// 401 that survived the token refresh signs the learner out on either road and leaves the published
// state as it is, everything else (a real 402 included) is the failure state.
class EventViewmodel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    // The empty state's text, or the failure's text; empty in the other states.
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(
        int noOfEventFilters READ noOfEventFilters WRITE setNoOfEventFilters NOTIFY noOfEventFiltersChanged)
    // The merged events, one row per event id, with a role per field the cards show.
    Q_PROPERTY(PagedListModel *eventData READ eventDataModel CONSTANT)
    Q_PROPERTY(int page READ page NOTIFY pagingChanged)
    Q_PROPERTY(int total READ total NOTIFY pagingChanged)
    Q_PROPERTY(int filterPage READ filterPage NOTIFY pagingChanged)
    Q_PROPERTY(int filterTotalPage READ filterTotalPage NOTIFY pagingChanged)
    Q_PROPERTY(bool isfilter READ isfilter WRITE setIsfilter NOTIFY isfilterChanged)
    Q_PROPERTY(bool fromMainView READ fromMainView WRITE setFromMainView NOTIFY fromMainViewChanged)
    // The sheet's mandatory and online-or-offline choices, kept for it; no request reads them.
    Q_PROPERTY(bool isMandatory READ isMandatory WRITE setIsMandatory NOTIFY isMandatoryChanged)
    Q_PROPERTY(
        QString onlineOrOfffile READ onlineOrOfffile WRITE setOnlineOrOfffile NOTIFY onlineOrOfffileChanged)
    Q_PROPERTY(QStringList selectedEventType READ selectedEventType WRITE setSelectedEventType NOTIFY
                   selectedEventTypeChanged)

public:
    using EventsViewState = ViewState<QList<EventData>>;

    static constexpr qint64 pageSize = 16;

    // Sends nothing until a screen asks. A store given here replaces the process-wide one (tests).
    explicit EventViewmodel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    const EventsViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    QString viewStateMessage() const;
    bool isLoading() const { return m_isLoading; }
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    int noOfEventFilters() const { return m_noOfEventFilters; }
    void setNoOfEventFilters(int count);
    const QList<EventData> &eventData() const { return m_pager.rows(); }
    PagedListModel *eventDataModel() { return &m_pager; }
    // The next page of each request, and the total of its latest reply.
    int page() const { return m_pager.page(m_plain); }
    int total() const { return int(m_pager.total(m_plain)); }
    int filterPage() const { return m_pager.page(m_filtered); }
    int filterTotalPage() const { return int(m_pager.total(m_filtered)); }
    bool isfilter() const { return m_isfilter; }
    void setIsfilter(bool filter);
    bool fromMainView() const { return m_fromMainView; }
    void setFromMainView(bool fromMainView);
    bool isMandatory() const { return m_isMandatory; }
    void setIsMandatory(bool mandatory);
    const QString &onlineOrOfffile() const { return m_onlineOrOfffile; }
    void setOnlineOrOfffile(const QString &kind);
    const QStringList &selectedEventType() const { return m_selectedEventType; }
    void setSelectedEventType(const QStringList &kinds);
    const QList<BrowseFilterTagsData> &selectedTags() const { return m_selectedTags; }
    void setSelectedTags(const QList<BrowseFilterTagsData> &tags) { m_selectedTags = tags; }

    // The stored filter choices: a list that is missing or holds anything but texts is empty; a
    // missing online-or-offline choice reads as "offline", a missing mandatory choice as false.
    QStringList passSelectedTags() const;
    QStringList passSelectedTypes() const;
    QString passisOnlineOrOffLine() const;
    bool passisMandatory() const;

    // The query items of the filtered request for this page, in the order they go out: "search",
    // "page", "pageSize", the tags, then the kinds (EventKinds::filterCode; an entry that names no
    // kind sends no item).
    QList<URLQueryItem> filterQueryItems(int page) const;
    // The filtered request for this page as it goes out; nothing when no URL can be formed.
    std::optional<URLRequest> filteredRequest(int page) const;

    // Sends the plain or the filtered request for the next page of that request (the first after a
    // reload); nothing while a page of it is on its way.
    Q_INVOKABLE void getEventDetails();
    Q_INVOKABLE void applyEventFilter();
    // The next page, when the list has one and none is on its way.
    Q_INVOKABLE void fetchMoreEvents();
    Q_INVOKABLE void fetchMoreFilterEvents();
    // Reloads from the first page of the request `isfilter` chooses.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void fetchEvents();
    Q_INVOKABLE void searchEvents();
    Q_INVOKABLE void cancelEventSearch();
    // Reloads; `completion` runs after this page and after every later page handled, until another
    // refresh replaces it.
    void refreshEvent(std::function<void()> completion);
    // Joins the Browse lists as the events list: its filter count, search text, search and cancel.
    void joinBrowseList();

    // Where pages come from instead of the server, for the tour and the benches: asked for each page
    // the list sends (filtered or plain, its number), it answers through `reply` as the server's reply
    // step would, at once or later. An empty source puts the server back.
    using PageReply = std::function<void(Result<EventResult, ServiceError>, std::optional<int>)>;
    using PageSource = std::function<void(bool filtered, int page, PageReply reply)>;
    void setPageSource(PageSource source) { m_pageSource = std::move(source); }

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void showAlertChanged();
    void searchTextChanged();
    void noOfEventFiltersChanged();
    void pagingChanged();
    void isfilterChanged();
    void fromMainViewChanged();
    void isMandatoryChanged();
    void onlineOrOfffileChanged();
    void selectedEventTypeChanged();

private:
    void sendPlain(const PageRequest &request);
    void sendFiltered(const PageRequest &request);
    void answer(const PageRequest &request, const Result<EventResult, ServiceError> &result,
                std::optional<int> status);
    void handleResult(const PageRequest &request, const EventResult &result);
    void fetchMore(int state);
    void setViewState(EventsViewState state);
    void updateLoading();

    SettingsStore *m_store = nullptr;
    Pager<EventData> m_pager;
    int m_plain = 0;
    int m_filtered = 0;
    EventsViewState m_viewState;
    bool m_isLoading = false;
    bool m_restarting = false;
    bool m_showAlert = false;
    QString m_searchText;
    int m_noOfEventFilters = 0;
    std::function<void()> m_onFetchComplete;
    PageSource m_pageSource;
    bool m_isfilter = false;
    QList<BrowseFilterTagsData> m_selectedTags;
    bool m_isMandatory = false;
    QString m_onlineOrOfffile;
    bool m_fromMainView = false;
    QStringList m_selectedEventType{QString()};
};
