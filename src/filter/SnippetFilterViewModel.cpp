#include "filter/SnippetFilterViewModel.h"

#include "api/API.h"
#include "auth/ForcedSignOut.h"
#include "controls/RecordVariants.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "kit/URLConvertible.h"

#include <memory>

SnippetFilterViewModel::SnippetFilterViewModel(QObject *parent) : FilterOptionsLoader(parent) {}

QVariantList SnippetFilterViewModel::userListVariant() const
{
    return RecordVariants::toVariantList(m_userList);
}

void SnippetFilterViewModel::getPostedUsers()
{
    using Users = QList<SnippetPostedUsersData>;
    if (m_answersUsersForPreview) {
        if (m_usersPreview) {
            handlePostedUsersResult(*m_usersPreview);
            emit snippetApiSuccess(true);
        } else {
            m_userViewState = UsersViewState::failure(ServiceError::noInternetConnection(
                AnyError(HTTPError::invalidURL(std::make_shared<URLString>(QStringLiteral("/posted-users")))),
                QString()));
            emit userViewStateChanged();
        }
        return;
    }
    Service::urlResult<Users>(
        API::getPostedUsers(), true,
        track<Users>(
            Kind::postedUsers, [this](Result<Users, ServiceError> result, std::optional<int> status) {
                if (result.isSuccess()) {
                    handlePostedUsersResult(result.value());
                    emit snippetApiSuccess(true);
                    return;
                }
                Console::print(lcFilter, QStringLiteral("Posted users failed: %1").arg(status.value_or(0)));
                const auto state = failureState<std::optional<Users>>(result.error(), status);
                if (!state) {
                    forcedSignOut(status);
                    return;
                }
                m_userViewState = *state;
                emit userViewStateChanged();
            }));
}

void SnippetFilterViewModel::handlePostedUsersResult(const QList<SnippetPostedUsersData> &users)
{
    m_userList = users;
    emit userListChanged();
    // Names and ids of other learners: only under the debug category.
    for (const SnippetPostedUsersData &user : users)
        Console::print(
            lcFilter,
            QStringLiteral("posted user %1 %2").arg(user.id.value_or(0)).arg(user.name.value_or(QString())));
    if (m_userList.isEmpty())
        m_userViewState = UsersViewState::noData(noDataText());
    else
        m_userViewState = UsersViewState::success(m_userList);
    emit userViewStateChanged();
}

void SnippetFilterViewModel::getSnippetTags()
{
    loadTags(API::getSnippetTags());
}
