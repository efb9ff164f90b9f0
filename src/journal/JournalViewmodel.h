#pragma once

#include "api/ServiceError.h"
#include "journal/JournalRecords.h"
#include "kit/Console.h"
#include "kit/Result.h"
#include "ui/ListMachine.h"
#include "ui/ViewState.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class SettingsStore;

// The journal on the list machine: pages through the route table's "learning-journal" (the server
// decides the page size), one row per entry id.
struct JournalListKind {
    using Row = JournalData;
    using Page = JournalResult;
    // Never sent: the journal's request carries the page alone.
    static constexpr qint64 pageSize = 0;
    static constexpr bool hasFilter = false;
    static constexpr Console::Area logArea = lcJournal;
    static QString droppedPageTrace()
    {
        return QStringLiteral("journal page dropped: the list started again");
    }
    static QString path() { return QStringLiteral("/learning-journal"); }
    static QString emptyText();
    static QList<RowRole<JournalData>> roles();
    static qint64 idOf(const JournalData &entry) { return entry.id; }
    // The roles of one row as a map, for a card shown alone (tour, render tests).
    static QVariantMap rowMap(const JournalData &entry);
};

// The learner's journal entries page by page, each entry once where it first came (a repeat on a later
// page is dropped, its first version kept), and the to-dos linked to one entry. Each screen owns its
// own; the root's (ContentViewModel) is the one the cards write the opened entry into.
//
// Paging, failures and stale replies are the list machine's: one page in flight, a reply that a restart
// superseded dropped, only a 401 that survived the token refresh signs out, a page that does not decode
// is the failure state with its retry. Coming on screen asks for page 1 again and merges its new entries
// in, keeping the ones shown and the paging where it stands.
#ifdef Q_MOC_RUN
#define VELMORA_JOURNAL_LIST_MACHINE PagedListBase
#else
#define VELMORA_JOURNAL_LIST_MACHINE ListMachine<JournalListKind>
#endif
class JournalViewmodel : public VELMORA_JOURNAL_LIST_MACHINE {
    Q_OBJECT
    QML_ELEMENT

    // The linked to-dos: their state, its status code (failureWithStatusCode) and the rows.
    Q_PROPERTY(ViewStateCase::Case viewStateOne READ viewStateOneCase NOTIFY viewStateOneChanged)
    Q_PROPERTY(int viewStateOneStatusCode READ viewStateOneStatusCode NOTIFY viewStateOneChanged)
    // "loading", "list", "deleted", "error" or "none": what the linked to-dos panel shows.
    Q_PROPERTY(QString todoPage READ todoPage NOTIFY viewStateOneChanged)
    // One map per linked to-do (JournalTodoRow::of), in the reply's order.
    Q_PROPERTY(QVariantList journalTodoRows READ journalTodoRows NOTIFY viewStateOneChanged)
    Q_PROPERTY(bool isTodoLoading READ isTodoLoading NOTIFY isTodoLoadingChanged)
    // The entry whose linked to-dos were last opened (a JournalData), or nothing.
    Q_PROPERTY(QVariant selectedJournalData READ selectedJournalDataValue WRITE setSelectedJournalDataValue
                   NOTIFY selectedJournalDataChanged)
    Q_PROPERTY(PagedListModel *journalData READ rowsModel CONSTANT)

public:
    using TodoViewState = ViewState<QList<JournalTodoData>>;
    using TodoReply = std::function<void(Result<QList<JournalTodoData>, ServiceError>, std::optional<int>)>;
    // Where linked to-dos come from instead of the server (tour, tests): asked for each entry id.
    using TodoSource = std::function<void(qint64 journalId, TodoReply reply)>;

    explicit JournalViewmodel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    const QList<JournalData> &journalEntries() const { return rows(); }
    // Entries by their day text (updatedAtDate), each day's in list order; filled by filterByDate().
    const QMap<QString, QList<JournalData>> &groupedData() const { return m_groupedData; }

    // Page 1: the first load when nothing is held, else asked for again and merged into what is held.
    Q_INVOKABLE void fetchDatas();
    // The current page of the list (the first after a restart), unless one is on its way.
    Q_INVOKABLE void getJournalDetails() { loadCurrent(); }
    // The next page while entries are missing and none is on its way.
    Q_INVOKABLE void fetchMoreJounals() { fetchMore(); }
    // Page 1 again, the list emptied, loading.
    Q_INVOKABLE void refreshStraight() { reload(); }
    // The page that failed asked for again, loading; the entries held stay.
    Q_INVOKABLE void retry() { retryPage(); }
    void reload() override;
    // The block of entry `index` came into view: the next page when it is the last block shown (an
    // entry of a performance review shows none), or any block after it.
    Q_INVOKABLE void blockAppeared(int index);
    // Whether the block of entry `index` is the last one shown or lies after it.
    bool isPagingTrigger(int index) const;
    // Rebuilds groupedData from the entries.
    Q_INVOKABLE void filterByDate();

    // The to-dos linked to entry `journalId`: one request, whose reply replaces the linked to-dos'
    // state unless a later request has gone out since. No request for an entry without id.
    Q_INVOKABLE void getJournalTodo(qint64 journalId);
    // The linked to-dos of `id` asked for again, the panel loading meanwhile.
    Q_INVOKABLE void retry(qint64 id);
    void JournalHandleResult(const std::optional<QList<JournalTodoData>> &data);

    const TodoViewState &viewStateOne() const { return m_viewStateOne; }
    ViewStateCase::Case viewStateOneCase() const { return m_viewStateOne.kind(); }
    int viewStateOneStatusCode() const { return m_viewStateOne.statusCode().value_or(0); }
    QString todoPage() const;
    const std::optional<QList<JournalTodoData>> &journalTodoData() const { return m_journalTodoData; }
    QVariantList journalTodoRows() const;
    bool isTodoLoading() const { return m_isTodoLoading; }

    const std::optional<JournalData> &selectedJournalData() const { return m_selectedJournalData; }
    void setSelectedJournalData(const std::optional<JournalData> &entry);
    QVariant selectedJournalDataValue() const;
    void setSelectedJournalDataValue(const QVariant &entry);

    void setTodoSource(TodoSource source) { m_todoSource = std::move(source); }
    // Where the appearance's page 1 comes from instead of the server (as setPageSource for pages).
    void setFrontPageSource(PageSource source) { m_frontSource = std::move(source); }

signals:
    void viewStateOneChanged();
    void isTodoLoadingChanged();
    void selectedJournalDataChanged();
    // A reply was handled: a page merged, or the linked to-dos published.
    void fetchComplete();

protected:
    void sendPlain(const PageRequest &request, PageReply reply) override;
    void pageApplied() override { emit fetchComplete(); }

private:
    void setViewStateOne(TodoViewState state);
    void setTodoLoading(bool loading);
    void mergeFrontPage();

    QMap<QString, QList<JournalData>> m_groupedData;
    TodoViewState m_viewStateOne = TodoViewState::loading();
    std::optional<QList<JournalTodoData>> m_journalTodoData;
    std::optional<JournalData> m_selectedJournalData;
    bool m_isTodoLoading = false;
    // Each request of linked to-dos and each page-1 merge has its number: only the latest one's
    // reply is applied.
    quint64 m_todoGeneration = 0;
    quint64 m_frontGeneration = 0;
    bool m_frontInFlight = false;
    TodoSource m_todoSource;
    PageSource m_frontSource;
};
