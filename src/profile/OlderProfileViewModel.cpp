#include "profile/OlderProfileViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "kit/Console.h"
#include "profile/ProfileViewmodel.h"

#include <QPointer>

namespace {

// The view models of the older screens never show the status-code page: those statuses fail.
template <class T>
std::optional<ViewState<T>> failedState(const ServiceError &error, std::optional<int> status)
{
    //% "No courses found"
    std::optional<ViewState<T>> state = stateForFailure<T>(error, status, qtTrId("noCoursesFound"));
    if (state && state->kind() == ViewStateCase::failureWithStatusCode)
        return ViewState<T>::failure(error);
    return state;
}

void signOut(std::optional<int> status)
{
    Console::print(lcProfile, QStringLiteral("this is 401"));
    forcedSignOut(status);
}

} // namespace

ProfileViewModel::ProfileViewModel(QObject *parent) : QObject(parent), m_profileInfo(ProfileInfo::sample()) {}

QString ProfileViewModel::failureHeadingText() const
{
    const ServiceError *error = m_viewState.error();
    return error ? failureHeading(*error) : QString();
}

void ProfileViewModel::setSelectedUserProfileCategory(UserProfileCategory category)
{
    if (m_selected == category)
        return;
    m_selected = category;
    emit selectedUserProfileCategoryChanged();
}

void ProfileViewModel::setSelectedCategoryValue(int value)
{
    const QList<UserProfileCategory> all = allCases(UserProfileCategory{});
    if (value >= 0 && value < all.size())
        setSelectedUserProfileCategory(all.at(value));
}

void ProfileViewModel::setProfileInfo(const ProfileInfo &profile)
{
    m_profileInfo = profile;
    emit profileInfoChanged();
}

void ProfileViewModel::setNavigate(bool navigate)
{
    if (m_navigate == navigate)
        return;
    m_navigate = navigate;
    emit navigateChanged();
}

void ProfileViewModel::setViewState(ViewState<ProfileInfo> state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void ProfileViewModel::setViewState1(ViewState<bool> state)
{
    m_viewState1 = std::move(state);
    emit viewState1Changed();
}

void ProfileViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void ProfileViewModel::setUpdateFailure(const QString &text)
{
    if (m_updateFailure == text)
        return;
    m_updateFailure = text;
    emit updateFailureChanged();
}

void ProfileViewModel::getUserProfile()
{
    QPointer<ProfileViewModel> self(this);
    const quint64 load = ++m_latestLoad;
    Service::urlResult<ProfileInfo>(
        API::userProfile(), false,
        [self, load](Result<ProfileInfo, ServiceError> result, std::optional<int> status) {
            if (!self || load != self->m_latestLoad)
                return;
            if (result.isSuccess()) {
                // The record is not written: it carries the learner's e-mail.
                Console::print(lcProfile, QStringLiteral("result-- user-profile"));
                self->setViewState(ViewState<ProfileInfo>::success(result.value()));
                self->setProfileInfo(result.value());
                return;
            }
            if (std::optional<ViewState<ProfileInfo>> state =
                    failedState<ProfileInfo>(result.error(), status))
                self->setViewState(std::move(*state));
            else
                signOut(status);
        });
}

void ProfileViewModel::updateProfile()
{
    if (m_isLoading)
        return;
    setLoading(true);
    QPointer<ProfileViewModel> self(this);
    Service::urlResult<std::optional<bool>>(
        API::updateProfile(ProfileViewmodel::updateQuery(m_profileInfo)), false,
        [self](Result<std::optional<bool>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setLoading(false);
            // A `false` answer is the server refusing the change.
            if (result.isSuccess() && result.value().value_or(true)) {
                self->setUpdateFailure(QString());
                self->setViewState1(ViewState<bool>::success(true));
                emit self->isEdit(false);
                emit self->show(true);
                return;
            }
            if (result.isFailure() && failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                signOut(status);
                return;
            }
            const ServiceError error =
                result.isFailure() ? result.error() : ServiceError::serverError(AnyError(), QString());
            self->setUpdateFailure(ProfileViewmodel::refusalText(result.isFailure() ? &error : nullptr));
            self->setViewState1(ViewState<bool>::failure(error));
            emit self->isEdit(true);
        },
        ReplyKind::acknowledgement);
}

void ProfileViewModel::showLoaded(const ProfileInfo &profile)
{
    setViewState(ViewState<ProfileInfo>::success(profile));
    setProfileInfo(profile);
}

void ProfileViewModel::showFailed(const ServiceError &error)
{
    setViewState(ViewState<ProfileInfo>::failure(error));
}
