#pragma once

#include "api/ServiceError.h"
#include "kit/Console.h"
#include "kit/Result.h"
#include "search/GlobalSearchQuery.h"
#include "search/GlobalSearchRecords.h"
#include "ui/ListMachine.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>
#include <utility>

class SearchHelpfulMarks;
class SettingsStore;

// What the six per-kind search tabs share, as their screens see it: the search text and the
// operations of every tab, over the list machine's state, rows and paging figures.
class GlobalSearchKindList : public PagedListBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search screen makes the six tabs' view models")

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)

public:
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    // Page 1, no rows, loading; nothing is sent, and a page on its way will be dropped.
    Q_INVOKABLE virtual void reset() = 0;
    // reset(), then the first page.
    Q_INVOKABLE void fetchDatas() { reload(); }
    Q_INVOKABLE void refreshStraight()
    {
        reset();
        fetchDatas();
    }
    using PagedListBase::refresh;
    // fetchDatas(); `completion` runs after this page and after every later page applied, until another
    // refresh replaces it, and never once `context` (the view that asked) has gone.
    void refresh(QObject *context, std::function<void()> completion);
    // The tab's page came on screen: its first page, unless the first page of this very text is
    // already on its way (the bar's submit started it a moment ago), so one trigger sends one request.
    Q_INVOKABLE void pageAppeared();
    // A card met the list's viewport: the next page when it is the last card and the list is not
    // loading its first page (the machine sends nothing while a page is on its way).
    Q_INVOKABLE void cardAppeared(int index);
    static bool asksForMore(int index, int count, ViewStateCase::Case state);
    // Pull to refresh: page 1 again; refreshEnded() follows once, when that page has been applied or
    // has failed.
    Q_INVOKABLE void pullToRefresh();

signals:
    void searchTextChanged();
    void refreshEnded();

protected:
    GlobalSearchKindList(SettingsStore *store, QObject *parent) : PagedListBase(store, parent) {}
    // A first page asked for `text` has gone out.
    void firstPageSent(const QString &text) { m_firstPageText = text; }

private:
    QString m_searchText;
    QString m_firstPageText;
};

// One kind's search on the list machine: the page the kind's route gives for the search text, rows
// kept in arrival order with repeats (no de-duplication), one page in flight, paging stopped by the
// shared rule. A page that was asked for another text than the one now set is dropped. A refusal with a
// status code is a failure, like any other but a 401 that survived the token refresh, which signs the
// learner out and leaves the state as it is.
//
// `Kind` adds to the list machine's kind: `send(query, reply)`, the page request of its route.
template <class Kind> class GlobalSearchKindMachine : public ListMachine<Kind, GlobalSearchKindList> {
    using Machine = ListMachine<Kind, GlobalSearchKindList>;

public:
    using typename Machine::PageReply;

    void reset() override { this->restartList(); }
    // The current page of the search text (the first after a reset); nothing while one is on its way.
    void request() { this->load(false); }

protected:
    GlobalSearchKindMachine(SettingsStore *store, QObject *parent) : Machine(store, parent) {}

    void sendPlain(const PageRequest &request, PageReply reply) override
    {
        const QString text = this->searchText();
        if (request.page <= 1)
            this->firstPageSent(text);
        QPointer<GlobalSearchKindMachine> self(this);
        Kind::send(GlobalSearchQuery{text, request.page},
                   [self, text, request, reply = std::move(reply)](
                       Result<typename Kind::Page, ServiceError> result, std::optional<int> status) {
                       if (self && self->searchText() != text &&
                           (result.isSuccess() ||
                            failureOutcome(result.error(), status) != FailureOutcome::signOut)) {
                           self->dropAnswer(request);
                           return;
                       }
                       reply(std::move(result), status);
                   });
    }

    void pageApplied() override
    {
        Console::print(
            Kind::logArea,
            QStringLiteral("result==== %1 rows, next page %2").arg(this->rows().size()).arg(this->page()));
    }
};

// The kinds' descriptors: row and page, route, empty text, roles.
#define VELMORA_GLOBAL_SEARCH_KIND(Name, RowType, PageType)                                                  \
    struct Name {                                                                                            \
        using Row = RowType;                                                                                 \
        using Page = PageType;                                                                               \
        using Reply = std::function<void(Result<Page, ServiceError>, std::optional<int>)>;                   \
        /* The server's page size: nothing asks for one. */                                                  \
        static constexpr qint64 pageSize = 16;                                                               \
        static constexpr bool hasFilter = false;                                                             \
        static constexpr bool deduplicates = false;                                                          \
        static constexpr bool statusPagesFail = true;                                                        \
        static constexpr Console::Area logArea = lcSearch;                                                   \
        static QString droppedPageTrace() { return QStringLiteral("Dropped a superseded search page"); }     \
        static QString path();                                                                               \
        static QString emptyText();                                                                          \
        static QList<RowRole<Row>> roles();                                                                  \
        static qint64 idOf(const Row &row);                                                                  \
        static void send(const GlobalSearchQuery &query, Reply reply);                                       \
    }

// The topics reply is a plain list: it becomes one page whose total is its length.
struct GlobalSearchTopicsPage {
    QList<TopicData> data;
    qint64 total = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("data", &GlobalSearchTopicsPage::data),
                          JSONFieldDefault("total", &GlobalSearchTopicsPage::total)};
    }
};

VELMORA_GLOBAL_SEARCH_KIND(GlobalSearchCourseKind, CourseDatas, GlobalSearchCourseResult);
VELMORA_GLOBAL_SEARCH_KIND(GlobalSearchLPKind, LPDatas, GlobalSearchLPResult);
VELMORA_GLOBAL_SEARCH_KIND(GlobalSearchBookKind, BookDatas, GlobalSearchBookResult);
VELMORA_GLOBAL_SEARCH_KIND(GlobalSearchEventKind, EventDatas, GlobalSearchEventResult);
VELMORA_GLOBAL_SEARCH_KIND(GlobalSearchSnippetKind, SharedSnippetDatas, GlobalSearchSnippetResult);
VELMORA_GLOBAL_SEARCH_KIND(GlobalSearchTopicsKind, TopicData, GlobalSearchTopicsPage);

// moc and the QML type description see the face as the base: the machine adds no meta-object of its
// own (a template cannot), so the properties and operations are the face's.
#ifdef Q_MOC_RUN
#define VELMORA_GLOBAL_SEARCH_MACHINE(Kind) GlobalSearchKindList
#else
#define VELMORA_GLOBAL_SEARCH_MACHINE(Kind) GlobalSearchKindMachine<Kind>
#endif

// The course hits.
class GlobalSearchCourseViewModel : public VELMORA_GLOBAL_SEARCH_MACHINE(GlobalSearchCourseKind) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search screen makes it")
    Q_PROPERTY(PagedListModel *globalSearchCourseData READ rowsModel CONSTANT)

public:
    explicit GlobalSearchCourseViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    const QList<CourseDatas> &globalSearchCourseData() const { return rows(); }
    Q_INVOKABLE void getCourseSearchResult() { request(); }
    // The next page, when the server has more and none is on its way.
    Q_INVOKABLE void fetchMoreSnippets() { fetchMore(); }
};

// The learning-path hits.
class GlobalSearchLPViewModel : public VELMORA_GLOBAL_SEARCH_MACHINE(GlobalSearchLPKind) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search screen makes it")
    Q_PROPERTY(PagedListModel *globalSearchLPData READ rowsModel CONSTANT)

public:
    explicit GlobalSearchLPViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    const QList<LPDatas> &globalSearchLPData() const { return rows(); }
    Q_INVOKABLE void getLPResult() { request(); }
    Q_INVOKABLE void fetchMoreSnippets() { fetchMore(); }
};

// The book hits.
class GlobalSearchBookViewModel : public VELMORA_GLOBAL_SEARCH_MACHINE(GlobalSearchBookKind) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search screen makes it")
    Q_PROPERTY(PagedListModel *globalSearchBookData READ rowsModel CONSTANT)

public:
    explicit GlobalSearchBookViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    const QList<BookDatas> &globalSearchBookData() const { return rows(); }
    Q_INVOKABLE void getBookResult() { request(); }
    Q_INVOKABLE void fetchMoreBooks() { fetchMore(); }
};

// The event hits.
class GlobalSearchEventViewModel : public VELMORA_GLOBAL_SEARCH_MACHINE(GlobalSearchEventKind) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search screen makes it")
    Q_PROPERTY(PagedListModel *globalSearchEventData READ rowsModel CONSTANT)

public:
    explicit GlobalSearchEventViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    const QList<EventDatas> &globalSearchEventData() const { return rows(); }
    Q_INVOKABLE void getEventResult() { request(); }
    Q_INVOKABLE void fetchMoreEvents() { fetchMore(); }
};

// The snippet hits, each one shared object: the card and the list see one helpful mark.
class GlobalSearchSnippetsViewModel : public VELMORA_GLOBAL_SEARCH_MACHINE(GlobalSearchSnippetKind) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search screen makes it")
    Q_PROPERTY(PagedListModel *globalSearchSnippetData READ rowsModel CONSTANT)
    // The helpful buttons of the rows' cards.
    Q_PROPERTY(SearchHelpfulMarks *helpfulMarks READ helpfulMarks CONSTANT)

public:
    explicit GlobalSearchSnippetsViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    SearchHelpfulMarks *helpfulMarks() const { return m_helpfulMarks; }
    const QList<SharedSnippetDatas> &globalSearchSnippetData() const { return rows(); }
    Q_INVOKABLE void getSnippetSearchResult() { request(); }
    Q_INVOKABLE void fetchMoreSnippets() { fetchMore(); }
    // The YouTube video id in a link (snippetVideoId); empty when there is none.
    Q_INVOKABLE QString getVideoId(const QString &from) const;
    std::optional<QString> getVideoId(const std::optional<QString> &from) const;
    // Flips the learner's helpful mark of that snippet in place (a missing mark stays missing), and
    // every row showing it says so.
    Q_INVOKABLE void flipHelpfulMark(qint64 snippetId);

private:
    SearchHelpfulMarks *m_helpfulMarks;
};

// The topic hits: one list, which each reply replaces; `page` stays 1 and `total` 0.
class GlobalSearchTopicsViewModel : public VELMORA_GLOBAL_SEARCH_MACHINE(GlobalSearchTopicsKind) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search screen makes it")
    Q_PROPERTY(PagedListModel *globalSearchTopicData READ rowsModel CONSTANT)

public:
    explicit GlobalSearchTopicsViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);
    const QList<TopicData> &globalSearchTopicData() const { return rows(); }
    // The one page of topics, replacing the list when it comes (a topics request on its way is
    // superseded).
    Q_INVOKABLE void getTopicsResult() { reload(); }
    // The topics' tags, in the reply's order.
    Q_INVOKABLE QStringList tags() const;
    int page() const override { return 1; }
    int total() const override { return 0; }
};
