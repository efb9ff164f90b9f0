#include "browse/LearningPathCategorySelecterModel.h"

#include "announcement/AnnouncementsCatagories.h"
#include "base/LocalizationManager.h"
#include "browse/CategoryStrips.h"

static_assert(AnnouncementCategorizable<AnnouncementsCatagories>);
static_assert(AnnouncementCategorizable<LearningPathCatagories>);

LearningPathCategorySelecterModel::LearningPathCategorySelecterModel(QObject *parent) : QObject(parent)
{
    m_categories.setCategories(LearningPathCatagories::learn);
    connect(&m_categories, &CategorySelectorModel::currentIndexChanged, this,
            &LearningPathCategorySelecterModel::selectedChanged);
    // A language switch reads the titles again.
    connect(&m_categories, &CategorySelectorModel::countChanged, this,
            &LearningPathCategorySelecterModel::tabMarksChanged);
    connect(&LocalizationManager::shared(), &LocalizationManager::retranslate, this,
            &LearningPathCategorySelecterModel::retranslate);
}

LearningPathCatagories LearningPathCategorySelecterModel::selected() const
{
    const QList<LearningPathCatagories> tabs = LearningPathCompletedCatagories();
    const int index = selectedIndex();
    return !m_announcements && index >= 0 && index < tabs.size() ? tabs.at(index)
                                                                 : LearningPathCatagories::learn;
}

QString LearningPathCategorySelecterModel::selectedCategory() const
{
    if (!m_announcements)
        return jsonRawValue(selected());
    const QList<AnnouncementsCatagories> tabs = allCases(AnnouncementsCatagories::all);
    const int index = selectedIndex();
    return rawValue(index >= 0 && index < tabs.size() ? tabs.at(index) : AnnouncementsCatagories::all);
}

void LearningPathCategorySelecterModel::setAnnouncementView(bool announcements)
{
    if (m_announcements == announcements)
        return;
    m_announcements = announcements;
    retranslate();
    select(0);
    emit kindChanged();
    emit tabMarksChanged();
}

void LearningPathCategorySelecterModel::setUnreadCount(int count)
{
    if (m_unreadCount == count)
        return;
    m_unreadCount = count;
    emit unreadCountChanged();
    emit tabMarksChanged();
}

QVariantList LearningPathCategorySelecterModel::tabMarks() const
{
    QVariantList marks;
    for (int i = 0; i < m_categories.count(); ++i)
        marks.append(QVariantMap{{QStringLiteral("badge"), badgeText(i)},
                                 {QStringLiteral("titlePadding"), titlePadding(i)},
                                 {QStringLiteral("leadingPadding"), badgeLeadingPadding(i)}});
    return marks;
}

bool LearningPathCategorySelecterModel::isUnreadAt(int index) const
{
    if (index < 0 || index >= m_categories.count())
        return false;
    if (!m_announcements)
        return isUnreadCategory(LearningPathCompletedCatagories().value(index));
    return isUnreadCategory(allCases(AnnouncementsCatagories::all).value(index));
}

bool LearningPathCategorySelecterModel::showsBadge(int index) const
{
    return CategoryStrips::showsUnreadBadge(m_announcements, isUnreadAt(index), m_unreadCount);
}

QString LearningPathCategorySelecterModel::badgeText(int index) const
{
    return showsBadge(index) ? QString::number(m_unreadCount) : QString();
}

qreal LearningPathCategorySelecterModel::titlePadding(int index) const
{
    return CategoryStrips::titlePadding(m_announcements, isUnreadAt(index));
}

qreal LearningPathCategorySelecterModel::badgeLeadingPadding(int index) const
{
    return CategoryStrips::badgeLeadingPadding(showsBadge(index));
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
    if (m_announcements)
        m_categories.setCategories(AnnouncementsCatagories::all);
    else
        m_categories.setCategories(LearningPathCatagories::learn);
    select(index);
}
