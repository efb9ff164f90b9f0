#pragma once

#include "api/ServiceError.h"
#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"
#include "filter/FilterKeys.h"
#include "ilt/ILTCourses.h"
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

// The browse tab's instructor-led courses, ten a page, searched by the search text and, while a filter
// is applied, narrowed by the category, level and tag choices. The plain request goes through the route
// table, the filtered one is built by hand; both feed one shared pager with two states, which keeps the
// first copy of a course that comes again, has one page of each request in flight and drops the replies
// to requests a restart superseded. Paging and retry stay in the mode the list is in: a filtered list
// asks for its next page, and retries, with the filtered request and its own total.
//
// Failures go through stateForFailure(): a reply without payload ends the list (the empty state when
// nothing has come), a 401 that survived the token refresh signs the learner out on either request and
// leaves the published state as it is, everything else is the failure state.
class InstructorLedCourseViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root makes the instructor-led course list")

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    // The empty state's text, or the failure's text; empty in the other states.
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(bool loadedForProfile READ loadedForProfile NOTIFY loadedForProfileChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(
        int noOfCourseFilter READ noOfCourseFilter WRITE setNoOfCourseFilter NOTIFY noOfCourseFilterChanged)
    Q_PROPERTY(bool isfilter READ isfilter WRITE setIsfilter NOTIFY isfilterChanged)
    Q_PROPERTY(bool fromMainView READ fromMainView WRITE setFromMainView NOTIFY fromMainViewChanged)
    // The merged courses, one row per course; the role "iltCourse" is the row's ILTCourses.
    Q_PROPERTY(PagedListModel *iltCourses READ iltCoursesModel CONSTANT)
    Q_PROPERTY(int page READ page NOTIFY pagingChanged)
    Q_PROPERTY(int filterPage READ filterPage NOTIFY pagingChanged)
    Q_PROPERTY(int total READ total NOTIFY pagingChanged)
    Q_PROPERTY(int filterTotalPage READ filterTotalPage NOTIFY pagingChanged)

public:
    using ListViewState = ViewState<QList<ILTCourses>>;

    static constexpr qint64 pageSize = 10;
    // The route of the hand-built request; the edition's prefix goes in front of it.
    static QString filteredPath() { return QStringLiteral("/browse-training"); }

    // Sends nothing until a screen asks. A store given here replaces the process-wide one (tests).
    explicit InstructorLedCourseViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    const ListViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    QString viewStateMessage() const;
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

    const QList<ILTCourses> &iltCourses() const { return m_pager.rows(); }
    PagedListModel *iltCoursesModel() { return &m_pager; }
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

    // The next page of the plain request, or of the filtered one (the first after a restart); nothing
    // while a page of it is on its way.
    Q_INVOKABLE void getILTCourses();
    Q_INVOKABLE void applyILTCourseFilter();
    // The list screen's first load: a restart, then the request `isfilter` chooses.
    Q_INVOKABLE void fetchILTCourse();
    // A restart, then the plain request whatever `isfilter` holds.
    Q_INVOKABLE void fetchILTCourses();
    // The error screen's action: the first load again, in the list's current mode.
    Q_INVOKABLE void retry();
    // A restart of the plain list; `completion` runs after this page and after every later page
    // handled, until another refresh replaces it.
    void refresh(std::function<void()> completion);
    Q_INVOKABLE void refresh();
    // The next page of the current mode, when the list has one and none is on its way.
    Q_INVOKABLE void fetchMoreILTCourses();
    // Joins the Browse lists as the instructor-led courses: its filter count, search text, search and
    // cancel.
    void joinBrowseList();
    // Shows `rows` as a first page without asking the server, then `state`: the tour's and the render
    // tests' fixed lists.
    void showForPreview(const QList<ILTCourses> &rows, ListViewState state);

signals:
    void searchTextChanged();
    void viewStateChanged();
    void loadedForProfileChanged();
    void isLoadingChanged();
    void noOfCourseFilterChanged();
    void isfilterChanged();
    void fromMainViewChanged();
    void pagingChanged();

private:
    void sendPlain(const PageRequest &request);
    void sendFiltered(const PageRequest &request);
    void answer(const PageRequest &request, const Result<ILTCourseResult, ServiceError> &result,
                std::optional<int> status);
    void handleResult(const PageRequest &request, const ILTCourseResult &result);
    void restartWith(int state);
    void setViewState(ListViewState state);
    void setLoadedForProfile(bool loaded);
    void updateLoading();

    SettingsStore *m_store = nullptr;
    Pager<ILTCourses> m_pager;
    int m_plain = 0;
    int m_filtered = 0;
    std::function<void()> m_onFetchComplete;
    bool m_isfilter = false;
    QList<Category> m_selectedCategory;
    QList<Courselevel> m_selectedLevel;
    QList<BrowseFilterTagsData> m_selectedTags;
    bool m_fromMainView = false;
    QString m_searchText;
    ListViewState m_viewState;
    bool m_loadedForProfile = false;
    bool m_isLoading = false;
    bool m_restarting = false;
    std::optional<QList<ILTCourses>> m_previewRows;
    int m_noOfCourseFilter = 0;
};
