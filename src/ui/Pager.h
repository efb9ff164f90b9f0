#pragma once

#include "ui/PagedListModel.h"
#include "ui/RowRole.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>

#include <algorithm>

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// A reply in the platform's paged form: its rows in `data` and the number of rows of the whole list in
// `total`, an integer or an optional one.
template <class Reply, class Row>
concept PagedReplyOf = requires(const Reply &reply)
{
    {
        reply.data
        } -> std::convertible_to<QList<Row>>;
    reply.total;
};

// The shared pager of every paged list, for one row type and its id (by default the row's `id`
// member). It keeps the rows the list has received, appends each page as Qt's list models do
// (beginInsertRows), and, where the list's rule asks for it, keeps only the first row of each id, in
// the order received. See PagedListModel for the states, the stop rule and the dropping of stale
// replies.
//
// A list's view model owns one, adds a state per kind of request with a sender, calls load() for a first
// page, and hands every reply to accept() (or acceptReply()) and every failure to fail(), together with
// the PageRequest its sender was given.
template <class Row, class Id = std::remove_cvref_t<decltype(std::declval<const Row &>().id)>>
class Pager : public PagedListModel {
public:
    using Role = RowRole<Row>;
    using IdOf = std::function<Id(const Row &)>;

    explicit Pager(
        QList<Role> roles, bool deduplicate = false, QObject *parent = nullptr,
        IdOf idOf = [](const Row &row) { return Id(row.id); })
        : PagedListModel(roleNamesOf(roles), parent), m_roles(std::move(roles)), m_deduplicate(deduplicate),
          m_idOf(std::move(idOf))
    {
    }

    bool deduplicates() const { return m_deduplicate; }
    const QList<Row> &rows() const { return m_rows; }

    // Applies one page of rows, unless the request is no longer current. A list whose rule moves its
    // page counter only on some replies passes `advancePage` false for the others: the next page asked
    // for is then this one again (the stop rule still ends a page that brings nothing new).
    //
    // `received` is how many rows the reply held, when the list left some out before handing the page
    // over (rows that did not decode, kinds it does not show): the stop rule counts them as received,
    // so a page of rows the list drops still moves paging towards the total. By default every row of
    // `page` is all the reply held.
    PageAnswer accept(const PageRequest &request, const QList<Row> &page, std::optional<qint64> total,
                      bool advancePage = true, std::optional<qsizetype> received = std::nullopt)
    {
        if (!isCurrent(request))
            return PageAnswer{};
        // A list that says how long it is gets room for all of it at once (up to a bound, whatever the
        // server claims), so that a late page appends without moving the rows and ids already held.
        if (total && *total > m_rows.capacity() && m_rows.capacity() < reservedRowsAtMost) {
            const qsizetype room = qsizetype(std::min<qint64>(*total, reservedRowsAtMost));
            m_rows.reserve(room);
            m_seen.reserve(room);
        }
        QList<Row> appended;
        appended.reserve(page.size());
        qsizetype newIds = 0;
        for (const Row &row : page) {
            const Id id = m_idOf(row);
            const bool seen = m_seen.contains(id);
            if (!seen) {
                m_seen.insert(id);
                ++newIds;
            }
            if (!seen || !m_deduplicate)
                appended.append(row);
        }
        const bool last =
            settleReply(request, std::max(page.size(), received.value_or(0)), total, newIds, advancePage);
        const qsizetype added = appended.size();
        if (added > 0) {
            const int first = int(m_rows.size());
            beginInsertRows(QModelIndex(), first, first + int(added) - 1);
            m_rows.append(std::move(appended));
            endInsertRows();
        }
        finishReply(added);
        return PageAnswer{true, added, last};
    }

    // Rows from outside the paging (a first page asked for again while later pages are held): with
    // de-duplication a row whose id is held replaces the held one where it stands (the page is newer
    // than what was paged in), and the others are added after the rows held. The paging states stay as
    // they are. Returns how many were added.
    qsizetype merge(const QList<Row> &rows)
    {
        QList<Row> appended;
        for (const Row &row : rows) {
            const Id id = m_idOf(row);
            const bool seen = m_seen.contains(id);
            if (!seen)
                m_seen.insert(id);
            if (seen && m_deduplicate) {
                for (qsizetype at = 0; at < m_rows.size(); ++at) {
                    if (m_idOf(m_rows.at(at)) == id) {
                        m_rows[at] = row;
                        emit dataChanged(index(int(at)), index(int(at)));
                        break;
                    }
                }
                continue;
            }
            appended.append(row);
        }
        const qsizetype added = appended.size();
        if (added > 0) {
            const int first = int(m_rows.size());
            beginInsertRows(QModelIndex(), first, first + int(added) - 1);
            m_rows.append(std::move(appended));
            endInsertRows();
        }
        finishReply(added);
        return added;
    }

    // The same for a reply in the platform's paged form.
    template <PagedReplyOf<Row> Reply> PageAnswer acceptReply(const PageRequest &request, const Reply &reply)
    {
        std::optional<qint64> total;
        if constexpr (requires { reply.total.has_value(); }) {
            if (reply.total)
                total = qint64(*reply.total);
        } else {
            total = qint64(reply.total);
        }
        return accept(request, reply.data, total);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int roleAt = roleIndex(role);
        if (!index.isValid() || index.row() >= m_rows.size() || roleAt < 0)
            return QVariant();
        return m_roles.at(roleAt).value(m_rows.at(index.row()));
    }

protected:
    void clearRows() override
    {
        m_rows.clear();
        m_seen.clear();
    }

private:
    static constexpr qsizetype reservedRowsAtMost = 5000;

    QList<Role> m_roles;
    bool m_deduplicate = false;
    IdOf m_idOf;
    QList<Row> m_rows;
    QSet<Id> m_seen;
};
