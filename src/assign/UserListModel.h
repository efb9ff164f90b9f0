#pragma once

#include "assign/AssignUsers.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

// The declared shape of an assignable-users reply. The list loads read the envelope's `result`
// straight as a list of AssignUsers; this record is its whole form, for the demo server and tests.
struct UserListModel {
    bool success = false;
    QString message;
    QList<AssignUsers> result;

    bool operator==(const UserListModel &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &UserListModel::success),
                          JSONField("message", &UserListModel::message),
                          JSONField("result", &UserListModel::result)};
    }
};
