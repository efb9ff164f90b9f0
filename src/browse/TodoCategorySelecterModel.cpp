#include "browse/TodoCategorySelecterModel.h"

#include "base/User.h"

TodoCategorySelecterModel::TodoCategorySelecterModel(QObject *parent) : QObject(parent)
{
    reload();
}

QList<MyToDoTypeSelecter> TodoCategorySelecterModel::offered(const std::optional<QStringList> &permissions)
{
    const QList<MyToDoTypeSelecter> every = allCases(MyToDoTypeSelecter{});
    if (!permissions || permissions->contains(QStringLiteral("browse_events")))
        return every;
    // The rule as the strip has it: with the to-do kinds' titles it keeps every kind in practice.
    QList<MyToDoTypeSelecter> kept;
    for (const MyToDoTypeSelecter kind : every) {
        if (title(kind).toLower() == QStringLiteral("courses"))
            kept.append(kind);
    }
    return kept.isEmpty() ? every : kept;
}

std::optional<QStringList> TodoCategorySelecterModel::storedPermissions()
{
    return Permission::currentList();
}

void TodoCategorySelecterModel::reload()
{
    m_kinds = offered(storedPermissions());
    QList<CategorySelectorModel::Entry> entries;
    for (const MyToDoTypeSelecter kind : std::as_const(m_kinds))
        entries.append({title(kind), QVariant::fromValue(id(kind)), true});
    m_categories.setEntries(entries);
    syncIndex();
}

void TodoCategorySelecterModel::setSelectedCategory(const QString &raw)
{
    if (m_selected == raw)
        return;
    m_selected = raw;
    syncIndex();
    emit selectedCategoryChanged();
}

void TodoCategorySelecterModel::syncIndex()
{
    for (int i = 0; i < m_kinds.size(); ++i) {
        if (id(m_kinds.at(i)) == m_selected) {
            m_categories.setCurrentIndex(i);
            return;
        }
    }
}

void TodoCategorySelecterModel::select(int index)
{
    if (index < 0 || index >= m_kinds.size())
        return;
    setSelectedCategory(id(m_kinds.at(index)));
}

void TodoCategorySelecterModel::move(int step)
{
    select(m_categories.currentIndex() + step);
}
