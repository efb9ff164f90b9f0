#include "assign/UserListingRules.h"

UserListingSnapshot::UserListingSnapshot(const QList<AssignUsers> &users) : m_users(users)
{
    m_lowerNames.reserve(users.size());
    for (const AssignUsers &user : users)
        m_lowerNames.append(user.fullName.toLower());
}

bool UserListingSnapshot::allowed(const AssignUsers &user)
{
    return user.isGroup.value_or(false) || user.canEnroll.value_or(false);
}

QList<int> UserListingSnapshot::matching(const QString &typed) const
{
    QList<int> found;
    if (typed.isEmpty())
        return found;
    const QString lower = typed.toLower();
    for (int at = 0; at < m_lowerNames.size(); ++at)
        if (m_lowerNames.at(at).startsWith(lower))
            found.append(at);
    return found;
}
