#include "achievements/LeaderBoardViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "base/LocalizationManager.h"
#include "kit/HTTPError.h"
#include "profile/LeaderBoardQuery.h"

QString LeaderBoardListKind::emptyText()
{
    return localized(QStringLiteral("No Leaders board added yet!!"));
}

QList<RowRole<LeaderBoardData>> LeaderBoardListKind::roles()
{
    return {{"learner", [](const LeaderBoardData &row) { return QVariant::fromValue(row); }},
            {"userId", [](const LeaderBoardData &row) { return QVariant(row.id()); }}};
}

LeaderBoardViewModel::LeaderBoardViewModel(QObject *parent, SettingsStore *store) : ListMachine(store, parent)
{
}

void LeaderBoardViewModel::setTimeline(const QString &timeline)
{
    if (m_timeline == timeline)
        return;
    m_timeline = timeline;
    emit timelineChanged();
}

void LeaderBoardViewModel::setFromParentGroup(bool fromParentGroup)
{
    if (m_fromParentGroup == fromParentGroup)
        return;
    m_fromParentGroup = fromParentGroup;
    emit fromParentGroupChanged();
}

void LeaderBoardViewModel::setParentLeaderBoardId(std::optional<qint64> id)
{
    if (m_parentLeaderBoardId == id)
        return;
    m_parentLeaderBoardId = id;
    emit parentLeaderBoardIdChanged();
}

QVariant LeaderBoardViewModel::parentLeaderBoardIdValue() const
{
    return m_parentLeaderBoardId ? QVariant(*m_parentLeaderBoardId) : QVariant();
}

void LeaderBoardViewModel::setIsNextTargetLearnerVisible(bool visible)
{
    if (m_isNextTargetLearnerVisible == visible)
        return;
    m_isNextTargetLearnerVisible = visible;
    emit isNextTargetLearnerVisibleChanged();
}

void LeaderBoardViewModel::fetchDatas()
{
    reload();
    setIsNextTargetLearnerVisible(false);
}

void LeaderBoardViewModel::refresh(std::function<void()> completion)
{
    PagedListBase::refresh(std::move(completion));
    setIsNextTargetLearnerVisible(false);
}

void LeaderBoardViewModel::sendPlain(const PageRequest &request, PageReply reply)
{
    LeaderBoardQuery query;
    query.page = request.page;
    query.timeline = m_timeline;
    query.pageSize = LeaderBoardListKind::pageSize;
    if (!m_fromParentGroup) {
        Service::urlResult<LeaderBoardModel>(API::leaderBoardMyGroup(query), true, std::move(reply));
        return;
    }
    // Without the organisation's id there is no board to ask for (never the id 0).
    if (!m_parentLeaderBoardId || *m_parentLeaderBoardId <= 0) {
        sendBuilt(request, std::nullopt, std::move(reply));
        return;
    }
    Service::urlResult<LeaderBoardModel>(API::leaderBoardParentGroup(*m_parentLeaderBoardId, query), true,
                                         std::move(reply));
}
