#pragma once

#include "achievements/LeaderBoardRecords.h"
#include "api/ServiceError.h"
#include "profile/ProfileInfo.h"
#include "profile/UpdateProfileQuery.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The learner's profile screen's data: the profile, the lifetime rank and the recent badges, loaded
// together and published together or not at all, and the profile's update.
//
// A combined load sends its three requests at once and publishes when the last has answered: all
// three values, or, when any failed, none of them and isApiFailed (the values shown before stay). A
// 401 that survived the token refresh signs the learner out instead: that load ends without the
// failure flag. A load started while another runs supersedes it: the older one publishes nothing.
// isLoading is set while any load or update is out and cleared when the last has ended.
//
// An update sends the profile's summary and tag ids; the server's acknowledgement reloads, closes
// the editor (isEdit false) and, half a second later on the clock, asks for the updated alert. A
// refusal, a `false` answer included, keeps the editor open (isEdit true, with a message) and
// reloads too.
class ProfileViewmodel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isApiFailed READ isApiFailed NOTIFY isApiFailedChanged)
    // An update is out: a second one asked for meanwhile is not sent.
    Q_PROPERTY(bool isUpdating READ isUpdating NOTIFY isUpdatingChanged)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY profileChanged)
    // The loaded profile, or the placeholder while none has loaded (a ProfileInfo).
    Q_PROPERTY(QVariant shownProfile READ shownProfile NOTIFY profileChanged)
    // The lifetime rank of the last load (a LeaderBoardRankModel), or null.
    Q_PROPERTY(QVariant leaderBoardRank READ leaderBoardRankValue NOTIFY leaderBoardRankChanged)
    Q_PROPERTY(int recentAchievementCount READ recentAchievementCount NOTIFY recentAchievementsChanged)
    // The period the leaderboard last showed, as its api key; the combined load never reads it.
    Q_PROPERTY(QString selectedFilter READ selectedFilterKey NOTIFY selectedFilterChanged)
    // The error screen's heading after a failed load: the no-connection text when no answer came.
    Q_PROPERTY(QString failureHeading READ failureHeadingText NOTIFY isApiFailedChanged)
    // Why the last update was refused (the server's reason or a fixed text); empty after a success.
    Q_PROPERTY(QString updateFailure READ updateFailure NOTIFY updateFailureChanged)

public:
    // How one request of the combined load ended.
    template <class T> struct Answer {
        std::optional<T> value;
        std::optional<ServiceError> error;
        // A 401 that survived the refresh: the learner has been signed out.
        bool signedOut = false;
    };
    using RankAnswer = Answer<LeaderBoardRankModel>;

    explicit ProfileViewmodel(QObject *parent = nullptr);

    bool isLoading() const { return m_inFlight > 0; }
    bool isApiFailed() const { return m_isApiFailed; }
    bool isUpdating() const { return m_isUpdating; }
    bool hasProfile() const { return m_profile.has_value(); }
    const std::optional<ProfileInfo> &profile() const { return m_profile; }
    // The editor writes its edits here before updateProfile().
    void setProfile(const std::optional<ProfileInfo> &profile);
    QVariant shownProfile() const;
    const std::optional<LeaderBoardRankModel> &leaderBoardRank() const { return m_leaderBoardRank; }
    QVariant leaderBoardRankValue() const;
    const QList<RecentAchievements> &recentAchievements() const { return m_recentAchievements; }
    int recentAchievementCount() const { return int(m_recentAchievements.size()); }
    LeaderboardFilter selectedFilter() const { return m_selectedFilter; }
    void setSelectedFilter(LeaderboardFilter filter);
    QString selectedFilterKey() const { return LeaderboardFilters::apiKey(m_selectedFilter); }
    QString updateFailure() const { return m_updateFailure; }
    QString failureHeadingText() const { return m_failureHeading; }

    // The combined load; always the lifetime rank, whatever selectedFilter holds.
    Q_INVOKABLE void fetchProfileAllData();
    // The rank for `selectedFilter` ("lifetime" without one), handed to `done` once; nothing is
    // published. `done` does not run when this view model is gone by then.
    void fetchLeaderBoardRankData(std::optional<LeaderboardFilter> selectedFilter,
                                  std::function<void(const RankAnswer &)> done);
    // Sends the profile's summary and tag ids; nothing while an update is already out.
    Q_INVOKABLE void updateProfile();

    // What a finished load shows, and a load still out, for the tour and previews (no request).
    void showLoaded(const ProfileInfo &profile, const std::optional<LeaderBoardRankModel> &rank,
                    const QList<RecentAchievements> &badges);
    void showFailed();
    void showLoading();

    // The request body of an update from `profile`: its summary (empty without one) and tag ids.
    static UpdateProfileQuery updateQuery(const std::optional<ProfileInfo> &profile);
    // What a refused update says: the server's reason when it gave one, else "profileNotUpdated".
    static QString refusalText(const ServiceError *error);
    // The delay between an accepted update and the updated alert.
    static constexpr int alertDelayMs = 500;

signals:
    void isLoadingChanged();
    void isApiFailedChanged();
    void isUpdatingChanged();
    void profileChanged();
    void leaderBoardRankChanged();
    void recentAchievementsChanged();
    void selectedFilterChanged();
    void updateFailureChanged();
    // One-shot events: show the updated alert (true); close the editor (false) or keep it open (true);
    // reload (after every finished update).
    void showAlert(bool value);
    void isEdit(bool value);
    void isReloadProfile(bool value);

private:
    struct Load;
    void finish(const std::shared_ptr<Load> &load);
    void changeInFlight(int delta);
    void setApiFailed(bool failed);
    void setUpdateFailure(const QString &text);
    void setUpdating(bool updating);

    std::optional<ProfileInfo> m_profile;
    std::optional<LeaderBoardRankModel> m_leaderBoardRank;
    QList<RecentAchievements> m_recentAchievements;
    bool m_isApiFailed = false;
    bool m_isUpdating = false;
    LeaderboardFilter m_selectedFilter = LeaderboardFilter::lifetime;
    QString m_updateFailure;
    QString m_failureHeading;
    int m_inFlight = 0;
    quint64 m_latestLoad = 0;
};
