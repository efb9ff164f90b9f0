#pragma once

#include "api/ServiceError.h"
#include "course/Course.h"
#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"
#include "filter/CourseFilterTarget.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "kit/Result.h"
#include "kit/URLConvertible.h"
#include "kit/URLRequest.h"
#include "ui/ListMachine.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class SettingsStore;

// The course list on the list machine: 16 a page, its rows kept once by id, plain through the route
// table or filtered by the hand-built request to "/courses".
struct CourseListKind {
    using Row = Course;
    using Page = CourseResult;
    static constexpr qint64 pageSize = 16;
    static constexpr bool hasFilter = true;
    static constexpr Console::Area logArea = lcCourse;
    static QString droppedPageTrace() { return QStringLiteral("Someee issue"); }
    static QString path() { return QStringLiteral("/courses"); }
    static QString emptyText();
    static QList<RowRole<Course>> roles();
    static qint64 idOf(const Course &course) { return course.id; }
};

// The paged list of courses of one status ("all", "recent", or the learner's courses yet to start,
// ongoing or completed), loaded page by page either as the plain request of the route table or as
// the filtered request with the category, level and tag choices, on the list machine (ListMachine):
// courses kept once by id (the first occurrence stays), one page of each request in flight, replies
// to requests a restart superseded dropped, paging stopped on the last page or on a page that brings
// no new course; a reply without payload is the end of the list, a surviving 401 signs out.
// moc and the QML type description see the machine's face as the base: the machine adds no
// meta-object of its own (a template cannot), so the properties and operations are the face's.
#ifdef Q_MOC_RUN
#define VELMORA_COURSE_LIST_MACHINE PagedListBase
#else
#define VELMORA_COURSE_LIST_MACHINE ListMachine<CourseListKind>
#endif
class CoursesViewModel : public VELMORA_COURSE_LIST_MACHINE, public CourseFilterTarget {
    Q_OBJECT
    Q_INTERFACES(CourseFilterTarget)
    QML_ELEMENT
    QML_UNCREATABLE("The root and MainViewModel make the course lists")

    // The status's raw value as sent ("all", "recent", "yetToStart", "ongoing", "completed").
    Q_PROPERTY(QString status READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool shouldUpdate READ shouldUpdate WRITE setShouldUpdate NOTIFY shouldUpdateChanged)
    Q_PROPERTY(bool loadedForProfile READ loadedForProfile NOTIFY loadedForProfileChanged)
    Q_PROPERTY(
        int noOfCourseFilter READ noOfCourseFilter WRITE setNoOfCourseFilter NOTIFY noOfCourseFilterChanged)
    // The merged courses, one row per course, with a role per field the course rows show.
    Q_PROPERTY(PagedListModel *courses READ coursesModel CONSTANT)
    Q_PROPERTY(bool noRecords READ noRecords NOTIFY coursesChanged)

public:
    using CoursesViewState = ViewState<QList<Course>>;

    // The stored filter choices of the course filter sheet.
    static QString selectedTagsKey() { return FilterKeys::selectedCourseTags(); }
    static QString selectedCategoryKey() { return FilterKeys::selectedCourseCategory(); }
    static QString selectedLevelKey() { return FilterKeys::selectedCourselevel(); }

    // Sends nothing until a screen asks. A store given here replaces the process-wide one (tests).
    explicit CoursesViewModel(CourseStatus status, QObject *parent = nullptr, SettingsStore *store = nullptr);

    CourseStatus status() const { return m_status; }
    QString statusText() const;
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool shouldUpdate() const { return m_shouldUpdate; }
    void setShouldUpdate(bool update);
    bool loadedForProfile() const { return m_loadedForProfile; }
    int noOfCourseFilter() const { return m_noOfCourseFilter; }
    void setNoOfCourseFilter(int count);

    const QList<Category> &selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(const QList<Category> &categories) override { m_selectedCategory = categories; }
    const QList<Courselevel> &selectedLevel() const { return m_selectedLevel; }
    void setSelectedLevel(const QList<Courselevel> &levels) override { m_selectedLevel = levels; }
    const QList<BrowseFilterTagsData> &selectedTags() const { return m_selectedTags; }
    void setSelectedTags(const QList<BrowseFilterTagsData> &tags) override { m_selectedTags = tags; }
    // What the course filter sheet's Apply hands over and restarts.
    void setIsfilter(bool filter) override { PagedListBase::setIsfilter(filter); }
    void setFromMainView(bool fromMainView) override { PagedListBase::setFromMainView(fromMainView); }
    void setCourseFilterCount(int count) override { setNoOfCourseFilter(count); }
    void reloadFilteredList() override { fetchCourses(); }

    const QList<Course> &courses() const { return rows(); }
    PagedListModel *coursesModel() { return rowsModel(); }
    bool noRecords() const { return rows().isEmpty(); }

    // The stored filter choices; a value that is missing or not a list of the expected type is no
    // selection.
    QStringList passSelectedTags() const;
    QList<qint64> passSelectedCategory() const;
    QList<qint64> passSelectedLevel() const;

    // Sends the plain request, or the filtered one, for the next page of that request (the first
    // after a restart); nothing while a page of it is on its way.
    Q_INVOKABLE void getCourses() { load(false); }
    Q_INVOKABLE void applyCourseFilter() { load(true); }
    // Restarts the list at page 1 and sends the first page of the request `isfilter` chooses.
    Q_INVOKABLE void fetchCourses() { reload(); }
    Q_INVOKABLE void retry() { reload(); }
    // "recent" without a search text, "all" with one; then a restart.
    Q_INVOKABLE void searchAllCourses();
    Q_INVOKABLE void searchMyCourses() { reload(); }
    Q_INVOKABLE void cancelMyCourseSearch();
    Q_INVOKABLE void cancelAllCourseSearch();
    // Joins the Browse lists as the courses list: its filter count, search text, search and cancel.
    void joinBrowseList();
    // The next page, when the list has one and none is on its way.
    Q_INVOKABLE void fetchMoreCourses() { fetchMoreIn(false); }
    Q_INVOKABLE void fetchMoreFilterCourses() { fetchMoreIn(true); }
    Q_INVOKABLE void update() { reload(); }

signals:
    void statusChanged();
    void searchTextChanged();
    void shouldUpdateChanged();
    void loadedForProfileChanged();
    void noOfCourseFilterChanged();
    void coursesChanged();

protected:
    QList<URLQueryItem> leadingItems() const override;
    QList<URLQueryItem> filterItems() const override;
    void sendPlain(const PageRequest &request, PageReply reply) override;
    void pageSent(bool filtered) override;
    void pageApplied() override { setLoadedForProfile(true); }
    void pageRefused(bool filtered) override;

private:
    void setStatus(CourseStatus status);
    void setLoadedForProfile(bool loaded);

    CourseStatus m_status;
    QList<Category> m_selectedCategory;
    QList<Courselevel> m_selectedLevel;
    QList<BrowseFilterTagsData> m_selectedTags;
    QString m_searchText;
    bool m_shouldUpdate = false;
    bool m_loadedForProfile = false;
    int m_noOfCourseFilter = 0;
};
