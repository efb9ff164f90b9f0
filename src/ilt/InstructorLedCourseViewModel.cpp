#include "ilt/InstructorLedCourseViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "browse/BrowseCourseCategory.h"
#include "ilt/ILTCourseQuery.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "shell/BrowseLists.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QVariant>

#include <memory>
#include <utility>

namespace {

QVariant optionalValue(const auto &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

QString InstructorLedListKind::emptyText()
{
    return localized(QStringLiteral("noCoursesFound"));
}

QList<RowRole<ILTCourses>> InstructorLedListKind::roles()
{
    return {
        {"courseId", [](const ILTCourses &course) { return QVariant(course.id); }},
        // The row's own course, which its card hands to the entry (not a position read again later).
        {"iltCourse", [](const ILTCourses &course) { return QVariant::fromValue(course); }},
        {"name", [](const ILTCourses &course) { return optionalValue(course.name); }},
        {"imageUrl",
         [](const ILTCourses &course) {
             return course.imageUrl ? QVariant(course.imageUrl->toString()) : QVariant();
         }},
        {"categoryName", [](const ILTCourses &course) { return optionalValue(course.categoryName); }},
        {"courseStart", [](const ILTCourses &course) { return QVariant(course.courseStart()); }},
        {"courseEnd", [](const ILTCourses &course) { return QVariant(course.courseEnd()); }},
        {"location", [](const ILTCourses &course) { return optionalValue(course.location); }},
        {"creditScore",
         [](const ILTCourses &course) { return QVariant(course.convertCreditScoreToFloat()); }},
        {"isEnrolled", [](const ILTCourses &course) { return QVariant(course.isEnrolled.value_or(false)); }},
    };
}

InstructorLedCourseViewModel::InstructorLedCourseViewModel(QObject *parent, SettingsStore *store)
    : ListMachine(store, parent)
{
}

void InstructorLedCourseViewModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void InstructorLedCourseViewModel::setNoOfCourseFilter(int count)
{
    if (m_noOfCourseFilter == count)
        return;
    m_noOfCourseFilter = count;
    emit noOfCourseFilterChanged();
}

QStringList InstructorLedCourseViewModel::passSelectedTags() const
{
    return FilterSelections::texts(FilterKeys::selectedILTCourseTags(), m_store);
}

QList<qint64> InstructorLedCourseViewModel::passSelectedCategory() const
{
    return FilterSelections::ids(FilterKeys::selectedILTCourseCategory(), m_store);
}

QList<qint64> InstructorLedCourseViewModel::passSelectedLevel() const
{
    return FilterSelections::ids(FilterKeys::selectedILTCourselevel(), m_store);
}

QList<URLQueryItem> InstructorLedCourseViewModel::leadingItems() const
{
    return {{QStringLiteral("search"), m_searchText}};
}

QList<URLQueryItem> InstructorLedCourseViewModel::filterItems() const
{
    const auto numbered = [](const QString &facet, qsizetype index, const QString &value) {
        return URLQueryItem{QStringLiteral("filters[%1][%2]").arg(facet).arg(index), value};
    };
    QList<qint64> categoryIds;
    QList<qint64> levelIds;
    QStringList tagTexts;
    if (m_fromMainView) {
        categoryIds = passSelectedCategory();
        levelIds = passSelectedLevel();
        tagTexts = passSelectedTags();
    } else {
        for (const Category &category : m_selectedCategory)
            categoryIds.append(category.id.value_or(0));
        for (const Courselevel &level : m_selectedLevel)
            levelIds.append(level.id.value_or(0));
        for (const BrowseFilterTagsData &tag : m_selectedTags)
            tagTexts.append(tag.tag.value_or(QString()));
    }
    QList<URLQueryItem> items;
    for (qsizetype i = 0; i < categoryIds.size(); ++i)
        items.append(numbered(QStringLiteral("category"), i, QString::number(categoryIds.at(i))));
    for (qsizetype i = 0; i < levelIds.size(); ++i)
        items.append(numbered(QStringLiteral("level"), i, QString::number(levelIds.at(i))));
    for (qsizetype i = 0; i < tagTexts.size(); ++i)
        items.append(numbered(QStringLiteral("tags"), i, tagTexts.at(i)));
    return items;
}

void InstructorLedCourseViewModel::sendPlain(const PageRequest &request, PageReply reply)
{
    ILTCourseQuery query;
    // Sent also when empty: the server reads no search as every course.
    query.search = m_searchText;
    query.page = request.page;
    query.pageSize = pageSize;
    Service::urlResult<ILTCourseResult>(API::getILTCourses(query), false, std::move(reply));
}

void InstructorLedCourseViewModel::pageSent(bool filtered)
{
    if (!filtered)
        setLoadedForProfile(false);
}

void InstructorLedCourseViewModel::pageRefused(bool filtered)
{
    if (!filtered)
        setLoadedForProfile(false);
}

void InstructorLedCourseViewModel::joinBrowseList()
{
    BrowseLists::shared().join(rawName(BrowseCourseCategory::instructorLedCourses), this,
                               BrowseListMember::of<&InstructorLedCourseViewModel::noOfCourseFilter,
                                                    &InstructorLedCourseViewModel::setNoOfCourseFilter,
                                                    &InstructorLedCourseViewModel::fetchILTCourse>(this));
}

void InstructorLedCourseViewModel::setLoadedForProfile(bool loaded)
{
    if (m_loadedForProfile == loaded)
        return;
    m_loadedForProfile = loaded;
    emit loadedForProfileChanged();
}
