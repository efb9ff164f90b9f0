#pragma once

#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"
#include "filter/CourseFilterTarget.h"
#include "kit/Console.h"
#include "kit/URLRequest.h"
#include "learningpath/BrowseLearningRecords.h"
#include "ui/ListMachine.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class SettingsStore;

// The learning-path catalogue on the list machine: plain pages of 10 through the route table, filtered
// pages of 16 by the hand-built request to "/browse-learning-path"; one row per path id (the first copy,
// where it first arrived), rows without an id all kept.
struct LearningPathListKind {
    using Row = BrowseLearningData;
    using Page = LearningResult;
    // The filtered request's page size; the plain request asks for plainPageSize.
    static constexpr qint64 pageSize = 16;
    static constexpr qint64 plainPageSize = 10;
    static constexpr bool hasFilter = true;
    static constexpr Console::Area logArea = lcLearningPath;
    static QString droppedPageTrace() { return QStringLiteral("Someee issue"); }
    static QString path() { return QStringLiteral("/browse-learning-path"); }
    // The empty list's text, as the platform words it (the screen shows its own heading).
    static QString emptyText() { return QStringLiteral("No Events added yet!!"); }
    static QList<RowRole<BrowseLearningData>> roles();
    // The path's id; a row without one is never taken for a repeat: each gets an id of its own, below
    // every id the server gives.
    static qint64 idOf(const BrowseLearningData &row);
};

// The learning paths of the Browse tab, one instance per catalogue for the life of the root: the plain
// list (narrowed by the search text) or the filtered list (categories, levels and topics, from the
// stored choices when `fromMainView`, else from the lists the filter sheet handed over). One page of each
// request in flight; a reply that a restart superseded is dropped; paging stops on the last page or on a
// page that brings no new path. A reply without payload is the empty list, a 401 that survives the token
// refresh signs out, anything else (a real 402 and a reply that does not decode included) is the failure
// state with its retry.
#ifdef Q_MOC_RUN
#define VELMORA_LEARNING_PATH_LIST_MACHINE PagedListBase
#else
#define VELMORA_LEARNING_PATH_LIST_MACHINE ListMachine<LearningPathListKind>
#endif
class BrowseLearningPathViewModel : public VELMORA_LEARNING_PATH_LIST_MACHINE, public CourseFilterTarget {
    Q_OBJECT
    Q_INTERFACES(CourseFilterTarget)
    QML_ELEMENT

    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool loadedForProfile READ loadedForProfile NOTIFY loadedForProfileChanged)
    Q_PROPERTY(int noOfLearningPathFilters READ noOfLearningPathFilters WRITE setNoOfLearningPathFilters
                   NOTIFY noOfLearningPathFiltersChanged)
    // The merged paths, one row per path id, with a role per field the cards show.
    Q_PROPERTY(PagedListModel *browseLearningPathData READ browseLearningPathDataModel CONSTANT)

public:
    using LearningPathViewState = ViewState<QList<BrowseLearningData>>;

    // Sends nothing and reads no setting until a screen asks. A store given here replaces the
    // process-wide one (tests).
    explicit BrowseLearningPathViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool loadedForProfile() const { return m_loadedForProfile; }
    int noOfLearningPathFilters() const { return m_noOfLearningPathFilters; }
    void setNoOfLearningPathFilters(int count);
    const QList<BrowseLearningData> &browseLearningPathData() const { return rows(); }
    PagedListModel *browseLearningPathDataModel() { return rowsModel(); }

    // The filter sheet's choices, read by the filtered request when `fromMainView` is false.
    const QList<Category> &selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(const QList<Category> &categories) override { m_selectedCategory = categories; }
    const QList<Courselevel> &selectedLevel() const { return m_selectedLevel; }
    void setSelectedLevel(const QList<Courselevel> &levels) override { m_selectedLevel = levels; }
    const QList<BrowseFilterTagsData> &selectedTags() const { return m_selectedTags; }
    void setSelectedTags(const QList<BrowseFilterTagsData> &tags) override { m_selectedTags = tags; }
    // What the course filter sheet's Apply hands over and restarts.
    void setIsfilter(bool filter) override { PagedListBase::setIsfilter(filter); }
    void setFromMainView(bool fromMainView) override { PagedListBase::setFromMainView(fromMainView); }
    void setCourseFilterCount(int count) override { setNoOfLearningPathFilters(count); }
    void reloadFilteredList() override { fetchData(); }

    // The stored choices: a list that is missing, is no list or holds anything of another type is empty.
    QStringList passSelectedTags() const;
    QList<qint64> passSelectedCategory() const;
    QList<qint64> passSelectedLevel() const;

    // The plain or the filtered request for the next page of that request (the first after a restart);
    // nothing while a page of it is on its way. (`applyCourseFilter` filters the paths.)
    Q_INVOKABLE void getBrowseLearningPath() { load(false); }
    Q_INVOKABLE void applyCourseFilter() { load(true); }
    // The next page, when the list has one and none is on its way.
    Q_INVOKABLE void fetchMoreData() { fetchMoreIn(false); }
    Q_INVOKABLE void fetchMoreFilterLearningPath() { fetchMoreIn(true); }
    // From the first page of the request `isfilter` chooses, both page counters back to 1: the error
    // page's retry too, so a filtered list retries filtered.
    Q_INVOKABLE void retry() { reload(); }
    Q_INVOKABLE void fetchData() { reload(); }
    Q_INVOKABLE void searchLearningPath() { reload(); }
    Q_INVOKABLE void cancelLearningPathSearch();
    // Restarts; `completion` runs after this page and after every later page handled, until another
    // refresh replaces it (the screens' caller tells its view once).
    void refreshData(std::function<void()> completion) { refresh(std::move(completion)); }
    // Joins the Browse lists as the learning-path list: its filter count, search text, search and cancel.
    void joinBrowseList();

signals:
    void showAlertChanged();
    void searchTextChanged();
    void loadedForProfileChanged();
    void noOfLearningPathFiltersChanged();

protected:
    QList<URLQueryItem> leadingItems() const override;
    // The categories, then the levels, then the topics, each numbered from 0.
    QList<URLQueryItem> filterItems() const override;
    void sendPlain(const PageRequest &request, PageReply reply) override;
    void pageApplied() override;

private:
    bool m_showAlert = false;
    QString m_searchText;
    bool m_loadedForProfile = false;
    int m_noOfLearningPathFilters = 0;
    QList<Category> m_selectedCategory;
    QList<Courselevel> m_selectedLevel;
    QList<BrowseFilterTagsData> m_selectedTags;
};
