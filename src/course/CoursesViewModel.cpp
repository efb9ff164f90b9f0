#include "course/CoursesViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "base/ZvUserDefault.h"
#include "browse/BrowseCourseCategory.h"
#include "course/CourseQuery.h"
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

QVariant urlText(const std::optional<QUrl> &url)
{
    return url ? QVariant(url->toString()) : QVariant();
}

QString rawValueOf(CourseStatus status)
{
    for (const auto &raw : jsonRawValues(status))
        if (raw.value == status)
            return QString::fromUtf8(raw.rawValue);
    return QString();
}

} // namespace

QString CourseListKind::emptyText()
{
    return localized(QStringLiteral("noCoursesFound"));
}

QList<RowRole<Course>> CourseListKind::roles()
{
    return {
        {"courseId", [](const Course &course) { return QVariant(course.id); }},
        // The row's own course, which its card keeps (not a position read again later).
        {"course", [](const Course &course) { return QVariant::fromValue(course); }},
        {"name", [](const Course &course) { return QVariant(course.name); }},
        {"createdAt", [](const Course &course) { return QVariant(course.createdAt); }},
        {"category", [](const Course &course) { return QVariant(course.category); }},
        {"level", [](const Course &course) { return QVariant(course.level); }},
        {"image", [](const Course &course) { return optionalValue(course.image); }},
        {"imageUrl", [](const Course &course) { return urlText(course.imageUrl); }},
        {"imageUrlSmall", [](const Course &course) { return urlText(course.imageUrlSmall); }},
        {"isOpen", [](const Course &course) { return QVariant(course.accessRight == AccessRight::open); }},
        {"isSelfPaced", [](const Course &course) { return QVariant(course.type == CourseType::selfPaced); }},
        {"newStatus", [](const Course &course) { return QVariant(course.newStatus); }},
        {"isArchived", [](const Course &course) { return optionalValue(course.isArchived); }},
        {"isCompleted", [](const Course &course) { return optionalValue(course.isCompleted); }},
        {"courseStatus", [](const Course &course) { return optionalValue(course.status); }},
        {"progress", [](const Course &course) { return optionalValue(course.progress); }},
        {"isLockedCourse", [](const Course &course) { return optionalValue(course.isLockedCourse); }},
        {"isOverdueCourse", [](const Course &course) { return optionalValue(course.isOverdueCourse); }},
        {"creditScore", [](const Course &course) { return optionalValue(course.creditScore); }},
    };
}

namespace {

QString describe(const QVariant &stored)
{
    if (!stored.isValid())
        return QStringLiteral("nil");
    if (stored.metaType().id() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant &element : stored.toList())
            parts.append(element.toString());
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return stored.toString();
}

QString describe(const QList<URLQueryItem> &items)
{
    QStringList parts;
    for (const URLQueryItem &item : items)
        parts.append(item.name + QLatin1Char('=') + item.value.value_or(QString()));
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

CoursesViewModel::CoursesViewModel(CourseStatus status, QObject *parent, SettingsStore *store)
    : ListMachine(store, parent), m_status(status)
{
    connect(rowsModel(), &PagedListModel::countChanged, this, &CoursesViewModel::coursesChanged);
}

QString CoursesViewModel::statusText() const
{
    return rawValueOf(m_status);
}

void CoursesViewModel::setStatus(CourseStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void CoursesViewModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void CoursesViewModel::setShouldUpdate(bool update)
{
    if (m_shouldUpdate == update)
        return;
    m_shouldUpdate = update;
    emit shouldUpdateChanged();
}

void CoursesViewModel::setNoOfCourseFilter(int count)
{
    if (m_noOfCourseFilter == count)
        return;
    m_noOfCourseFilter = count;
    emit noOfCourseFilterChanged();
}

QStringList CoursesViewModel::passSelectedTags() const
{
    Console::print(lcCourse, QStringLiteral("selected tags courses ===") +
                                 describe(ZvStoredValueDetail::storeOf(m_store).value(selectedTagsKey())));
    return FilterSelections::texts(selectedTagsKey(), m_store);
}

QList<qint64> CoursesViewModel::passSelectedCategory() const
{
    Console::print(lcCourse,
                   QStringLiteral("selected tags category ===") +
                       describe(ZvStoredValueDetail::storeOf(m_store).value(selectedCategoryKey())));
    return FilterSelections::ids(selectedCategoryKey(), m_store);
}

QList<qint64> CoursesViewModel::passSelectedLevel() const
{
    return FilterSelections::ids(selectedLevelKey(), m_store);
}

QList<URLQueryItem> CoursesViewModel::leadingItems() const
{
    return {{QStringLiteral("status"), statusText()}, {QStringLiteral("search"), m_searchText}};
}

QList<URLQueryItem> CoursesViewModel::filterItems() const
{
    const auto numbered = [](const QString &facet, qsizetype index, const QString &value) {
        return URLQueryItem{QStringLiteral("filters[%1][%2]").arg(facet).arg(index), value};
    };
    QList<URLQueryItem> categories;
    QList<URLQueryItem> levels;
    QList<URLQueryItem> tags;
    if (m_fromMainView) {
        const QList<qint64> categoryIds = passSelectedCategory();
        for (qsizetype i = 0; i < categoryIds.size(); ++i)
            categories.append(numbered(QStringLiteral("category"), i, QString::number(categoryIds.at(i))));
        const QList<qint64> levelIds = passSelectedLevel();
        for (qsizetype i = 0; i < levelIds.size(); ++i)
            levels.append(numbered(QStringLiteral("level"), i, QString::number(levelIds.at(i))));
        const QStringList tagTexts = passSelectedTags();
        for (qsizetype i = 0; i < tagTexts.size(); ++i)
            tags.append(numbered(QStringLiteral("tags"), i, tagTexts.at(i)));
    } else {
        for (qsizetype i = 0; i < m_selectedCategory.size(); ++i)
            categories.append(numbered(QStringLiteral("category"), i,
                                       QString::number(m_selectedCategory.at(i).id.value_or(0))));
        for (qsizetype i = 0; i < m_selectedLevel.size(); ++i)
            levels.append(
                numbered(QStringLiteral("level"), i, QString::number(m_selectedLevel.at(i).id.value_or(0))));
        for (qsizetype i = 0; i < m_selectedTags.size(); ++i)
            tags.append(numbered(QStringLiteral("tags"), i, m_selectedTags.at(i).tag.value_or(QString())));
    }
    Console::print(lcCourse, QStringLiteral("categoryQueryItems===") + describe(categories));
    QList<URLQueryItem> items = categories;
    items.append(levels);
    items.append(tags);
    return items;
}

void CoursesViewModel::sendPlain(const PageRequest &request, PageReply reply)
{
    Console::print(lcCourse, QStringLiteral("Loading page number :: ") + QString::number(request.page));
    Service::urlResult<CourseResult>(API::getCourses(CourseQuery::make(m_status, m_searchText, request.page)),
                                     false, std::move(reply));
}

void CoursesViewModel::pageSent(bool filtered)
{
    if (!filtered)
        setLoadedForProfile(false);
}

void CoursesViewModel::pageRefused(bool filtered)
{
    if (!filtered)
        setLoadedForProfile(false);
}

void CoursesViewModel::searchAllCourses()
{
    setStatus(m_searchText.isEmpty() ? CourseStatus::recent : CourseStatus::all);
    fetchCourses();
}

void CoursesViewModel::cancelMyCourseSearch()
{
    setSearchText(QString());
    searchMyCourses();
}

void CoursesViewModel::cancelAllCourseSearch()
{
    setSearchText(QString());
    searchAllCourses();
}

void CoursesViewModel::joinBrowseList()
{
    BrowseLists::shared().join(
        rawName(BrowseCourseCategory::courses), this,
        BrowseListMember::of<&CoursesViewModel::noOfCourseFilter, &CoursesViewModel::setNoOfCourseFilter,
                             &CoursesViewModel::searchMyCourses, &CoursesViewModel::cancelMyCourseSearch>(
            this));
}

void CoursesViewModel::setLoadedForProfile(bool loaded)
{
    if (m_loadedForProfile == loaded)
        return;
    m_loadedForProfile = loaded;
    emit loadedForProfileChanged();
}
