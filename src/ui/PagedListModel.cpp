#include "ui/PagedListModel.h"

#include <algorithm>
#include <utility>

PagedListModel::PagedListModel(QList<QByteArray> roleNames, QObject *parent)
    : QAbstractListModel(parent), m_roleNames(std::move(roleNames))
{
}

int PagedListModel::addState(Sender send)
{
    State state;
    state.send = std::move(send);
    m_states.append(std::move(state));
    return int(m_states.size()) - 1;
}

void PagedListModel::setActiveState(int state)
{
    if (stateAt(state))
        m_activeState = state;
}

bool PagedListModel::load(int state)
{
    const State *current = stateAt(state);
    if (!current || current->inFlight || !current->send)
        return false;
    send(state);
    return true;
}

PagedListModel::More PagedListModel::loadMore(int state)
{
    const State *current = stateAt(state);
    if (!current || !current->send)
        return More::none;
    if (current->inFlight)
        return More::inFlight;
    if (!hasMore(state))
        return More::none;
    send(state);
    return More::sent;
}

void PagedListModel::send(int state)
{
    State &current = m_states[state];
    current.inFlight = true;
    const PageRequest request{state, current.page, current.generation};
    // A copy: the sender may restart the list or answer at once.
    const Sender sender = current.send;
    updateLoading();
    sender(request);
}

void PagedListModel::updateLoading()
{
    const bool loading =
        std::any_of(m_states.cbegin(), m_states.cend(), [](const State &state) { return state.inFlight; });
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void PagedListModel::restart()
{
    const int before = rowCount();
    beginResetModel();
    clearRows();
    for (State &state : m_states) {
        ++state.generation;
        state.page = 1;
        state.total = 0;
        state.received = 0;
        state.inFlight = false;
        state.started = false;
        state.finished = false;
    }
    endResetModel();
    if (rowCount() != before)
        emit countChanged();
    updateLoading();
}

bool PagedListModel::isCurrent(const PageRequest &request) const
{
    const State *state = stateAt(request.state);
    return state && state->inFlight && state->generation == request.generation && state->page == request.page;
}

bool PagedListModel::fail(const PageRequest &request)
{
    if (!isCurrent(request))
        return false;
    m_states[request.state].inFlight = false;
    updateLoading();
    return true;
}

bool PagedListModel::settleReply(const PageRequest &request, qsizetype received, std::optional<qint64> total,
                                 qsizetype newIds, bool advancePage)
{
    State &state = m_states[request.state];
    state.inFlight = false;
    state.started = true;
    if (advancePage)
        ++state.page;
    state.received += received;
    state.total = total.value_or(0);
    // A page that brings nothing new would bring nothing new again: a server repeating its last page
    // would otherwise be asked for pages for ever.
    if (received == 0 || state.received >= state.total || newIds == 0)
        state.finished = true;
    return state.finished;
}

void PagedListModel::finishReply(qsizetype added)
{
    if (added > 0)
        emit countChanged();
    updateLoading();
}

int PagedListModel::page(int state) const
{
    const State *current = stateAt(state);
    return current ? current->page : 1;
}

qint64 PagedListModel::total(int state) const
{
    const State *current = stateAt(state);
    return current ? current->total : 0;
}

bool PagedListModel::isInFlight(int state) const
{
    const State *current = stateAt(state);
    return current && current->inFlight;
}

bool PagedListModel::hasMore(int state) const
{
    const State *current = stateAt(state);
    return current && current->started && !current->finished;
}

bool PagedListModel::canFetchMore(const QModelIndex &) const
{
    return false;
}

QHash<int, QByteArray> PagedListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (qsizetype i = 0; i < m_roleNames.size(); ++i)
        names.insert(Qt::UserRole + 1 + int(i), m_roleNames.at(i));
    return names;
}

int PagedListModel::roleIndex(int role) const
{
    const int index = role - Qt::UserRole - 1;
    return index >= 0 && index < m_roleNames.size() ? index : -1;
}

PagedListModel::State *PagedListModel::stateAt(int state)
{
    return state >= 0 && state < m_states.size() ? &m_states[state] : nullptr;
}

const PagedListModel::State *PagedListModel::stateAt(int state) const
{
    return state >= 0 && state < m_states.size() ? &m_states[state] : nullptr;
}
