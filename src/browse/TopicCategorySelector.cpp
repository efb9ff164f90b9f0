#include "browse/TopicCategorySelector.h"

#include "base/LocalizationManager.h"
#include "ui/Theme.h"

TopicCategorySelector::TopicCategorySelector(QObject *parent)
    : QObject(parent), m_bgColor(Theme().viewBackground())
{
    m_categories.setCategories(TopicLandingSelector::all);
    connect(&m_categories, &CategorySelectorModel::currentIndexChanged, this,
            &TopicCategorySelector::selectedChanged);
    connect(&LocalizationManager::shared(), &LocalizationManager::retranslate, this,
            &TopicCategorySelector::retranslate);
}

TopicLandingSelector TopicCategorySelector::selected() const
{
    const QList<TopicLandingSelector> tabs = allCases(TopicLandingSelector::all);
    const int index = selectedIndex();
    return index >= 0 && index < tabs.size() ? tabs.at(index) : TopicLandingSelector::all;
}

void TopicCategorySelector::setSelectedCategory(const QString &raw)
{
    if (const std::optional<TopicLandingSelector> tab = topicLandingSelectorFromRaw(raw))
        setSelected(*tab);
}

void TopicCategorySelector::setSelected(TopicLandingSelector tab)
{
    select(int(allCases(TopicLandingSelector::all).indexOf(tab)));
}

void TopicCategorySelector::setBgColor(const QColor &color)
{
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    emit bgColorChanged();
}

void TopicCategorySelector::select(int index)
{
    m_categories.setCurrentIndex(index);
}

void TopicCategorySelector::move(int step)
{
    select(qBound(0, selectedIndex() + step, m_categories.count() - 1));
}

void TopicCategorySelector::retranslate()
{
    const int index = selectedIndex();
    m_categories.setCategories(TopicLandingSelector::all);
    select(index);
}
