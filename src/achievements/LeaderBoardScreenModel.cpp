#include "achievements/LeaderBoardScreenModel.h"

#include "profile/ProfileViewmodel.h"
#include "ui/ViewState.h"

LeaderBoardScreenModel::LeaderBoardScreenModel(QObject *parent) : QObject(parent)
{
    m_rankList.setViewModel(&m_viewModel);
    m_rankList.setCurrentUser(currentUser());
    // A failed refresh ends the pull too.
    connect(&m_viewModel, &PagedListBase::viewStateChanged, this, &LeaderBoardScreenModel::pageChanged);
    connect(&m_viewModel, &PagedListBase::viewStateChanged, this, [this] {
        if (m_viewModel.viewStateCase() == ViewStateCase::failure ||
            m_viewModel.viewStateCase() == ViewStateCase::failureWithStatusCode)
            setRefreshing(false);
    });
}

QString LeaderBoardScreenModel::page() const
{
    switch (m_viewModel.viewStateCase()) {
    case ViewStateCase::loading:
        return QStringLiteral("loading");
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return QStringLiteral("list");
    case ViewStateCase::failure:
        return QStringLiteral("error");
    case ViewStateCase::noData:
        return QStringLiteral("empty");
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    return QStringLiteral("none");
}

void LeaderBoardScreenModel::setProfileViewmodel(ProfileViewmodel *profile)
{
    if (m_profile == profile)
        return;
    m_profile = profile;
    emit profileViewmodelChanged();
}

void LeaderBoardScreenModel::setLeaderBoardRankModel(const LeaderBoardRankModel &rank)
{
    m_rank = rank;
    m_rankList.setCurrentUser(currentUser());
    emit leaderBoardRankModelChanged();
}

void LeaderBoardScreenModel::setLeaderBoardRankModelValue(const QVariant &rank)
{
    setLeaderBoardRankModel(rank.canConvert<LeaderBoardRankModel>() ? rank.value<LeaderBoardRankModel>()
                                                                    : LeaderBoardRankModel());
}

void LeaderBoardScreenModel::setFromParentGroup(bool fromParentGroup)
{
    if (m_fromParentGroup == fromParentGroup)
        return;
    m_fromParentGroup = fromParentGroup;
    m_rankList.setCurrentUser(currentUser());
    emit fromParentGroupChanged();
    emit leaderBoardRankModelChanged();
}

QString LeaderBoardScreenModel::groupString() const
{
    const std::optional<LeaderBoardGroup> &group = m_fromParentGroup ? m_rank.organization : m_rank.group;
    return group ? group->name.value_or(QString()) : QString();
}

std::optional<qint64> LeaderBoardScreenModel::organisationId() const
{
    // The profile's stored standing, not the screen's own.
    if (!m_profile || !m_profile->leaderBoardRank() || !m_profile->leaderBoardRank()->organization)
        return std::nullopt;
    return m_profile->leaderBoardRank()->organization->id;
}

void LeaderBoardScreenModel::setSelected(LeaderboardFilter filter)
{
    if (m_selected == filter)
        return;
    m_selected = filter;
    emit selectedFilterChanged();
}

void LeaderBoardScreenModel::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}

void LeaderBoardScreenModel::appeared()
{
    m_viewModel.setFromParentGroup(m_fromParentGroup);
    m_viewModel.setTimeline(LeaderboardFilters::apiKey(m_shown));
    m_viewModel.setParentLeaderBoardId(organisationId());
    m_viewModel.fetchDatas();
}

void LeaderBoardScreenModel::choosePeriod(int filter)
{
    const QList<LeaderboardFilter> all = LeaderboardFilters::allCases();
    if (filter < 0 || filter >= all.size())
        return;
    const LeaderboardFilter period = all.at(filter);
    if (period == m_selected)
        return;
    setSelected(period);
    const quint64 change = ++m_periodChange;
    if (!m_profile) {
        setSelected(m_shown);
        //% "The leaderboard for this period could not be loaded. Please try again."
        emit periodFailed(qtTrId("leaderboardPeriodFailed"));
        return;
    }
    QPointer<LeaderBoardScreenModel> self(this);
    m_profile->fetchLeaderBoardRankData(period,
                                        [self, change, period](const ProfileViewmodel::RankAnswer &answer) {
                                            // A later change of period, or the screen gone, decides what is
                                            // shown.
                                            if (!self || change != self->m_periodChange)
                                                return;
                                            if (answer.signedOut) {
                                                self->setSelected(self->m_shown);
                                                return;
                                            }
                                            if (!answer.value) {
                                                self->setSelected(self->m_shown);
                                                emit self->periodFailed(qtTrId("leaderboardPeriodFailed"));
                                                return;
                                            }
                                            self->setLeaderBoardRankModel(*answer.value);
                                            self->m_shown = period;
                                            emit self->shownFilterChanged();
                                            self->m_viewModel.setTimeline(LeaderboardFilters::apiKey(period));
                                            self->m_viewModel.setParentLeaderBoardId(self->organisationId());
                                            self->m_viewModel.setIsNextTargetLearnerVisible(false);
                                            self->m_viewModel.fetchDatas();
                                        });
}

void LeaderBoardScreenModel::pullToRefresh()
{
    m_viewModel.setFromParentGroup(m_fromParentGroup);
    setRefreshing(true);
    QPointer<LeaderBoardScreenModel> self(this);
    m_viewModel.refresh([self] {
        if (self)
            self->setRefreshing(false);
    });
}

void LeaderBoardScreenModel::showPreview(const QVariant &rows, const QString &page)
{
    using State = ListMachine<LeaderBoardListKind>::ListViewState;
    const QList<LeaderBoardData> shown = rows.value<QList<LeaderBoardData>>();
    m_viewModel.setPageSource([](bool, int, LeaderBoardViewModel::PageReply) {});
    if (page == QLatin1String("error"))
        m_viewModel.showForPreview(
            {}, State::failure(ServiceError::serverError(AnyError(), QStringLiteral("Server error"))));
    else if (page == QLatin1String("empty"))
        m_viewModel.showForPreview({}, State::noData(LeaderBoardListKind::emptyText()));
    else
        m_viewModel.showForPreview(shown, State::success(shown));
}
