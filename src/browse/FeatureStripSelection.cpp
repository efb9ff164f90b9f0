#include "browse/FeatureStripSelection.h"

#include "base/LocalizationManager.h"
#include "base/User.h"
#include "browse/CategoryStrips.h"

FeatureStripSelection::FeatureStripSelection(QStringList everyCase,
                                             std::function<QString(const QString &)> title, bool narrows,
                                             QObject *parent)
    : QObject(parent), m_everyCase(std::move(everyCase)), m_title(std::move(title)), m_narrows(narrows),
      m_selected(m_everyCase.value(0))
{
    connect(&LocalizationManager::shared(), &LocalizationManager::retranslate, this,
            &FeatureStripSelection::reload);
    reload();
}

void FeatureStripSelection::reload()
{
    if (!m_categoryList.isEmpty() || !m_narrows)
        m_offered = m_categoryList.isEmpty() ? m_everyCase : m_categoryList;
    else
        m_offered = CategoryStrips::offered({}, m_everyCase, Permission::currentList());
    QList<CategorySelectorModel::Entry> entries;
    for (const QString &raw : std::as_const(m_offered))
        entries.append({m_title(raw), raw, true});
    m_categories.setEntries(entries);
    if (selectedIndex() >= 0)
        m_categories.setCurrentIndex(selectedIndex());
    emit selectedChanged();
}

void FeatureStripSelection::setSelectedCategory(const QString &raw)
{
    if (m_selected == raw || !m_everyCase.contains(raw))
        return;
    m_selected = raw;
    if (selectedIndex() >= 0)
        m_categories.setCurrentIndex(selectedIndex());
    emit selectedChanged();
}

void FeatureStripSelection::setCategoryList(const QStringList &categories)
{
    if (m_categoryList == categories)
        return;
    m_categoryList = categories;
    emit categoryListChanged();
    reload();
}

void FeatureStripSelection::select(int index)
{
    if (index < 0 || index >= m_offered.size())
        return;
    CategoryStrips::tapped();
    setSelectedCategory(m_offered.at(index));
}

void FeatureStripSelection::move(int step)
{
    const int at = selectedIndex();
    select(qBound(0, (at < 0 ? 0 : at) + step, int(m_offered.size()) - 1));
}
