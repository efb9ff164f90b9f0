#include "todo/TodoFilterSheet.h"

#include "base/Clock.h"
#include "filter/FilterKeys.h"
#include "shell/HostState.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/PriorityLevel.h"

#include <QVariantMap>

#include <algorithm>

namespace {

QList<qint64> sorted(const QSet<qint64> &set)
{
    QList<qint64> ids(set.cbegin(), set.cend());
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

TodoFilterSheet::TodoFilterSheet(QObject *parent) : QObject(parent)
{
    readStoredSelections();
}

void TodoFilterSheet::readStoredSelections(SettingsStore *store)
{
    if (store)
        m_store = store;
    const QList<qint64> priority = FilterSelections::ids(FilterKeys::selectedPriority(), m_store);
    const QList<qint64> assigne = FilterSelections::ids(FilterKeys::selectedAssigne(), m_store);
    m_priority = QSet<qint64>(priority.cbegin(), priority.cend());
    m_assigne = QSet<qint64>(assigne.cbegin(), assigne.cend());
    emit selectionChanged();
}

void TodoFilterSheet::setFilterSearchViewModel(FilterSearchViewModel *filter)
{
    if (m_filter == filter)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_filterConnections))
        disconnect(connection);
    m_filterConnections.clear();
    m_filter = filter;
    if (filter) {
        m_filterConnections << connect(filter, &FilterSearchViewModel::todoFilterSearchDataChanged, this,
                                       &TodoFilterSheet::assignersChanged)
                            << connect(filter, &FilterSearchViewModel::loadFailureChanged, this,
                                       &TodoFilterSheet::assignersChanged);
    }
    emit inputsChanged();
    emit assignersChanged();
}

void TodoFilterSheet::setHostState(HostState *host)
{
    if (m_host == host)
        return;
    m_host = host;
    emit inputsChanged();
}

QList<qint64> TodoFilterSheet::selectedPriority() const
{
    return sorted(m_priority);
}

QList<qint64> TodoFilterSheet::selectedAssigne() const
{
    return sorted(m_assigne);
}

void TodoFilterSheet::setShowPriority(bool value)
{
    if (m_showPriority == value)
        return;
    m_showPriority = value;
    emit sectionsChanged();
}

void TodoFilterSheet::setShowAssign(bool value)
{
    if (m_showAssign == value)
        return;
    m_showAssign = value;
    emit sectionsChanged();
}

QVariantList TodoFilterSheet::priorityRows() const
{
    QVariantList rows;
    for (PriorityLevel level : PriorityLevels::allCases)
        rows.append(QVariantMap{{QStringLiteral("id"), PriorityLevels::id(level)},
                                {QStringLiteral("title"), PriorityLevels::title(level)}});
    return rows;
}

QVariantList TodoFilterSheet::assignerRows() const
{
    QVariantList rows;
    if (!m_filter || !m_filter->todoFilterSearchData())
        return rows;
    for (const AssignedBy &assigner : m_filter->todoFilterSearchData()->assignedBy)
        rows.append(
            QVariantMap{{QStringLiteral("id"), assigner.id}, {QStringLiteral("name"), assigner.name}});
    return rows;
}

QString TodoFilterSheet::assignerState() const
{
    if (!m_filter)
        return QStringLiteral("loading");
    if (!m_filter->loadFailure().isEmpty() && !m_filter->isLoading())
        return QStringLiteral("failed");
    return m_filter->todoFilterSearchData() ? QStringLiteral("ready") : QStringLiteral("loading");
}

QString TodoFilterSheet::assignerError() const
{
    return m_filter ? m_filter->loadFailure() : QString();
}

void TodoFilterSheet::setStatusId(int id)
{
    if (m_statusId == id)
        return;
    m_statusId = id;
    emit statusIdChanged();
}

void TodoFilterSheet::setPriorityChecked(qint64 id, bool checked)
{
    const bool changed = checked ? !m_priority.contains(id) : m_priority.contains(id);
    if (!changed)
        return;
    if (checked)
        m_priority.insert(id);
    else
        m_priority.remove(id);
    emit selectionChanged();
}

void TodoFilterSheet::setAssigneChecked(qint64 id, bool checked)
{
    const bool changed = checked ? !m_assigne.contains(id) : m_assigne.contains(id);
    if (!changed)
        return;
    if (checked)
        m_assigne.insert(id);
    else
        m_assigne.remove(id);
    emit selectionChanged();
}

void TodoFilterSheet::shown()
{
    if (m_filter)
        m_filter->getTodoFilterSearch();
}

void TodoFilterSheet::retryAssigners()
{
    shown();
}

void TodoFilterSheet::reset()
{
    m_priority.clear();
    m_assigne.clear();
    emit selectionChanged();
    if (m_host) {
        m_host->setSelectedAssigneFromFilter({});
        m_host->setSelectedPriorityFromFilter({});
    }
}

void TodoFilterSheet::cancel()
{
    if (m_host)
        m_host->setShowFilterSheet(false);
}

bool TodoFilterSheet::titleMeansCompleted(const QString &title)
{
    return title == CustomDropDownMenuRules::completedTitle();
}

void TodoFilterSheet::apply()
{
    // Everything is read first: closing the sheet below may end it (and this object with it).
    const QList<qint64> priority = selectedPriority();
    const QList<qint64> assigne = selectedAssigne();
    SettingsStore *store = m_store;
    const QPointer<FilterSearchViewModel> filter = m_filter;
    const QPointer<HostState> host = m_host;
    const bool completed =
        m_statusId != 0 ? m_statusId == 2 : titleMeansCompleted(host ? host->selectionTitle() : QString());
    if (!filter) {
        cancel();
        return;
    }
    filter->setIsFiltering(true);
    if (host)
        host->setShowFilterSheet(false);
    filter->setTodoFilterStatus(completed ? QStringLiteral("completed") : QStringLiteral("incomplete"));
    filter->setIsCompleted(completed);
    filter->setTodoFilterPriority(priority);
    filter->setTodoFilterAssigne(assigne);
    filter->setSearchText(QString());
    filter->sendSearchNowPass(true);
    FilterSelections::storeIds(FilterKeys::selectedAssigne(), assigne, store);
    FilterSelections::storeIds(FilterKeys::selectedPriority(), priority, store);
}

CustomDropDownMenuRules::CustomDropDownMenuRules(QObject *parent) : QObject(parent) {}

void CustomDropDownMenuRules::setHostState(HostState *host)
{
    if (m_host == host)
        return;
    disconnect(m_titleConnection);
    m_host = host;
    if (host)
        m_titleConnection = connect(host, &HostState::selectionTitleChanged, this,
                                    &CustomDropDownMenuRules::selectionTitleChanged);
    emit inputsChanged();
    emit selectionTitleChanged();
}

void CustomDropDownMenuRules::setFilterSearchViewModel(FilterSearchViewModel *filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit inputsChanged();
}

void CustomDropDownMenuRules::setSheet(TodoFilterSheet *sheet)
{
    if (m_sheet == sheet)
        return;
    m_sheet = sheet;
    emit inputsChanged();
}

void CustomDropDownMenuRules::setIsSelecting(bool value)
{
    if (m_isSelecting == value)
        return;
    m_isSelecting = value;
    emit isSelectingChanged();
}

QString CustomDropDownMenuRules::selectionTitle() const
{
    return m_host ? m_host->selectionTitle() : QString();
}

QString CustomDropDownMenuRules::openTitle()
{
    //% "Open"
    return qtTrId("open");
}

QString CustomDropDownMenuRules::completedTitle()
{
    //% "Completed"
    return qtTrId("completed");
}

DropdownItems CustomDropDownMenuRules::offeredFor(const QString &title)
{
    if (title == completedTitle())
        return {1, openTitle()};
    return {2, completedTitle()};
}

void CustomDropDownMenuRules::shown()
{
    setSelectedRowId(1);
    const bool completed = m_filter && m_filter->isCompleted();
    setTitle(completed ? completedTitle() : openTitle());
    if (m_sheet)
        m_sheet->setStatusId(completed ? 2 : 1);
}

void CustomDropDownMenuRules::choose()
{
    const DropdownItems item = offeredFor(selectionTitle());
    setIsSelecting(false);
    QPointer<CustomDropDownMenuRules> self(this);
    Clock::shared().singleShot(400, this, [self, id = item.id] {
        if (self)
            self->setSelectedRowId(id);
    });
    setTitle(item.title);
    if (m_sheet)
        m_sheet->setStatusId(item.id);
}

void CustomDropDownMenuRules::setSelectedRowId(int id)
{
    if (m_selectedRowId == id)
        return;
    m_selectedRowId = id;
    emit selectedRowIdChanged();
}

void CustomDropDownMenuRules::setTitle(const QString &title)
{
    if (m_host)
        m_host->setSelectionTitle(title);
    else
        emit selectionTitleChanged();
}
