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

// The route of the hand-built list request; the edition's prefix goes in front of it.
const QString filteredPath = QStringLiteral("/courses");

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

QList<Pager<Course>::Role> courseRoles()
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
    : QObject(parent), m_store(store), m_status(status), m_pager(courseRoles(), true)
{
    m_plain = m_pager.addState([this](const PageRequest &request) { sendPlain(request); });
    m_filtered = m_pager.addState([this](const PageRequest &request) { sendFiltered(request); });
    connect(&m_pager, &PagedListModel::loadingChanged, this, &CoursesViewModel::updateLoading);
    connect(&m_pager, &PagedListModel::countChanged, this, &CoursesViewModel::coursesChanged);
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

QString CoursesViewModel::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return error->localizedDescription();
    return QString();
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

void CoursesViewModel::setIsfilter(bool filter)
{
    if (m_isfilter == filter)
        return;
    m_isfilter = filter;
    emit isfilterChanged();
}

void CoursesViewModel::setFromMainView(bool fromMainView)
{
    if (m_fromMainView == fromMainView)
        return;
    m_fromMainView = fromMainView;
    emit fromMainViewChanged();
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

QList<URLQueryItem> CoursesViewModel::filterQueryItems(int page) const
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

    QList<URLQueryItem> items{{QStringLiteral("status"), statusText()},
                              {QStringLiteral("search"), m_searchText},
                              {QStringLiteral("page"), QString::number(page)},
                              {QStringLiteral("pageSize"), QString::number(pageSize)}};
    items.append(categories);
    items.append(levels);
    items.append(tags);
    return items;
}

void CoursesViewModel::getCourses()
{
    m_pager.load(m_plain);
}

void CoursesViewModel::applyCourseFilter()
{
    m_pager.load(m_filtered);
}

void CoursesViewModel::sendPlain(const PageRequest &request)
{
    if (m_previewRows) {
        CourseResult page;
        page.data = *std::exchange(m_previewRows, std::nullopt);
        page.total = page.data.size();
        handleResult(request, page);
        return;
    }
    setLoadedForProfile(false);
    Console::print(lcCourse, QStringLiteral("Loading page number :: ") + QString::number(request.page));
    QPointer<CoursesViewModel> self(this);
    Service::urlResult<CourseResult>(
        API::getCourses(CourseQuery::make(m_status, m_searchText, request.page)), false,
        [self, request](Result<CourseResult, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answer(request, result, status);
        });
}

std::optional<URLRequest> CoursesViewModel::filteredRequest(int page) const
{
    return Service::makeURLRequest(filteredPath, filterQueryItems(page), HTTPMethod::get());
}

void CoursesViewModel::sendFiltered(const PageRequest &request)
{
    const std::optional<URLRequest> urlRequest = filteredRequest(request.page);
    if (!urlRequest) {
        // Nothing goes out and no reply will come: the list fails at once instead of loading for ever.
        m_pager.fail(request);
        setViewState(CoursesViewState::failure(ServiceError::noInternetConnection(
            AnyError(HTTPError::invalidURL(std::make_shared<URLString>(filteredPath))), QString())));
        return;
    }
    QPointer<CoursesViewModel> self(this);
    Service::urlResultWithQueriesAsArray<CourseResult>(
        *urlRequest, false,
        [self, request](Result<CourseResult, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answer(request, result, status);
        });
}

void CoursesViewModel::answer(const PageRequest &request, const Result<CourseResult, ServiceError> &result,
                              std::optional<int> status)
{
    if (!m_pager.isCurrent(request)) {
        // A reply to a request that a restart superseded.
        Console::print(lcCourse, QStringLiteral("Someee issue"));
        return;
    }
    if (result.isSuccess()) {
        handleResult(request, result.value());
        return;
    }
    const std::optional<CoursesViewState> state =
        stateForFailure<QList<Course>>(result.error(), status, localized(QStringLiteral("noCoursesFound")));
    if (state && state->kind() == ViewStateCase::noData) {
        // A reply without payload ends the list like an empty page.
        handleResult(request, CourseResult{});
        return;
    }
    m_pager.fail(request);
    if (!state) {
        forcedSignOut(status);
        return;
    }
    if (request.state == m_plain)
        setLoadedForProfile(false);
    setViewState(*state);
}

void CoursesViewModel::handleResult(const PageRequest &request, const CourseResult &result)
{
    const PageAnswer answer = m_pager.acceptReply(request, result);
    if (!answer.applied) {
        Console::print(lcCourse, QStringLiteral("Someee issue"));
        return;
    }
    emit pagingChanged();
    const QList<Course> &rows = m_pager.rows();
    if (rows.isEmpty())
        setViewState(CoursesViewState::noData(localized(QStringLiteral("noCoursesFound"))));
    else
        setViewState(CoursesViewState::success(rows));
    setLoadedForProfile(true);
    if (m_onFetchComplete) {
        // A copy: the completion may start another refresh, which replaces it.
        const std::function<void()> completion = m_onFetchComplete;
        completion();
    }
}

void CoursesViewModel::fetchCourses()
{
    {
        // The restart and the new first page are one change: isLoading does not blink off between.
        const QScopedValueRollback<bool> restarting(m_restarting, true);
        m_pager.restart();
        emit pagingChanged();
        setViewState(CoursesViewState::loading());
        const int state = m_isfilter ? m_filtered : m_plain;
        m_pager.setActiveState(state);
        m_pager.load(state);
    }
    updateLoading();
}

void CoursesViewModel::retry()
{
    fetchCourses();
}

void CoursesViewModel::searchAllCourses()
{
    setStatus(m_searchText.isEmpty() ? CourseStatus::recent : CourseStatus::all);
    fetchCourses();
}

void CoursesViewModel::searchMyCourses()
{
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
                             &CoursesViewModel::searchAllCourses, &CoursesViewModel::cancelAllCourseSearch>(
            this));
}

void CoursesViewModel::fetchMore(int state, const QString &trace)
{
    if (m_pager.isInFlight(state))
        return;
    if (!m_pager.hasMore(state)) {
        setViewState(CoursesViewState::success(m_pager.rows()));
        return;
    }
    Console::print(lcCourse, trace + QString::number(m_pager.page(state)));
    setViewState(CoursesViewState::loadingMore(m_pager.rows()));
    m_pager.loadMore(state);
}

void CoursesViewModel::fetchMoreCourses()
{
    fetchMore(m_plain, QStringLiteral("moreeeeePage NUMBER "));
}

void CoursesViewModel::fetchMoreFilterCourses()
{
    fetchMore(m_filtered, QStringLiteral("moreeeeePage NUMBER "));
}

void CoursesViewModel::refresh(std::function<void()> completion)
{
    m_onFetchComplete = std::move(completion);
    fetchCourses();
}

void CoursesViewModel::update()
{
    setViewState(CoursesViewState::loading());
    fetchCourses();
}

void CoursesViewModel::showForPreview(const QList<Course> &rows, CoursesViewState state)
{
    m_pager.restart();
    m_pager.setActiveState(m_plain);
    if (!rows.isEmpty()) {
        m_previewRows = rows;
        m_pager.load(m_plain);
    }
    emit pagingChanged();
    updateLoading();
    setViewState(std::move(state));
}

void CoursesViewModel::setViewState(CoursesViewState state)
{
    // Screens compare states by case only; every new state is announced.
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void CoursesViewModel::setLoadedForProfile(bool loaded)
{
    if (m_loadedForProfile == loaded)
        return;
    m_loadedForProfile = loaded;
    emit loadedForProfileChanged();
}

void CoursesViewModel::updateLoading()
{
    if (m_restarting)
        return;
    const bool loading = m_pager.isLoading();
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}
