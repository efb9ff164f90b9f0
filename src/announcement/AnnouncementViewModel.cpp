#include "announcement/AnnouncementViewModel.h"

#include "announcement/AnnouncementQuery.h"
#include "announcement/UnreadAnnouncementQuery.h"
#include "api/API.h"
#include "api/ServiceCalls.h"

#include "ui/SafeTextDocument.h"

QList<RowRole<AnnouncementData>> AnnouncementListKind::roles()
{
    return {
        {"announcementId", [](const AnnouncementData &row) { return QVariant(row.id.value_or(0)); }},
        {"name", [](const AnnouncementData &row) { return QVariant(row.name.value_or(QString())); }},
        // The server writes descriptions as HTML; the card shows their text on one line, no markup.
        {"plainDescription",
         [](const AnnouncementData &row) {
             return QVariant(htmlPlainText(row.description.value_or(QString())));
         }},
        {"announcementDate", [](const AnnouncementData &row) { return QVariant(row.announcementDate()); }},
        {"createdUserImageUrl",
         [](const AnnouncementData &row) { return QVariant(row.createdUserImageUrl.value_or(QString())); }},
        // Absent draws the unread look, like false.
        {"viewed", [](const AnnouncementData &row) { return QVariant(row.viewed.value_or(false)); }}};
}

AnnouncementList::AnnouncementList(bool unread, AnnouncementViewModel &owner, SettingsStore *store)
    : ListMachine<AnnouncementListKind>(store, nullptr), m_unread(unread), m_owner(owner)
{
}

void AnnouncementList::sendPlain(const PageRequest &request, PageReply reply)
{
    // The payload goes to the owner only with its page: a reply the list drops changes no count.
    QPointer<PagedListBase> self(this);
    auto answer = [self, this, reply = std::move(reply)](Result<AnnouncementResult, ServiceError> result,
                                                         std::optional<int> status) {
        if (!result.isSuccess()) {
            if (self)
                m_answering.reset();
            reply(Result<Announcement, ServiceError>::failure(result.error()), status);
            return;
        }
        if (self)
            m_answering = result.value();
        reply(
            Result<Announcement, ServiceError>::success(result.value().announcement.value_or(Announcement())),
            status);
        if (self)
            m_answering.reset();
    };
    if (m_unread) {
        UnreadAnnouncementQuery query;
        query.type = QStringLiteral("unread");
        query.page = request.page;
        Service::urlResult<AnnouncementResult>(API::getUnreadAnnouncement(query), true, std::move(answer));
    } else {
        AnnouncementQuery query;
        query.page = request.page;
        Service::urlResult<AnnouncementResult>(API::getAnnouncement(query), true, std::move(answer));
    }
}

void AnnouncementList::pageApplied()
{
    m_owner.applied(m_unread, m_answering);
}

AnnouncementViewModel::AnnouncementViewModel(QObject *parent, SettingsStore *store)
    : UnseenAnnouncementCount(parent), m_all(false, *this, store), m_unread(true, *this, store)
{
    m_all.setParent(this);
    m_unread.setParent(this);
    connect(&m_all, &PagedListBase::isLoadingChanged, this, &AnnouncementViewModel::isLoadingChanged);
    connect(&m_unread, &PagedListBase::isLoadingChanged, this,
            &AnnouncementViewModel::unReadisLoadingChanged);
    // A failed refresh ends the pull too.
    const auto endRefresh = [this] {
        if (m_refreshing && m_all.viewStateCase() != ViewStateCase::loading &&
            m_unread.viewStateCase() != ViewStateCase::loading)
            setRefreshing(false);
    };
    connect(&m_all, &PagedListBase::viewStateChanged, this, endRefresh);
    connect(&m_unread, &PagedListBase::viewStateChanged, this, endRefresh);
}

AnnouncementViewModel::~AnnouncementViewModel()
{
    if (&UnseenAnnouncementCount::shared() == this)
        UnseenAnnouncementCount::setShared(nullptr);
}

std::optional<qint64> AnnouncementViewModel::unseenCount() const
{
    return m_allResult ? m_allResult->unseenCount : std::nullopt;
}

void AnnouncementViewModel::showForPreview(const QList<AnnouncementData> &all,
                                           const QList<AnnouncementData> &unread,
                                           std::optional<qint64> unseenCount)
{
    using State = ViewState<QList<AnnouncementData>>;
    const auto stateOf = [](const QList<AnnouncementData> &rows) {
        return rows.isEmpty() ? State::noData(AnnouncementListKind::emptyText()) : State::success(rows);
    };
    m_all.showForPreview(all, stateOf(all));
    m_unread.showForPreview(unread, stateOf(unread));
    m_allResult = AnnouncementResult{std::nullopt, unseenCount};
    emit unseenCountChanged();
    emit announcementResultChanged();
}

AnnouncementsCatagories AnnouncementViewModel::openingTab(std::optional<qint64> unseenCount)
{
    return unseenCount == qint64(0) ? AnnouncementsCatagories::all : AnnouncementsCatagories::unread;
}

void AnnouncementViewModel::applied(bool unread, const std::optional<AnnouncementResult> &result)
{
    if (result) {
        if (unread) {
            m_unreadResult = result;
        } else {
            const std::optional<qint64> before = unseenCount();
            m_allResult = result;
            if (unseenCount() != before)
                emit unseenCountChanged();
        }
        emit announcementResultChanged();
    }
    if (m_onFetchComplete) {
        // A copy: the completion may start another refresh, which replaces it.
        const std::function<void()> completion = m_onFetchComplete;
        completion();
    }
}

void AnnouncementViewModel::rowShown(bool unread, int index)
{
    AnnouncementList &list = unread ? m_unread : m_all;
    if (index != list.rows().size() - 1 || list.viewStateCase() == ViewStateCase::loading)
        return;
    list.fetchMore();
}

void AnnouncementViewModel::refreshData(std::function<void()> completion)
{
    m_onFetchComplete = std::move(completion);
    m_all.reload();
}

void AnnouncementViewModel::refreshUnreadData(std::function<void()> completion)
{
    m_onFetchComplete = std::move(completion);
    m_unread.reload();
    m_all.getList();
}

void AnnouncementViewModel::refreshAll()
{
    setRefreshing(true);
    refreshData([this] { setRefreshing(false); });
}

void AnnouncementViewModel::refreshUnread()
{
    setRefreshing(true);
    refreshUnreadData([this] { setRefreshing(false); });
}

void AnnouncementViewModel::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}
