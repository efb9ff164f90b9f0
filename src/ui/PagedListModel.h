#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// One page a list asks for: the list's request kind it belongs to (its pager state), the page number,
// and the state's generation when it was sent. The answer hands it back, so that a reply is applied
// only while it still answers what the list expects.
struct PageRequest {
    int state = 0;
    int page = 1;
    quint64 generation = 0;
};

// What became of a reply handed to the pager.
struct PageAnswer {
    // False for a reply to a request that is no longer current (the list restarted, or the reply came
    // twice): nothing changed, and the caller leaves its screen state alone.
    bool applied = false;
    // Rows appended to the list (after de-duplication).
    qsizetype added = 0;
    // Paging of the state has ended: no further page will be asked for.
    bool last = false;
};

// The row-independent half of the shared pager (Pager<Row, Id> is the typed half): the pager states,
// the in-flight guard, the generation check, the stop rule, and the list model that screens bind to.
//
// A list keeps one state per kind of request it sends (the plain and the filtered course list are two).
// Each state has its own page counter and total, and at most one page in flight. All states append to
// the one list of rows. restart() empties the list and starts every state again at page 1; every reply
// still in flight then belongs to an old generation and is dropped when it arrives.
//
// Paging of a state stops when a reply is its last page, or when a page adds no row whose id the list
// has not seen. A reply is the last page when the rows received so far (counted before de-duplication)
// reach the reply's total, or when it holds no rows; an absent total counts as 0. The optional
// "from"/"to" of the platform's paged replies play no part.
//
// The next page goes out only through loadMore(), which each list calls by its own rule (its last row
// meeting the viewport, not while a page loads). Qt's item views are never let ask on their own:
// canFetchMore() is always false, as a view's delegate model would ask as soon as it is made and
// whenever it makes the last row's delegate, before that row is laid out or seen (and, with a page
// that answers at once, the rows appended before the first layout leave the view at the new rows).
// Nothing is asked for before a state's first page has arrived: the owner sends that one (load()).
class PagedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A paged list is made by its view model for one row type")

    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // A page of some state is on its way (a superseded one no longer counts).
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)

public:
    // Sends one page. It runs for the first page and for every later one; request.page tells which. A
    // sender that cannot build its request hands the request back through fail() at once.
    using Sender = std::function<void(const PageRequest &request)>;

    enum class More {
        // The next page went out.
        sent,
        // A page of this state is still on its way: nothing was sent.
        inFlight,
        // No first page yet, or paging has ended: nothing was sent.
        none,
    };

    // Adds a request kind and returns its state number; the first one added is the active state.
    int addState(Sender send);
    int stateCount() const { return int(m_states.size()); }

    // The state the list pages in now.
    int activeState() const { return m_activeState; }
    void setActiveState(int state);

    // Sends the state's current page (the first one after a restart), unless a page of the state is in
    // flight. Returns whether the sender ran.
    bool load(int state);
    // Sends the state's next page when it has one and none is in flight.
    More loadMore(int state);
    // Empties the list and sets every state back to page 1 with a new generation; nothing is sent.
    void restart();
    // A failed reply. True when it answered the state's current request: the state may send again and
    // the page counter stays. False for a superseded request, whose failure the caller ignores.
    bool fail(const PageRequest &request);
    // Whether a reply to this request would still be applied.
    bool isCurrent(const PageRequest &request) const;

    // The page the state asks for next.
    int page(int state) const;
    // The total of the state's last reply (0 before it, and when the reply had none).
    qint64 total(int state) const;
    bool isInFlight(int state) const;
    // A first page has arrived and paging has not ended.
    bool hasMore(int state) const;

    int count() const { return rowCount(); }
    bool isLoading() const { return m_loading; }

    // False: no item view asks for a page by itself.
    bool canFetchMore(const QModelIndex &parent) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void loadingChanged();

protected:
    // Role names in order; the first is Qt::UserRole + 1.
    explicit PagedListModel(QList<QByteArray> roleNames, QObject *parent = nullptr);

    // The typed half's part of a reply.
    virtual void clearRows() = 0;
    // Settles a current reply (isCurrent() said so) before its rows go in, so that a view asking for
    // more while they go in sees where paging stands: the page is no longer in flight, the counter has
    // moved on, and the stop rule has been applied. Returns whether it was the state's last page.
    bool settleReply(const PageRequest &request, qsizetype received, std::optional<qint64> total,
                     qsizetype newIds, bool advancePage = true);
    // Announces what the reply changed once its rows are in.
    void finishReply(qsizetype added);
    // Qt::UserRole + 1 + index; -1 for a role the list does not have.
    int roleIndex(int role) const;

private:
    struct State {
        Sender send;
        int page = 1;
        qint64 total = 0;
        qint64 received = 0;
        quint64 generation = 0;
        bool inFlight = false;
        bool started = false;
        bool finished = false;
    };

    State *stateAt(int state);
    const State *stateAt(int state) const;
    void send(int state);
    void updateLoading();

    QList<QByteArray> m_roleNames;
    QList<State> m_states;
    int m_activeState = 0;
    bool m_loading = false;
};
