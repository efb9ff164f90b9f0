#pragma once

#include "api/ServiceError.h"
#include "course/Course.h"
#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"
#include "filter/FilterKeys.h"
#include "kit/Result.h"
#include "kit/URLConvertible.h"
#include "kit/URLRequest.h"
#include "ui/Pager.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class SettingsStore;

// The paged list of courses of one status ("all", "recent", or the learner's courses yet to start,
// ongoing or completed), loaded page by page either as the plain request of the route table or as
// the filtered request with the category, level and tag choices. Both requests feed one shared pager
// with two states, which de-duplicates courses by id (the first occurrence stays), keeps one page of
// each request in flight, drops the replies to requests a restart superseded, and stops paging on the
// last page or on a page that brings no new course.
//
// Failures go through stateForFailure(): a reply without payload is the end of the list (the empty
// state when nothing has come), a 401 that survived the token refresh signs the learner out and
// leaves the published state as it is, everything else is the failure state.
class CoursesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root and MainViewModel make the course lists")

    // The status's raw value as sent ("all", "recent", "yetToStart", "ongoing", "completed").
    Q_PROPERTY(QString status READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    // The empty state's text, or the failure's text; empty in the other states.
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(bool shouldUpdate READ shouldUpdate WRITE setShouldUpdate NOTIFY shouldUpdateChanged)
    Q_PROPERTY(bool loadedForProfile READ loadedForProfile NOTIFY loadedForProfileChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(
        int noOfCourseFilter READ noOfCourseFilter WRITE setNoOfCourseFilter NOTIFY noOfCourseFilterChanged)
    Q_PROPERTY(bool isfilter READ isfilter WRITE setIsfilter NOTIFY isfilterChanged)
    Q_PROPERTY(bool fromMainView READ fromMainView WRITE setFromMainView NOTIFY fromMainViewChanged)
    // The merged courses, one row per course, with a role per field the course rows show.
    Q_PROPERTY(PagedListModel *courses READ coursesModel CONSTANT)
    Q_PROPERTY(bool noRecords READ noRecords NOTIFY coursesChanged)
    Q_PROPERTY(int page READ page NOTIFY pagingChanged)
    Q_PROPERTY(int filterPage READ filterPage NOTIFY pagingChanged)
    Q_PROPERTY(int total READ total NOTIFY pagingChanged)
    Q_PROPERTY(int filterTotalPage READ filterTotalPage NOTIFY pagingChanged)

public:
    using CoursesViewState = ViewState<QList<Course>>;

    // The stored filter choices of the course filter sheet.
    static QString selectedTagsKey() { return FilterKeys::selectedCourseTags(); }
    static QString selectedCategoryKey() { return FilterKeys::selectedCourseCategory(); }
    static QString selectedLevelKey() { return FilterKeys::selectedCourselevel(); }
    static constexpr qint64 pageSize = 16;

    // Sends nothing until a screen asks. A store given here replaces the process-wide one (tests).
    explicit CoursesViewModel(CourseStatus status, QObject *parent = nullptr, SettingsStore *store = nullptr);

    CourseStatus status() const { return m_status; }
    QString statusText() const;
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    const CoursesViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    QString viewStateMessage() const;
    bool shouldUpdate() const { return m_shouldUpdate; }
    void setShouldUpdate(bool update);
    bool loadedForProfile() const { return m_loadedForProfile; }
    bool isLoading() const { return m_isLoading; }
    int noOfCourseFilter() const { return m_noOfCourseFilter; }
    void setNoOfCourseFilter(int count);
    bool isfilter() const { return m_isfilter; }
    void setIsfilter(bool filter);
    bool fromMainView() const { return m_fromMainView; }
    void setFromMainView(bool fromMainView);

    const QList<Category> &selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(const QList<Category> &categories) { m_selectedCategory = categories; }
    const QList<Courselevel> &selectedLevel() const { return m_selectedLevel; }
    void setSelectedLevel(const QList<Courselevel> &levels) { m_selectedLevel = levels; }
    const QList<BrowseFilterTagsData> &selectedTags() const { return m_selectedTags; }
    void setSelectedTags(const QList<BrowseFilterTagsData> &tags) { m_selectedTags = tags; }

    const QList<Course> &courses() const { return m_pager.rows(); }
    PagedListModel *coursesModel() { return &m_pager; }
    bool noRecords() const { return m_pager.rows().isEmpty(); }
    // The next page of each request, and the total of its latest reply.
    int page() const { return m_pager.page(m_plain); }
    int filterPage() const { return m_pager.page(m_filtered); }
    int total() const { return int(m_pager.total(m_plain)); }
    int filterTotalPage() const { return int(m_pager.total(m_filtered)); }

    // The stored filter choices; a value that is missing or not a list of the expected type is no
    // selection.
    QStringList passSelectedTags() const;
    QList<qint64> passSelectedCategory() const;
    QList<qint64> passSelectedLevel() const;

    // The query items of the filtered request for this page, in the order they go out.
    QList<URLQueryItem> filterQueryItems(int page) const;
    // The filtered request for this page as it goes out; nothing when no URL can be formed.
    std::optional<URLRequest> filteredRequest(int page) const;

    // Sends the plain request, or the filtered one, for the next page of that request (the first
    // after a restart); nothing while a page of it is on its way.
    Q_INVOKABLE void getCourses();
    Q_INVOKABLE void applyCourseFilter();
    // Restarts the list at page 1 and sends the first page of the request `isfilter` chooses.
    Q_INVOKABLE void fetchCourses();
    Q_INVOKABLE void retry();
    // "recent" without a search text, "all" with one; then a restart.
    Q_INVOKABLE void searchAllCourses();
    Q_INVOKABLE void searchMyCourses();
    Q_INVOKABLE void cancelMyCourseSearch();
    Q_INVOKABLE void cancelAllCourseSearch();
    // Joins the Browse lists as the courses list: its filter count, search text, search and cancel.
    void joinBrowseList();
    // The next page, when the list has one and none is on its way.
    Q_INVOKABLE void fetchMoreCourses();
    Q_INVOKABLE void fetchMoreFilterCourses();
    // Restarts the list; `completion` runs after this page and after every later page handled, until
    // another refresh replaces it.
    void refresh(std::function<void()> completion);
    Q_INVOKABLE void update();
    // Shows `rows` as a first page without asking the server, then `state` (loading, noData and
    // failure replace what the rows would show): the tour's and the render tests' fixed lists.
    void showForPreview(const QList<Course> &rows, CoursesViewState state);

signals:
    void statusChanged();
    void searchTextChanged();
    void viewStateChanged();
    void shouldUpdateChanged();
    void loadedForProfileChanged();
    void isLoadingChanged();
    void noOfCourseFilterChanged();
    void isfilterChanged();
    void fromMainViewChanged();
    void coursesChanged();
    void pagingChanged();

private:
    void sendPlain(const PageRequest &request);
    void sendFiltered(const PageRequest &request);
    void answer(const PageRequest &request, const Result<CourseResult, ServiceError> &result,
                std::optional<int> status);
    void handleResult(const PageRequest &request, const CourseResult &result);
    void fetchMore(int state, const QString &trace);
    void setStatus(CourseStatus status);
    void setViewState(CoursesViewState state);
    void setLoadedForProfile(bool loaded);
    void updateLoading();

    SettingsStore *m_store = nullptr;
    CourseStatus m_status;
    Pager<Course> m_pager;
    int m_plain = 0;
    int m_filtered = 0;
    std::function<void()> m_onFetchComplete;
    bool m_isfilter = false;
    QList<Category> m_selectedCategory;
    QList<Courselevel> m_selectedLevel;
    QList<BrowseFilterTagsData> m_selectedTags;
    bool m_fromMainView = false;
    QString m_searchText;
    CoursesViewState m_viewState;
    bool m_shouldUpdate = false;
    bool m_loadedForProfile = false;
    bool m_isLoading = false;
    bool m_restarting = false;
    std::optional<QList<Course>> m_previewRows;
    int m_noOfCourseFilter = 0;
};
