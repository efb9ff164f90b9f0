#pragma once

#include "achievements/LeaderBoardRankList.h"
#include "achievements/LeaderBoardRecords.h"
#include "achievements/LeaderBoardViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class ProfileViewmodel;

// One opening of the leaderboard screen: its own board view model and rank list, the period shown
// (lifetime on every opening, whatever period the opener had), the learner's standing for it and the
// name line.
//
// Each appearance sets the board, the period and the organisation id (the profile's stored rank) on
// the view model and loads from page 1. A change of period asks the profile for the learner's
// standing in the new period, then replaces the standing (name line and own row), sets the period
// and the organisation id, and loads from page 1 with the pin flag false. A later change supersedes
// an earlier one: only the last one's standing and board are applied, so the name line and the list
// always show the same period. When its standing cannot be had, the picker goes back to the period
// shown and periodFailed() tells the learner; a 401 that survived the refresh signs out instead.
class LeaderBoardScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ProfileViewmodel *profileViewmodel READ profileViewmodel WRITE setProfileViewmodel NOTIFY
                   profileViewmodelChanged)
    // A LeaderBoardRankModel: the opener's, then each applied period's.
    Q_PROPERTY(QVariant leaderBoardRankModel READ leaderBoardRankModelValue WRITE setLeaderBoardRankModelValue
                   NOTIFY leaderBoardRankModelChanged)
    Q_PROPERTY(
        bool fromParentGroup READ fromParentGroup WRITE setFromParentGroup NOTIFY fromParentGroupChanged)
    // The picker's period (a LeaderboardFilter number) and the one whose board is shown.
    Q_PROPERTY(int selectedFilter READ selectedFilter NOTIFY selectedFilterChanged)
    Q_PROPERTY(int shownFilter READ shownFilter NOTIFY shownFilterChanged)
    // The group's or the organisation's name, as the server sent it; empty without one.
    Q_PROPERTY(QString groupString READ groupString NOTIFY leaderBoardRankModelChanged)
    Q_PROPERTY(LeaderBoardViewModel *viewModel READ viewModel CONSTANT)
    Q_PROPERTY(LeaderBoardRankList *rankList READ rankList CONSTANT)
    // What stands below the column titles: "loading", "list", "error" (with its retry), "empty", or
    // "none" for a refusal with a status code (the area stays empty).
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    // A pull to refresh is on its way.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    explicit LeaderBoardScreenModel(QObject *parent = nullptr);

    ProfileViewmodel *profileViewmodel() const { return m_profile; }
    void setProfileViewmodel(ProfileViewmodel *profile);
    const LeaderBoardRankModel &leaderBoardRankModel() const { return m_rank; }
    void setLeaderBoardRankModel(const LeaderBoardRankModel &rank);
    QVariant leaderBoardRankModelValue() const { return QVariant::fromValue(m_rank); }
    void setLeaderBoardRankModelValue(const QVariant &rank);
    bool fromParentGroup() const { return m_fromParentGroup; }
    void setFromParentGroup(bool fromParentGroup);
    int selectedFilter() const { return int(m_selected); }
    int shownFilter() const { return int(m_shown); }
    LeaderboardFilter selected() const { return m_selected; }
    QString groupString() const;
    LeaderBoardData currentUser() const { return LeaderBoardData::fromRank(m_rank, m_fromParentGroup); }
    LeaderBoardViewModel *viewModel() { return &m_viewModel; }
    LeaderBoardRankList *rankList() { return &m_rankList; }
    bool refreshing() const { return m_refreshing; }
    QString page() const;

    // The screen came into view.
    Q_INVOKABLE void appeared();
    // The picker chose a period (a LeaderboardFilter number); the period shown changes nothing.
    Q_INVOKABLE void choosePeriod(int filter);
    // Pulled down past 50 points.
    Q_INVOKABLE void pullToRefresh();
    // The error page's button.
    Q_INVOKABLE void retry() { m_viewModel.retry(); }
    // A prepared board without a request, for the tour and the render tests: `rows` (a list of
    // LeaderBoardData) shown as "list", or the "empty" or "error" page.
    Q_INVOKABLE void showPreview(const QVariant &rows, const QString &page);

signals:
    void profileViewmodelChanged();
    void leaderBoardRankModelChanged();
    void fromParentGroupChanged();
    void selectedFilterChanged();
    void shownFilterChanged();
    void refreshingChanged();
    void pageChanged();
    // The standing of the chosen period could not be had: the picker is back on the period shown.
    void periodFailed(const QString &message);

private:
    std::optional<qint64> organisationId() const;
    void setSelected(LeaderboardFilter filter);
    void setRefreshing(bool refreshing);

    QPointer<ProfileViewmodel> m_profile;
    LeaderBoardRankModel m_rank;
    bool m_fromParentGroup = false;
    LeaderboardFilter m_selected = LeaderboardFilter::lifetime;
    LeaderboardFilter m_shown = LeaderboardFilter::lifetime;
    quint64 m_periodChange = 0;
    bool m_refreshing = false;
    LeaderBoardViewModel m_viewModel;
    LeaderBoardRankList m_rankList;
};
