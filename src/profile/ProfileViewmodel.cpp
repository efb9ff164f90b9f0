#include "profile/ProfileViewmodel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/Clock.h"
#include "kit/Console.h"
#include "profile/LeaderBoardQuery.h"
#include "ui/ViewState.h"

#include <QPointer>

namespace {

// One request of the profile screen, answered once to `done` while `owner` exists. A 401 that
// survived the refresh signs the learner out here, whether or not its load still counts.
template <class T>
void ask(const API &route, QObject *owner, std::function<void(ProfileViewmodel::Answer<T>)> done)
{
    QPointer<QObject> self(owner);
    const QString path = route.path();
    Service::urlResult<T>(
        route, false,
        [self, path, done = std::move(done)](Result<T, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            ProfileViewmodel::Answer<T> answer;
            if (result.isSuccess()) {
                // The record itself is not written: it carries the learner's e-mail.
                Console::print(lcProfile, QStringLiteral("result-- ") + path);
                answer.value = result.value();
            } else if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                Console::print(lcProfile, QStringLiteral("this is 401"));
                forcedSignOut(status);
                answer.signedOut = true;
            } else {
                answer.error = result.error();
            }
            done(std::move(answer));
        });
}

LeaderBoardQuery rankQuery(std::optional<LeaderboardFilter> filter)
{
    LeaderBoardQuery query;
    query.page = 1;
    query.timeline = LeaderboardFilters::apiKey(filter.value_or(LeaderboardFilter::lifetime));
    query.pageSize = 20;
    return query;
}

} // namespace

// The three answers of one combined load, published when the last has come.
struct ProfileViewmodel::Load {
    quint64 generation = 0;
    int waiting = 3;
    Answer<ProfileInfo> profile;
    Answer<LeaderBoardRankModel> rank;
    Answer<QList<RecentAchievements>> badges;
};

ProfileViewmodel::ProfileViewmodel(QObject *parent) : QObject(parent) {}

void ProfileViewmodel::setProfile(const std::optional<ProfileInfo> &profile)
{
    m_profile = profile;
    emit profileChanged();
}

QVariant ProfileViewmodel::shownProfile() const
{
    return QVariant::fromValue(m_profile.value_or(ProfileInfo::sample()));
}

QVariant ProfileViewmodel::leaderBoardRankValue() const
{
    return m_leaderBoardRank ? QVariant::fromValue(*m_leaderBoardRank) : QVariant();
}

void ProfileViewmodel::setSelectedFilter(LeaderboardFilter filter)
{
    if (m_selectedFilter == filter)
        return;
    m_selectedFilter = filter;
    emit selectedFilterChanged();
}

void ProfileViewmodel::changeInFlight(int delta)
{
    const bool before = isLoading();
    m_inFlight += delta;
    if (isLoading() != before)
        emit isLoadingChanged();
}

void ProfileViewmodel::setApiFailed(bool failed)
{
    if (m_isApiFailed == failed)
        return;
    m_isApiFailed = failed;
    emit isApiFailedChanged();
}

void ProfileViewmodel::setUpdateFailure(const QString &text)
{
    if (m_updateFailure == text)
        return;
    m_updateFailure = text;
    emit updateFailureChanged();
}

void ProfileViewmodel::fetchProfileAllData()
{
    auto load = std::make_shared<Load>();
    load->generation = ++m_latestLoad;
    changeInFlight(+1);
    ask<ProfileInfo>(API::userProfile(), this, [this, load](Answer<ProfileInfo> answer) {
        load->profile = std::move(answer);
        finish(load);
    });
    ask<LeaderBoardRankModel>(API::getLeaderBoardRanks(rankQuery(LeaderboardFilter::lifetime)), this,
                              [this, load](Answer<LeaderBoardRankModel> answer) {
                                  load->rank = std::move(answer);
                                  finish(load);
                              });
    ask<QList<RecentAchievements>>(API::getRecentAchievements(), this,
                                   [this, load](Answer<QList<RecentAchievements>> answer) {
                                       load->badges = std::move(answer);
                                       finish(load);
                                   });
}

void ProfileViewmodel::finish(const std::shared_ptr<Load> &load)
{
    if (--load->waiting > 0)
        return;
    // A newer load (the reload after an update) decides what is shown.
    if (load->generation == m_latestLoad) {
        const bool signedOut = load->profile.signedOut || load->rank.signedOut || load->badges.signedOut;
        const bool complete = load->profile.value && load->rank.value && load->badges.value;
        if (complete) {
            m_profile = std::move(load->profile.value);
            emit profileChanged();
            m_leaderBoardRank = std::move(load->rank.value);
            emit leaderBoardRankChanged();
            m_recentAchievements = std::move(*load->badges.value);
            emit recentAchievementsChanged();
            setApiFailed(false);
            Console::print(lcProfile, QStringLiteral("profile and leaderBoard rank fetched"));
        } else if (!signedOut) {
            const std::optional<ServiceError> &error = load->profile.error ? load->profile.error
                                                       : load->rank.error  ? load->rank.error
                                                                           : load->badges.error;
            Console::print(lcProfile, QStringLiteral("Error fetching mutliple API's: ") +
                                          (error ? error->localizedDescription() : QString()));
            m_failureHeading = error ? failureHeading(*error) : QString();
            setApiFailed(true);
            emit isApiFailedChanged();
        }
    }
    changeInFlight(-1);
}

void ProfileViewmodel::showLoaded(const ProfileInfo &profile, const std::optional<LeaderBoardRankModel> &rank,
                                  const QList<RecentAchievements> &badges)
{
    m_profile = profile;
    emit profileChanged();
    m_leaderBoardRank = rank;
    emit leaderBoardRankChanged();
    m_recentAchievements = badges;
    emit recentAchievementsChanged();
    setApiFailed(false);
}

void ProfileViewmodel::showFailed()
{
    setApiFailed(true);
}

void ProfileViewmodel::showLoading()
{
    changeInFlight(+1);
}

void ProfileViewmodel::fetchLeaderBoardRankData(std::optional<LeaderboardFilter> selectedFilter,
                                                std::function<void(const RankAnswer &)> done)
{
    ask<LeaderBoardRankModel>(API::getLeaderBoardRanks(rankQuery(selectedFilter)), this,
                              [done = std::move(done)](RankAnswer answer) { done(answer); });
}

UpdateProfileQuery ProfileViewmodel::updateQuery(const std::optional<ProfileInfo> &profile)
{
    UpdateProfileQuery query;
    if (!profile)
        return query;
    query.description = profile->description.value_or(QString());
    for (const Department &tag : profile->expertiseTags)
        query.expertiseTags.append(tag.id);
    return query;
}

QString ProfileViewmodel::refusalText(const ServiceError *error)
{
    const QString reason = error ? error->serverMessage() : QString();
    //% "Your profile could not be updated. Please try again."
    return reason.isEmpty() ? qtTrId("profileNotUpdated") : reason;
}

void ProfileViewmodel::setUpdating(bool updating)
{
    if (m_isUpdating == updating)
        return;
    m_isUpdating = updating;
    emit isUpdatingChanged();
}

void ProfileViewmodel::updateProfile()
{
    if (m_isUpdating)
        return;
    setUpdating(true);
    changeInFlight(+1);
    QPointer<ProfileViewmodel> self(this);
    Service::urlResult<std::optional<bool>>(
        API::updateProfile(updateQuery(m_profile)), false,
        [self](Result<std::optional<bool>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setUpdating(false);
            self->changeInFlight(-1);
            // An answer of `false` is the server refusing the change, not a success.
            const bool accepted = result.isSuccess() && result.value().value_or(true);
            if (accepted) {
                self->setUpdateFailure(QString());
                emit self->isReloadProfile(true);
                emit self->isEdit(false);
                Clock::shared().singleShot(alertDelayMs, self, [self] {
                    if (self)
                        emit self->showAlert(true);
                });
                return;
            }
            if (result.isFailure() && failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                Console::print(lcProfile, QStringLiteral("this is 401"));
                forcedSignOut(status);
                emit self->isReloadProfile(false);
                return;
            }
            self->setUpdateFailure(refusalText(result.isFailure() ? &result.error() : nullptr));
            emit self->isEdit(true);
            emit self->isReloadProfile(false);
        },
        ReplyKind::acknowledgement);
}
