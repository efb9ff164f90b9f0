#include "browse/LearningPathCategorySelecterModel.h"

#include "base/LocalizationManager.h"

LearningPathCategorySelecterModel::LearningPathCategorySelecterModel(QObject *parent) : QObject(parent)
{
    m_categories.setCategories(LearningPathCatagories::learn);
    connect(&m_categories, &CategorySelectorModel::currentIndexChanged, this,
            &LearningPathCategorySelecterModel::selectedChanged);
    // A language switch reads the titles again.
    connect(&LocalizationManager::shared(), &LocalizationManager::retranslate, this,
            &LearningPathCategorySelecterModel::retranslate);
}

LearningPathCatagories LearningPathCategorySelecterModel::selected() const
{
    const QList<LearningPathCatagories> tabs = LearningPathCompletedCatagories();
    const int index = selectedIndex();
    return index >= 0 && index < tabs.size() ? tabs.at(index) : LearningPathCatagories::learn;
}

void LearningPathCategorySelecterModel::select(int index)
{
    m_categories.setCurrentIndex(index);
}

void LearningPathCategorySelecterModel::move(int step)
{
    const int target = qBound(0, selectedIndex() + step, m_categories.count() - 1);
    select(target);
}

void LearningPathCategorySelecterModel::retranslate()
{
    const int index = selectedIndex();
    m_categories.setCategories(LearningPathCatagories::learn);
    select(index);
}
