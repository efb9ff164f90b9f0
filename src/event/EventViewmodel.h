#pragma once

#include "api/ServiceError.h"
#include "event/EventRecords.h"
#include "filter/BrowseFilterTagsData.h"
#include "filter/EventFilterTarget.h"
#include "kit/Console.h"
#include "kit/Result.h"
#include "kit/URLConvertible.h"
#include "kit/URLRequest.h"
#include "ui/ListMachine.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class SettingsStore;

// The events list on the list machine: 16 a page, one row per event id, plain through the route table
// or filtered by the hand-built request to "/browse-events".
struct EventListKind {
    using Row = EventData;
    using Page = EventResult;
    static constexpr qint64 pageSize = 16;
    static constexpr bool hasFilter = true;
    static constexpr Console::Area logArea = lcEvent;
    static QString droppedPageTrace() { return QStringLiteral("Someee issue"); }
    static QString path() { return QStringLiteral("/browse-events"); }
    static QString emptyText();
    static QList<RowRole<EventData>> roles();
    static qint64 idOf(const EventData &event) { return event.id; }
};

// The events of the Browse tab, 16 a page, either as the plain list of the route table (narrowed by
// the search text) or as the filtered list (topic tags and online or offline kind, built by hand), on
// the list machine (ListMachine): one row per event id (the first copy, where it first arrived), one
// page of each request in flight, replies that a reload superseded dropped (whatever mode, search or
// filter they were asked under), paging stopped on the last page or on a page that brings no new
// event; a real 402 is a failure like any other.
// moc and the QML type description see the machine's face as the base: the machine adds no
// meta-object of its own (a template cannot), so the properties and operations are the face's.
#ifdef Q_MOC_RUN
#define VELMORA_EVENT_LIST_MACHINE PagedListBase
#else
#define VELMORA_EVENT_LIST_MACHINE ListMachine<EventListKind>
#endif
class EventViewmodel : public VELMORA_EVENT_LIST_MACHINE, public EventFilterTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(EventFilterTarget)

    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(
        int noOfEventFilters READ noOfEventFilters WRITE setNoOfEventFilters NOTIFY noOfEventFiltersChanged)
    // The merged events, one row per event id, with a role per field the cards show.
    Q_PROPERTY(PagedListModel *eventData READ eventDataModel CONSTANT)
    // The sheet's mandatory and online-or-offline choices, kept for it; no request reads them.
    Q_PROPERTY(bool isMandatory READ isMandatory WRITE setIsMandatory NOTIFY isMandatoryChanged)
    Q_PROPERTY(
        QString onlineOrOfffile READ onlineOrOfffile WRITE setOnlineOrOfffile NOTIFY onlineOrOfffileChanged)
    Q_PROPERTY(QStringList selectedEventType READ selectedEventType WRITE setSelectedEventType NOTIFY
                   selectedEventTypeChanged)

public:
    using EventsViewState = ViewState<QList<EventData>>;

    // Sends nothing until a screen asks. A store given here replaces the process-wide one (tests).
    explicit EventViewmodel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    int noOfEventFilters() const { return m_noOfEventFilters; }
    void setNoOfEventFilters(int count);
    const QList<EventData> &eventData() const { return rows(); }
    PagedListModel *eventDataModel() { return rowsModel(); }
    bool isMandatory() const { return m_isMandatory; }
    void setIsMandatory(bool mandatory) override;
    const QString &onlineOrOfffile() const { return m_onlineOrOfffile; }
    void setOnlineOrOfffile(const QString &kind) override;
    const QStringList &selectedEventType() const { return m_selectedEventType; }
    void setSelectedEventType(const QStringList &kinds) override;
    const QList<BrowseFilterTagsData> &selectedTags() const { return m_selectedTags; }
    void setSelectedTags(const QList<BrowseFilterTagsData> &tags) override { m_selectedTags = tags; }
    // The event filter sheet's hand-over.
    void setIsfilter(bool filter) override { PagedListBase::setIsfilter(filter); }
    void setFromMainView(bool fromMainView) override { PagedListBase::setFromMainView(fromMainView); }
    void setEventFilterCount(int count) override { setNoOfEventFilters(count); }
    void reloadFilteredList() override { fetchEvents(); }

    // The stored filter choices: a list that is missing or holds anything but texts is empty; a
    // missing online-or-offline choice reads as "offline", a missing mandatory choice as false.
    QStringList passSelectedTags() const;
    QStringList passSelectedTypes() const;
    QString passisOnlineOrOffLine() const;
    bool passisMandatory() const;

    // Sends the plain or the filtered request for the next page of that request (the first after a
    // reload); nothing while a page of it is on its way.
    Q_INVOKABLE void getEventDetails() { load(false); }
    Q_INVOKABLE void applyEventFilter() { load(true); }
    // The next page, when the list has one and none is on its way.
    Q_INVOKABLE void fetchMoreEvents() { fetchMoreIn(false); }
    Q_INVOKABLE void fetchMoreFilterEvents() { fetchMoreIn(true); }
    // Reloads from the first page of the request `isfilter` chooses.
    Q_INVOKABLE void retry() { reload(); }
    Q_INVOKABLE void fetchEvents() { reload(); }
    Q_INVOKABLE void searchEvents() { reload(); }
    Q_INVOKABLE void cancelEventSearch();
    // Reloads; `completion` runs after this page and after every later page handled, until another
    // refresh replaces it.
    void refreshEvent(std::function<void()> completion) { refresh(std::move(completion)); }
    // Joins the Browse lists as the events list: its filter count, search text, search and cancel.
    void joinBrowseList();

signals:
    void showAlertChanged();
    void searchTextChanged();
    void noOfEventFiltersChanged();
    void isMandatoryChanged();
    void onlineOrOfffileChanged();
    void selectedEventTypeChanged();

protected:
    QList<URLQueryItem> leadingItems() const override;
    // The tags, then the kinds (EventKinds::filterCode; an entry that names no kind sends no item).
    QList<URLQueryItem> filterItems() const override;
    void sendPlain(const PageRequest &request, PageReply reply) override;

private:
    bool m_showAlert = false;
    QString m_searchText;
    int m_noOfEventFilters = 0;
    QList<BrowseFilterTagsData> m_selectedTags;
    bool m_isMandatory = false;
    QString m_onlineOrOfffile;
    QStringList m_selectedEventType{QString()};
};
