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

QList<Pager<ILTCourses>::Role> courseRoles()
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

} // namespace

InstructorLedCourseViewModel::InstructorLedCourseViewModel(QObject *parent, SettingsStore *store)
    : QObject(parent), m_store(store), m_pager(courseRoles(), true)
{
    m_plain = m_pager.addState([this](const PageRequest &request) { sendPlain(request); });
    m_filtered = m_pager.addState([this](const PageRequest &request) { sendFiltered(request); });
    connect(&m_pager, &PagedListModel::loadingChanged, this, &InstructorLedCourseViewModel::updateLoading);
}

void InstructorLedCourseViewModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

QString InstructorLedCourseViewModel::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return error->localizedDescription();
    return QString();
}

void InstructorLedCourseViewModel::setNoOfCourseFilter(int count)
{
    if (m_noOfCourseFilter == count)
        return;
    m_noOfCourseFilter = count;
    emit noOfCourseFilterChanged();
}

void InstructorLedCourseViewModel::setIsfilter(bool filter)
{
    if (m_isfilter == filter)
        return;
    m_isfilter = filter;
    emit isfilterChanged();
}

void InstructorLedCourseViewModel::setFromMainView(bool fromMainView)
{
    if (m_fromMainView == fromMainView)
        return;
    m_fromMainView = fromMainView;
    emit fromMainViewChanged();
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

QList<URLQueryItem> InstructorLedCourseViewModel::filterQueryItems(int page) const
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
    QList<URLQueryItem> items{{QStringLiteral("search"), m_searchText},
                              {QStringLiteral("page"), QString::number(page)},
                              {QStringLiteral("pageSize"), QString::number(pageSize)}};
    for (qsizetype i = 0; i < categoryIds.size(); ++i)
        items.append(numbered(QStringLiteral("category"), i, QString::number(categoryIds.at(i))));
    for (qsizetype i = 0; i < levelIds.size(); ++i)
        items.append(numbered(QStringLiteral("level"), i, QString::number(levelIds.at(i))));
    for (qsizetype i = 0; i < tagTexts.size(); ++i)
        items.append(numbered(QStringLiteral("tags"), i, tagTexts.at(i)));
    return items;
}

std::optional<URLRequest> InstructorLedCourseViewModel::filteredRequest(int page) const
{
    return Service::makeURLRequest(filteredPath(), filterQueryItems(page), HTTPMethod::get());
}

void InstructorLedCourseViewModel::getILTCourses()
{
    m_pager.load(m_plain);
}

void InstructorLedCourseViewModel::applyILTCourseFilter()
{
    m_pager.load(m_filtered);
}

void InstructorLedCourseViewModel::sendPlain(const PageRequest &request)
{
    if (m_previewRows) {
        ILTCourseResult page;
        page.data = *std::exchange(m_previewRows, std::nullopt);
        page.total = page.data.size();
        handleResult(request, page);
        return;
    }
    setLoadedForProfile(false);
    ILTCourseQuery query;
    // Sent also when empty: the server reads no search as every course.
    query.search = m_searchText;
    query.page = request.page;
    query.pageSize = pageSize;
    QPointer<InstructorLedCourseViewModel> self(this);
    Service::urlResult<ILTCourseResult>(
        API::getILTCourses(query), false,
        [self, request](Result<ILTCourseResult, ServiceError> result, std::optional<int> status) {
            // A refused session ends even when the list that asked is gone.
            if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
                forcedSignOut(status);
            if (self)
                self->answer(request, result, status);
        });
}

void InstructorLedCourseViewModel::sendFiltered(const PageRequest &request)
{
    const std::optional<URLRequest> urlRequest = filteredRequest(request.page);
    if (!urlRequest) {
        // Nothing goes out and no reply will come: the list fails at once instead of loading for ever.
        m_pager.fail(request);
        setViewState(ListViewState::failure(ServiceError::noInternetConnection(
            AnyError(HTTPError::invalidURL(std::make_shared<URLString>(filteredPath()))), QString())));
        return;
    }
    QPointer<InstructorLedCourseViewModel> self(this);
    Service::urlResultWithQueriesAsArray<ILTCourseResult>(
        *urlRequest, false,
        [self, request](Result<ILTCourseResult, ServiceError> result, std::optional<int> status) {
            if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
                forcedSignOut(status);
            if (self)
                self->answer(request, result, status);
        });
}

void InstructorLedCourseViewModel::answer(const PageRequest &request,
                                          const Result<ILTCourseResult, ServiceError> &result,
                                          std::optional<int> status)
{
    if (!m_pager.isCurrent(request)) {
        Console::print(lcIlt, QStringLiteral("Instructor-led page dropped: the list started again"));
        return;
    }
    if (result.isSuccess()) {
        handleResult(request, result.value());
        return;
    }
    const std::optional<ListViewState> state = stateForFailure<QList<ILTCourses>>(
        result.error(), status, localized(QStringLiteral("noCoursesFound")));
    if (state && state->kind() == ViewStateCase::noData) {
        // A reply without payload ends the list like an empty page.
        handleResult(request, ILTCourseResult{});
        return;
    }
    m_pager.fail(request);
    if (!state)
        return;
    if (request.state == m_plain)
        setLoadedForProfile(false);
    setViewState(*state);
}

void InstructorLedCourseViewModel::handleResult(const PageRequest &request, const ILTCourseResult &result)
{
    const PageAnswer answer = m_pager.acceptReply(request, result);
    if (!answer.applied)
        return;
    emit pagingChanged();
    const QList<ILTCourses> &rows = m_pager.rows();
    if (rows.isEmpty())
        setViewState(ListViewState::noData(localized(QStringLiteral("noCoursesFound"))));
    else
        setViewState(ListViewState::success(rows));
    setLoadedForProfile(true);
    if (m_onFetchComplete) {
        // A copy: the completion may start another refresh, which replaces it.
        const std::function<void()> completion = m_onFetchComplete;
        completion();
    }
}

void InstructorLedCourseViewModel::restartWith(int state)
{
    {
        // The restart and the new first page are one change: isLoading does not blink off between.
        const QScopedValueRollback<bool> restarting(m_restarting, true);
        m_pager.restart();
        emit pagingChanged();
        setViewState(ListViewState::loading());
        m_pager.setActiveState(state);
        m_pager.load(state);
    }
    updateLoading();
}

void InstructorLedCourseViewModel::fetchILTCourse()
{
    restartWith(m_isfilter ? m_filtered : m_plain);
}

void InstructorLedCourseViewModel::fetchILTCourses()
{
    restartWith(m_plain);
}

void InstructorLedCourseViewModel::retry()
{
    // A filtered list that failed loads its filtered first page again, never the whole catalogue.
    fetchILTCourse();
}

void InstructorLedCourseViewModel::refresh(std::function<void()> completion)
{
    m_onFetchComplete = std::move(completion);
    fetchILTCourses();
}

void InstructorLedCourseViewModel::refresh()
{
    refresh(std::function<void()>());
}

void InstructorLedCourseViewModel::fetchMoreILTCourses()
{
    const int state = m_isfilter ? m_filtered : m_plain;
    if (m_pager.isInFlight(state))
        return;
    if (m_pager.rows().isEmpty() || !m_pager.hasMore(state)) {
        setViewState(m_pager.rows().isEmpty() ? m_viewState : ListViewState::success(m_pager.rows()));
        return;
    }
    setViewState(ListViewState::loadingMore(m_pager.rows()));
    m_pager.loadMore(state);
}

void InstructorLedCourseViewModel::joinBrowseList()
{
    BrowseLists::shared().join(rawName(BrowseCourseCategory::instructorLedCourses), this,
                               BrowseListMember::of<&InstructorLedCourseViewModel::noOfCourseFilter,
                                                    &InstructorLedCourseViewModel::setNoOfCourseFilter,
                                                    &InstructorLedCourseViewModel::fetchILTCourse>(this));
}

void InstructorLedCourseViewModel::showForPreview(const QList<ILTCourses> &rows, ListViewState state)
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

void InstructorLedCourseViewModel::setViewState(ListViewState state)
{
    // Screens compare states by case only; every new state is announced.
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void InstructorLedCourseViewModel::setLoadedForProfile(bool loaded)
{
    if (m_loadedForProfile == loaded)
        return;
    m_loadedForProfile = loaded;
    emit loadedForProfileChanged();
}

void InstructorLedCourseViewModel::updateLoading()
{
    if (m_restarting)
        return;
    const bool loading = m_pager.isLoading();
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}
