#pragma once

#include "announcement/AnnouncementRecords.h"
#include "announcement/AnnouncementsCatagories.h"
#include "base/UnseenAnnouncementCount.h"
#include "ui/ListMachine.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <limits>
#include <optional>

class SettingsStore;
class AnnouncementViewModel;

// Both announcement lists on the list machine: one row per id (the first copy; rows without an id
// count as one id), one page in flight, a page a restart superseded dropped, and every refusal with a
// status code the plain failure state (only the preview shows status pages).
struct AnnouncementListKind {
    using Row = AnnouncementData;
    using Page = Announcement;
    // The server chooses the page size; the request sends only the page.
    static constexpr qint64 pageSize = 0;
    static constexpr bool hasFilter = false;
    static constexpr bool statusPagesFail = true;
    static constexpr Console::Area logArea = lcAnnouncement;
    static constexpr qint64 absentId = std::numeric_limits<qint64>::min();
    static QString droppedPageTrace() { return QStringLiteral("announcement page dropped"); }
    static QString path() { return QStringLiteral("/announcement/notifications"); }
    static QString emptyText() { return QStringLiteral("No Announcement added yet!!"); }
    static QList<RowRole<AnnouncementData>> roles();
    static qint64 idOf(const AnnouncementData &row) { return row.id.value_or(absentId); }
};

// One of the two lists (All, or Unread with "type" "unread"), through the route table. Each reply's
// whole payload (with the unseen count) is handed to the owning view model when its page is applied.
class AnnouncementList final : public ListMachine<AnnouncementListKind> {
public:
    AnnouncementList(bool unread, AnnouncementViewModel &owner, SettingsStore *store);

    bool unread() const { return m_unread; }
    // The next page, or the first after a restart: nothing while one is on its way.
    void getList() { load(false); }

protected:
    void sendPlain(const PageRequest &request, PageReply reply) override;
    void pageApplied() override;

private:
    bool m_unread;
    AnnouncementViewModel &m_owner;
    // The payload of the reply being answered, published once its page is applied.
    std::optional<AnnouncementResult> m_answering;
};

// The announcement lists, All and Unread, each paged on its own, and the learner's count of unseen
// announcements from the last All reply applied. The root keeps one as the shared unseen count (the
// bells of the top bars read it; the Home tab asks for page 1 again on each appearance and pull); the
// announcements screen makes its own.
class AnnouncementViewModel : public UnseenAnnouncementCount {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(PagedListBase *allList READ allList CONSTANT)
    Q_PROPERTY(PagedListBase *unreadList READ unreadList CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool unReadisLoading READ unReadisLoading NOTIFY unReadisLoadingChanged)
    // The count of the last All reply; 0 when absent (the tab then shows none).
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unseenCountChanged)
    // Whether a refresh asked for by a pull is on its way.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    explicit AnnouncementViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    ~AnnouncementViewModel() override;

    // Becomes the shared unseen count (UnseenAnnouncementCount::shared()) until it goes.
    void installAsUnseenCount() { UnseenAnnouncementCount::setShared(this); }

    PagedListBase *allList() { return &m_all; }
    PagedListBase *unreadList() { return &m_unread; }
    AnnouncementList &all() { return m_all; }
    AnnouncementList &unreadRows() { return m_unread; }
    const QList<AnnouncementData> &announcementData() const { return m_all.rows(); }
    const QList<AnnouncementData> &unreadAnnouncementData() const { return m_unread.rows(); }
    bool isLoading() const { return m_all.isLoading(); }
    bool unReadisLoading() const { return m_unread.isLoading(); }
    bool refreshing() const { return m_refreshing; }
    // The last All and Unread replies applied; none before the first.
    const std::optional<AnnouncementResult> &announcementResult() const { return m_allResult; }
    const std::optional<AnnouncementResult> &unreadAnnouncementResult() const { return m_unreadResult; }

    std::optional<qint64> unseenCount() const override;
    int unreadCount() const { return int(unseenCount().value_or(0)); }
    // Page 1 of the All list again, the count with it.
    void reload() override { fetchData(); }

    // Both lists shown as first pages without asking the server, with `unseenCount` as the last All
    // reply's count: the tour's and the render tests' fixed lists.
    void showForPreview(const QList<AnnouncementData> &all, const QList<AnnouncementData> &unread,
                        std::optional<qint64> unseenCount);

    // The tab the announcements screen opens on, from its opener's count: All for 0, else (a count,
    // or none known) Unread.
    static AnnouncementsCatagories openingTab(std::optional<qint64> unseenCount);

    // The lists' operations: the current page (a retry), a restart from page 1, the next page while
    // the list holds fewer rows than its total.
    Q_INVOKABLE void getAnnouncementList() { m_all.getList(); }
    Q_INVOKABLE void getUnreadAnnouncementList() { m_unread.getList(); }
    Q_INVOKABLE void fetchData() { m_all.reload(); }
    Q_INVOKABLE void fetchUnreadData() { m_unread.reload(); }
    Q_INVOKABLE void fetchmore() { m_all.fetchMore(); }
    Q_INVOKABLE void fetchmoreUnread() { m_unread.fetchMore(); }
    // A card of the list came into view: the last one asks for the next page, unless the list is
    // loading from page 1 (a page that is loading more does not hold it back).
    Q_INVOKABLE void rowShown(bool unread, int index);
    // Pull to refresh: the list from page 1; `completion` runs after this reply and after every later
    // reply of either list applied, until another refresh replaces it. The Unread refresh also asks for
    // the All list's current page, so the count follows.
    void refreshData(std::function<void()> completion);
    void refreshUnreadData(std::function<void()> completion);
    // The same for a pull on screen; refreshingChanged tells when it has been answered.
    Q_INVOKABLE void refreshAll();
    Q_INVOKABLE void refreshUnread();

signals:
    void isLoadingChanged();
    void unReadisLoadingChanged();
    void refreshingChanged();
    void announcementResultChanged();

private:
    friend class AnnouncementList;
    void applied(bool unread, const std::optional<AnnouncementResult> &result);
    void setRefreshing(bool refreshing);

    AnnouncementList m_all;
    AnnouncementList m_unread;
    std::optional<AnnouncementResult> m_allResult;
    std::optional<AnnouncementResult> m_unreadResult;
    std::function<void()> m_onFetchComplete;
    bool m_refreshing = false;
};
