#pragma once

#include "book/BrowseBookRecords.h"
#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"
#include "filter/CourseFilterTarget.h"
#include "kit/Console.h"
#include "kit/URLRequest.h"
#include "ui/ListMachine.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class SettingsStore;

// The book catalogue on the list machine: plain pages of 10 through the route table, filtered pages of
// 16 by the hand-built request to "/browse-books"; one row per book id (the first copy, where it first
// arrived), and the rows without an id count as one id: only the first of them stays.
struct BookListKind {
    using Row = BrowseBookData;
    using Page = BoookResult;
    // The filtered request's page size; the plain request asks for plainPageSize.
    static constexpr qint64 pageSize = 16;
    static constexpr qint64 plainPageSize = 10;
    static constexpr bool hasFilter = true;
    static constexpr Console::Area logArea = lcBook;
    static QString droppedPageTrace() { return QStringLiteral("book page dropped: the list started again"); }
    static QString path() { return QStringLiteral("/browse-books"); }
    // The empty list's text (the screen shows its own heading).
    static QString emptyText();
    static QList<RowRole<BrowseBookData>> roles();
    // The book's id; every row without one shares the key 0, below every id the server gives.
    static qint64 idOf(const BrowseBookData &row) { return row.id.value_or(0); }
};

// The books of the Browse tab, one instance per signed-in root: the plain list (narrowed by the search
// text) or the filtered list (categories, levels and topics, from the stored choices when
// `fromMainView`, else from the lists the filter sheet handed over). One page of each request in flight;
// a reply that a restart superseded is dropped; paging stops on the last page or on a page that brings no
// new book. A reply without payload is the empty list, a 401 that survives the token refresh signs out,
// anything else (a real 402 and a reply that does not decode included) is the failure state with retry.
// A search and the error page's retry restart the list of the current mode, so an applied filter stays
// applied while its badge shows.
#ifdef Q_MOC_RUN
#define VELMORA_BOOK_LIST_MACHINE PagedListBase
#else
#define VELMORA_BOOK_LIST_MACHINE ListMachine<BookListKind>
#endif
class BrowseBookViewModel : public VELMORA_BOOK_LIST_MACHINE, public CourseFilterTarget {
    Q_OBJECT
    Q_INTERFACES(CourseFilterTarget)
    QML_ELEMENT

    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool loadedForProfile READ loadedForProfile NOTIFY loadedForProfileChanged)
    Q_PROPERTY(
        int noOfBookFilters READ noOfBookFilters WRITE setNoOfBookFilters NOTIFY noOfBookFiltersChanged)
    // The merged books, one row per id, with a role per field the cards show.
    Q_PROPERTY(PagedListModel *browseBookData READ browseBookDataModel CONSTANT)

public:
    using BookViewState = ViewState<QList<BrowseBookData>>;

    // Sends nothing and reads no setting until a screen asks. A store given here replaces the
    // process-wide one (tests).
    explicit BrowseBookViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool loadedForProfile() const { return m_loadedForProfile; }
    int noOfBookFilters() const { return m_noOfBookFilters; }
    void setNoOfBookFilters(int count);
    const QList<BrowseBookData> &browseBookData() const { return rows(); }
    PagedListModel *browseBookDataModel() { return rowsModel(); }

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
    void setCourseFilterCount(int count) override { setNoOfBookFilters(count); }
    void reloadFilteredList() override { fetchBooks(); }

    // The stored choices: a list that is missing, is no list or holds anything of another type is empty.
    QStringList passSelectedTags() const;
    QList<qint64> passSelectedCategory() const;
    QList<qint64> passSelectedLevel() const;

    // From the first page of the request `isfilter` chooses, both page counters back to 1.
    Q_INVOKABLE void fetchBooks() { reload(); }
    Q_INVOKABLE void getFilterWithSearch() { fetchBooks(); }
    Q_INVOKABLE void searchBook() { fetchBooks(); }
    Q_INVOKABLE void retry() { fetchBooks(); }
    // The search text cleared, then the current mode's list from its first page.
    Q_INVOKABLE void cancelBook();
    // Page 1, no rows, loading; sends nothing (a page on its way is dropped when it comes).
    Q_INVOKABLE void reset() { restartList(); }
    // The next page of the shown request, when the list has one and none is on its way.
    Q_INVOKABLE void fetchMoreData() { fetchMore(); }
    // The plain and the filtered request for the next page of that request.
    Q_INVOKABLE void getBrowseBooksList() { load(false); }
    Q_INVOKABLE void applyBookFilter() { load(true); }
    // Restarts; `completion` runs after this page and after every later page handled, until another
    // refresh replaces it.
    void refreshData(std::function<void()> completion) { refresh(std::move(completion)); }
    // Joins the Browse lists as the book list: its filter count, search text, search and cancel.
    void joinBrowseList();

signals:
    void showAlertChanged();
    void searchTextChanged();
    void loadedForProfileChanged();
    void noOfBookFiltersChanged();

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
    int m_noOfBookFilters = 0;
    QList<Category> m_selectedCategory;
    QList<Courselevel> m_selectedLevel;
    QList<BrowseFilterTagsData> m_selectedTags;
};
