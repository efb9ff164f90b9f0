#include "browse/TodoCategorySelecterModel.h"

#include "base/User.h"
#include "browse/CategoryStrips.h"

TodoCategorySelecterModel::TodoCategorySelecterModel(QObject *parent) : QObject(parent)
{
    reload();
}

QList<MyToDoTypeSelecter> TodoCategorySelecterModel::offered(const std::optional<QStringList> &permissions)
{
    QStringList every;
    for (const MyToDoTypeSelecter kind : allCases(MyToDoTypeSelecter{}))
        every.append(id(kind));
    QList<MyToDoTypeSelecter> kinds;
    for (const QString &raw : CategoryStrips::offered({}, every, permissions)) {
        if (const std::optional<MyToDoTypeSelecter> kind = myToDoTypeFromRaw(raw))
            kinds.append(*kind);
    }
    return kinds;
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
    CategoryStrips::tapped();
    setSelectedCategory(id(m_kinds.at(index)));
}

void TodoCategorySelecterModel::move(int step)
{
    select(m_categories.currentIndex() + step);
}
