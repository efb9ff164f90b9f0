#include "home/HomeFeedViewModal.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "snippet/HelpfulMark.h"

#include <QPointer>

namespace {

// The empty state's message; the Home screen shows a text of its own for it.
const QString noFeedData = QStringLiteral("No Feed Data!!");

QList<HomeFeedViewModal::Rows::Role> feedRoles()
{
    return {{"feedItem", [](const FeedData &item) { return QVariant::fromValue(item); }},
            {"kind", [](const FeedData &item) { return item.type ? jsonRawValue(*item.type) : QString(); }},
            {"itemId", [](const FeedData &item) { return item._id ? QVariant(*item._id) : QVariant(); }},
            // The snippet cards' helpful mark and count text.
            {"liked",
             [](const FeedData &item) {
                 return QVariant(item.data && item.data->isCurrentUserLikedThePost.value_or(false));
             }},
            {"helpfulText", [](const FeedData &item) {
                 return item.data ? QVariant(HelpfulState(item.data->isCurrentUserLikedThePost,
                                                          item.data->likesCount)
                                                 .countText())
                                  : QVariant(QString());
             }}};
}

// Items without an _id share the one empty id, as hasReachedEnd() counts two absent ids as equal.
QString idOf(const FeedData &item)
{
    return item._id.value_or(QString());
}

} // namespace

homeFeedQuery HomeFeedViewModal::query(int page)
{
    return homeFeedQuery{page, QStringLiteral("created_at"), QStringLiteral("asc"), std::nullopt, pageSize};
}

HomeFeedViewModal::HomeFeedViewModal(QObject *parent) : HomeFeedViewModal(PageSender(), parent) {}

HomeFeedViewModal::HomeFeedViewModal(PageSender sender, QObject *parent)
    : QObject(parent), m_pager(feedRoles(), false, nullptr, idOf), m_sender(std::move(sender))
{
    m_state = m_pager.addState([this](const PageRequest &request) {
        if (m_sender)
            m_sender(request);
        else
            sendPage(request);
    });
    connect(&m_pager, &PagedListModel::loadingChanged, this, &HomeFeedViewModal::isLoadingChanged);
}

HomeFeedViewModal::~HomeFeedViewModal()
{
    if (m_installed && &FeedRefresher::shared() == this)
        FeedRefresher::setShared(m_previousFeed ? m_previousFeed.data() : m_previousRefresher);
}

void HomeFeedViewModal::installAsFeedRefresher()
{
    if (m_installed)
        return;
    FeedRefresher *current = &FeedRefresher::shared();
    if (current != this) {
        m_previousFeed = dynamic_cast<HomeFeedViewModal *>(current);
        m_previousRefresher = m_previousFeed ? nullptr : current;
    }
    m_installed = true;
    FeedRefresher::setShared(this);
}

QString HomeFeedViewModal::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return error->localizedDescription();
    return QString();
}

void HomeFeedViewModal::setShowView(bool value)
{
    if (m_showView == value)
        return;
    m_showView = value;
    emit showViewChanged();
}

void HomeFeedViewModal::setShowOptionView(bool value)
{
    if (m_showOptionView == value)
        return;
    m_showOptionView = value;
    emit showOptionViewChanged();
}

void HomeFeedViewModal::setExpanded(bool value)
{
    if (m_expanded == value)
        return;
    m_expanded = value;
    emit expandedChanged();
}

void HomeFeedViewModal::setHideButton(bool value)
{
    if (m_hideButton == value)
        return;
    m_hideButton = value;
    emit HideButtonChanged();
}

void HomeFeedViewModal::setViewState(FeedViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void HomeFeedViewModal::getHomeFeedDetails()
{
    m_pager.load(m_state);
}

void HomeFeedViewModal::sendPage(const PageRequest &request)
{
    QPointer<HomeFeedViewModal> self(this);
    Service::urlResult<HomeData>(
        API::getHomeFeed(query(request.page)), true,
        [self, request](Result<HomeData, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answer(request, result, status);
        });
}

void HomeFeedViewModal::answer(const PageRequest &request, const Result<HomeData, ServiceError> &result,
                               std::optional<int> status)
{
    if (!m_pager.isCurrent(request)) {
        Console::print(lcHome, QStringLiteral("A feed page that no longer answers the feed is dropped"));
        return;
    }
    if (result.isSuccess())
        handleResult(request, result.value());
    else
        fail(request, result.error(), status);
}

void HomeFeedViewModal::handleFailure(const PageRequest &request, const ServiceError &error,
                                      std::optional<int> status)
{
    answer(request, Result<HomeData, ServiceError>::failure(error), status);
}

QList<FeedData> HomeFeedViewModal::shownItems(const QList<FeedData> &items)
{
    QList<FeedData> shown;
    shown.reserve(items.size());
    for (const FeedData &item : items)
        if (item.type != HomeFeedCatagory::unknown)
            shown.append(item);
    return shown;
}

void HomeFeedViewModal::handleResult(const PageRequest &request, const HomeData &page)
{
    const QList<FeedData> shown = shownItems(page.data);
    if (shown.size() < page.data.received)
        Console::print(lcHome, QStringLiteral("Feed page %1: %2 of %3 items left out")
                                   .arg(request.page)
                                   .arg(page.data.received - shown.size())
                                   .arg(page.data.received));
    const PageAnswer answer = m_pager.accept(request, shown, page.total, true, page.data.received);
    if (!answer.applied)
        return;
    emit pagingChanged();
    settleList();
    if (m_onFetchComplete)
        m_onFetchComplete();
    emit fetchCompleted();
}

void HomeFeedViewModal::settleList()
{
    if (m_pager.rows().isEmpty())
        setViewState(FeedViewState::noData(noFeedData));
    else
        setViewState(FeedViewState::success(std::cref(m_pager.rows())));
}

void HomeFeedViewModal::fail(const PageRequest &request, const ServiceError &error, std::optional<int> status)
{
    const FailureOutcome outcome = failureOutcome(error, status);
    if (outcome == FailureOutcome::noData) {
        // A reply without payload ends the feed like an empty page.
        m_pager.accept(request, QList<FeedData>(), 0);
        emit pagingChanged();
        settleList();
        if (m_onFetchComplete)
            m_onFetchComplete();
        emit fetchCompleted();
        return;
    }
    m_pager.fail(request);
    switch (outcome) {
    case FailureOutcome::signOut:
        Console::print(lcHome, QStringLiteral("The feed was refused: %1").arg(status.value_or(0)));
        forcedSignOut(status);
        return;
    case FailureOutcome::noData:
        return;
    case FailureOutcome::statusPage:
    case FailureOutcome::failure:
        // The feed has no status page: a refused page is a failure like any other, and retry() asks
        // for it again with the list kept.
        setViewState(FeedViewState::failure(error));
        return;
    }
}

bool HomeFeedViewModal::hasReachedEnd(const FeedData &item) const
{
    if (m_pager.rows().isEmpty())
        return !item._id.has_value();
    return m_pager.rows().constLast()._id == item._id;
}

bool HomeFeedViewModal::hasReachedEnd(const QVariant &item) const
{
    return item.canConvert<FeedData>() && hasReachedEnd(item.value<FeedData>());
}

void HomeFeedViewModal::refresh(std::function<void()> completion)
{
    m_onFetchComplete = std::move(completion);
    refreshStraight();
}

void HomeFeedViewModal::refreshStraight()
{
    m_pager.restart();
    emit pagingChanged();
    setViewState(FeedViewState::loading());
    fetchDatas();
}

void HomeFeedViewModal::retry()
{
    setViewState(FeedViewState::loading());
    getHomeFeedDetails();
}

void HomeFeedViewModal::fetchMoreFeed()
{
    switch (m_pager.loadMore(m_state)) {
    case PagedListModel::More::sent:
        Console::print(lcHome, QStringLiteral("moreeeeePage NUMBER %1").arg(m_pager.page(m_state)));
        setViewState(FeedViewState::loadingMore(std::cref(m_pager.rows())));
        return;
    case PagedListModel::More::inFlight:
        return;
    case PagedListModel::More::none:
        break;
    }
    // Nothing left to ask for: the list as it stands (still the empty state when nothing is listed).
    if (m_viewState.kind() != ViewStateCase::loading || !m_pager.rows().isEmpty())
        settleList();
}

void HomeFeedViewModal::rowsChanged(const std::shared_ptr<DataClass> &data)
{
    const QList<FeedData> &rows = m_pager.rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).data == data) {
            const QModelIndex index = m_pager.index(i);
            emit m_pager.dataChanged(index, index);
        }
    }
}

bool HomeFeedViewModal::toggleHelpful(int row, SnippetReviewVM *review)
{
    const QList<FeedData> &rows = m_pager.rows();
    if (!review || row < 0 || row >= rows.size() || !rows.at(row).data)
        return false;
    const std::shared_ptr<DataClass> data = rows.at(row).data;
    if (!data->id || *data->id <= 0 || m_helpfulInFlight.contains(*data->id))
        return false;
    const qint64 id = *data->id;
    HelpfulState state(data->isCurrentUserLikedThePost, data->likesCount);
    const std::optional<bool> send = state.tap();
    if (!send)
        return false;
    m_helpfulInFlight.insert(id);
    QPointer<HomeFeedViewModal> self(this);
    return sendHelpfulMark(
        data, id, state, *send, *review,
        [self, data] {
            if (self)
                self->rowsChanged(data);
        },
        [self, id](HelpfulOutcome outcome) {
            if (!self)
                return;
            self->m_helpfulInFlight.remove(id);
            if (outcome == HelpfulOutcome::refused)
                emit self->helpfulFailed(localized(QStringLiteral("somethingWentWrong")));
        });
}
