#pragma once

#include "api/ServiceError.h"
#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"
#include "filter/CourseFilterTarget.h"
#include "filter/FilterKeys.h"
#include "ilt/ILTCourses.h"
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

// The instructor-led list on the list machine: ten a page, its rows kept once by id, plain through
// the route table or filtered by the hand-built request to "/browse-training".
struct InstructorLedListKind {
    using Row = ILTCourses;
    using Page = ILTCourseResult;
    static constexpr qint64 pageSize = 10;
    static constexpr bool hasFilter = true;
    static constexpr Console::Area logArea = lcIlt;
    static QString droppedPageTrace()
    {
        return QStringLiteral("Instructor-led page dropped: the list started again");
    }
    static QString path() { return QStringLiteral("/browse-training"); }
    static QString emptyText();
    static QList<RowRole<ILTCourses>> roles();
    static qint64 idOf(const ILTCourses &course) { return course.id; }
};

// The browse tab's instructor-led courses, ten a page, searched by the search text and, while a filter
// is applied, narrowed by the category, level and tag choices, on the list machine (ListMachine). Paging
// and retry stay in the mode the list is in: a filtered list asks for its next page, and retries, with
// the filtered request and its own total; a refresh reloads the plain list.
// moc and the QML type description see the machine's face as the base: the machine adds no
// meta-object of its own (a template cannot), so the properties and operations are the face's.
#ifdef Q_MOC_RUN
#define VELMORA_ILT_LIST_MACHINE PagedListBase
#else
#define VELMORA_ILT_LIST_MACHINE ListMachine<InstructorLedListKind>
#endif
class InstructorLedCourseViewModel : public VELMORA_ILT_LIST_MACHINE, public CourseFilterTarget {
    Q_OBJECT
    Q_INTERFACES(CourseFilterTarget)
    QML_ELEMENT
    QML_UNCREATABLE("The root makes the instructor-led course list")

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool loadedForProfile READ loadedForProfile NOTIFY loadedForProfileChanged)
    Q_PROPERTY(
        int noOfCourseFilter READ noOfCourseFilter WRITE setNoOfCourseFilter NOTIFY noOfCourseFilterChanged)
    // The merged courses, one row per course; the role "iltCourse" is the row's ILTCourses.
    Q_PROPERTY(PagedListModel *iltCourses READ iltCoursesModel CONSTANT)

public:
    // The route of the hand-built request; the edition's prefix goes in front of it.
    static QString filteredPath() { return InstructorLedListKind::path(); }

    // Sends nothing until a screen asks. A store given here replaces the process-wide one (tests).
    explicit InstructorLedCourseViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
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
    void reloadFilteredList() override { fetchILTCourse(); }

    const QList<ILTCourses> &iltCourses() const { return rows(); }
    PagedListModel *iltCoursesModel() { return rowsModel(); }

    // The stored filter choices; a value that is missing or not a list of the expected type is no
    // selection.
    QStringList passSelectedTags() const;
    QList<qint64> passSelectedCategory() const;
    QList<qint64> passSelectedLevel() const;

    // The next page of the plain request, or of the filtered one (the first after a restart); nothing
    // while a page of it is on its way.
    Q_INVOKABLE void getILTCourses() { load(false); }
    Q_INVOKABLE void applyILTCourseFilter() { load(true); }
    // The list screen's first load: a restart, then the request `isfilter` chooses.
    Q_INVOKABLE void fetchILTCourse() { reload(); }
    // A restart, then the plain request whatever `isfilter` holds.
    Q_INVOKABLE void fetchILTCourses() { reloadIn(false); }
    // The error screen's action: the first load again, in the list's current mode (a filtered list
    // that failed loads its filtered first page again, never the whole catalogue).
    Q_INVOKABLE void retry() { reload(); }
    // A restart of the plain list; `completion` runs after this page and after every later page
    // handled, until another refresh replaces it.
    using PagedListBase::refresh;
    Q_INVOKABLE void refresh() { PagedListBase::refresh(std::function<void()>()); }
    // The next page of the current mode, when the list has one and none is on its way.
    Q_INVOKABLE void fetchMoreILTCourses() { fetchMore(); }
    // Joins the Browse lists as the instructor-led courses: its filter count, search text, search and
    // cancel.
    void joinBrowseList();

signals:
    void searchTextChanged();
    void loadedForProfileChanged();
    void noOfCourseFilterChanged();

protected:
    QList<URLQueryItem> leadingItems() const override;
    QList<URLQueryItem> filterItems() const override;
    void sendPlain(const PageRequest &request, PageReply reply) override;
    void reloadForRefresh() override { fetchILTCourses(); }
    void pageSent(bool filtered) override;
    void pageApplied() override { setLoadedForProfile(true); }
    void pageRefused(bool filtered) override;

private:
    void setLoadedForProfile(bool loaded);

    QList<Category> m_selectedCategory;
    QList<Courselevel> m_selectedLevel;
    QList<BrowseFilterTagsData> m_selectedTags;
    QString m_searchText;
    bool m_loadedForProfile = false;
    int m_noOfCourseFilter = 0;
};
