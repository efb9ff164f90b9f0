#include "browse/BrowseCourseCategorySelecterModel.h"

#include "base/StoredProtection.h"
#include "base/User.h"
#include "browse/CategoryStrips.h"
#include "shell/BrowseLists.h"
#include "state/AppState.h"

#include <QCoreApplication>

namespace {

// The strip's titles, looked up by the category's raw value.
[[maybe_unused]] const char *const categoryTitleKeys[] = {
    //% "Courses"
    QT_TRID_NOOP("courses"),
    //% "Instructor-led"
    QT_TRID_NOOP("instructorLedCourses"),
    //% "Snippets"
    QT_TRID_NOOP("snippets"),
    //% "Events"
    QT_TRID_NOOP("events"),
    //% "Learning paths"
    QT_TRID_NOOP("learningPath"),
    //% "Books"
    QT_TRID_NOOP("book"),
};

constexpr BrowseCourseCategory everyCategory[] = {
    BrowseCourseCategory::courses, BrowseCourseCategory::instructorLedCourses, BrowseCourseCategory::snippets,
    BrowseCourseCategory::events,  BrowseCourseCategory::learningPath,         BrowseCourseCategory::book};

} // namespace

BrowseCourseCategorySelecterModel::BrowseCourseCategorySelecterModel(QObject *parent) : QObject(parent)
{
    const std::optional<BrowseCourseCategory> stored = AppState::shared().selectedBrowseTab();
    if (stored && *stored != BrowseCourseCategory::book)
        m_selected = *stored;
    reload();
}

QList<BrowseCourseCategory> BrowseCourseCategorySelecterModel::listed()
{
    return allCases(BrowseCourseCategory::courses);
}

bool BrowseCourseCategorySelecterModel::shouldShow(BrowseCourseCategory category,
                                                   const std::optional<QStringList> &permissions)
{
    return ::shouldShow(category, permissions);
}

bool BrowseCourseCategorySelecterModel::shouldShow(
    BrowseCourseCategory category, const std::optional<QStringList> &userPermissions,
    const std::optional<std::optional<QStringList>> &grantedPermissions)
{
    return shouldShow(category, Permission::currentList(userPermissions, grantedPermissions));
}

bool BrowseCourseCategorySelecterModel::guardsCaptures(int shown, bool prevent)
{
    return prevent && shown == int(BrowseCourseCategory::snippets);
}

bool BrowseCourseCategorySelecterModel::guardsCaptures() const
{
    return guardsCaptures(m_shown, StoredProtection::preventScreenshotScreenrecord());
}

void BrowseCourseCategorySelecterModel::setCategoryList(const QStringList &categories)
{
    if (m_categoryList == categories)
        return;
    m_categoryList = categories;
    emit categoryListChanged();
    reload();
}

void BrowseCourseCategorySelecterModel::tabAppeared() const
{
    AppState::shared().setFromCopyLink(false);
}

void BrowseCourseCategorySelecterModel::reload()
{
    const std::optional<QStringList> permissions = Permission::currentList();
    QList<BrowseCourseCategory> given;
    for (const QString &raw : std::as_const(m_categoryList)) {
        if (const std::optional<BrowseCourseCategory> category = browseCourseCategoryFromRaw(raw))
            given.append(*category);
    }
    m_offered.clear();
    QList<CategorySelectorModel::Entry> entries;
    for (const BrowseCourseCategory category : m_categoryList.isEmpty() ? listed() : given) {
        if (!shouldShow(category, permissions))
            continue;
        m_offered.append(category);
        entries.append({title(category), rawName(category), true});
    }
    m_categories.setEntries(entries);
    syncIndex();
}

void BrowseCourseCategorySelecterModel::setSelectedCategory(int category)
{
    bool known = false;
    for (const BrowseCourseCategory each : everyCategory)
        known = known || int(each) == category;
    if (!known || category == int(m_selected))
        return;
    m_selected = BrowseCourseCategory(category);
    syncIndex();
    emit selectedCategoryChanged();
}

int BrowseCourseCategorySelecterModel::shownCategory() const
{
    return m_shown;
}

void BrowseCourseCategorySelecterModel::syncIndex()
{
    int shown = -1;
    int index = -1;
    for (int i = 0; i < m_offered.size(); ++i) {
        if (m_offered.at(i) == m_selected)
            index = i;
    }
    if (index >= 0)
        shown = int(m_selected);
    else if (!m_offered.isEmpty())
        shown = int(m_offered.first());
    // The strip marks the list that is shown.
    if (shown >= 0)
        m_categories.setCurrentIndex(int(m_offered.indexOf(BrowseCourseCategory(shown))));
    if (shown != m_shown) {
        m_shown = shown;
        emit shownCategoryChanged();
    }
}

void BrowseCourseCategorySelecterModel::select(int index)
{
    if (index < 0 || index >= m_offered.size())
        return;
    CategoryStrips::tapped();
    setSelectedCategory(int(m_offered.at(index)));
}

void BrowseCourseCategorySelecterModel::move(int step)
{
    const int at = m_offered.indexOf(BrowseCourseCategory(m_shown));
    if (at >= 0)
        select(at + step);
}

void BrowseCourseCategorySelecterModel::listAppeared(int category) const
{
    QStringList others;
    for (const BrowseCourseCategory each : everyCategory) {
        if (int(each) != category)
            others.append(rawName(each));
    }
    BrowseLists &lists = BrowseLists::shared();
    for (const QString &other : std::as_const(others))
        lists.setSearchText(other, QString());
    lists.resetFilterCounts(others);
}
