#pragma once

#include "assign/AssignUsers.h"

#include <QList>
#include <QString>
#include <QStringList>

// The suggestion list under an assign form's chip input: the entries of one snapshot of the list
// (taken when the list shows) whose full name, in lower case, begins with the typed text in lower
// case, in the server's order. No trimming, no match inside a name, no e-mail. An entry may be picked
// when it is a group or the server says it can enrol; the others are drawn muted and only raise the
// form's not-authorised toast.
class UserListingSnapshot {
public:
    UserListingSnapshot() = default;
    explicit UserListingSnapshot(const QList<AssignUsers> &users);

    static bool allowed(const AssignUsers &user);

    const QList<AssignUsers> &users() const { return m_users; }
    bool isEmpty() const { return m_users.isEmpty(); }
    // The positions of the matching entries in the snapshot.
    QList<int> matching(const QString &typed) const;

private:
    QList<AssignUsers> m_users;
    QStringList m_lowerNames;
};
