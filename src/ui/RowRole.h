#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>

#include <functional>

// A role a list's screens read: its name and how a row gives its value. The shared pager and the
// whole-reply rows model both take their roles in this form.
template <class Row> struct RowRole {
    QByteArray name;
    std::function<QVariant(const Row &)> value;
};

template <class Row> QList<QByteArray> roleNamesOf(const QList<RowRole<Row>> &roles)
{
    QList<QByteArray> names;
    names.reserve(roles.size());
    for (const RowRole<Row> &role : roles)
        names.append(role.name);
    return names;
}
