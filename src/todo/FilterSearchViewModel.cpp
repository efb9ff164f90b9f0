#include "todo/FilterSearchViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "kit/Console.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>

namespace {

QList<qint64> asSet(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

template <class T> bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

FilterSearchViewModel::FilterSearchViewModel(QObject *parent) : QObject(parent) {}

QVariantList FilterSearchViewModel::assignedByRows() const
{
    QVariantList rows;
    if (!m_todoFilterSearchData)
        return rows;
    for (const AssignedBy &assigner : m_todoFilterSearchData->assignedBy)
        rows.append(QVariantMap{{QStringLiteral("id"), assigner.id},
                                {QStringLiteral("name"), assigner.name},
                                {QStringLiteral("email"), assigner.email}});
    return rows;
}

void FilterSearchViewModel::setSelectionTitle(const QString &value)
{
    if (assign(m_selectionTitle, value))
        emit selectionTitleChanged();
}

void FilterSearchViewModel::setSelectedAssigneFromFilter(const QList<qint64> &value)
{
    if (assign(m_selectedAssigneFromFilter, asSet(value)))
        emit selectedAssigneFromFilterChanged();
}

void FilterSearchViewModel::setSelectedPriorityFromFilter(const QList<qint64> &value)
{
    if (assign(m_selectedPriorityFromFilter, asSet(value)))
        emit selectedPriorityFromFilterChanged();
}

void FilterSearchViewModel::setLearningPathId(qint64 value)
{
    if (assign(m_learningPathId, value))
        emit learningPathIdChanged();
}

void FilterSearchViewModel::setIsFiltering(bool value)
{
    if (assign(m_isFiltering, value))
        emit filterChanged();
}

void FilterSearchViewModel::setIsCompleted(bool value)
{
    if (assign(m_isCompleted, value))
        emit filterChanged();
}

void FilterSearchViewModel::setSearchText(const QString &value)
{
    if (assign(m_searchText, value))
        emit filterChanged();
}

void FilterSearchViewModel::setTodoFilterStatus(const QString &value)
{
    if (assign(m_todoFilterStatus, value))
        emit filterChanged();
}

void FilterSearchViewModel::setTodoFilterPriority(const QList<qint64> &value)
{
    if (assign(m_todoFilterPriority, asSet(value)))
        emit filterChanged();
}

void FilterSearchViewModel::setTodoFilterAssigne(const QList<qint64> &value)
{
    if (assign(m_todoFilterAssigne, asSet(value)))
        emit filterChanged();
}

void FilterSearchViewModel::setSelectedAssigneCount(int value)
{
    if (assign(m_selectedAssigneCount, value))
        emit filterChanged();
}

void FilterSearchViewModel::setSelectedPriorityCount(int value)
{
    if (assign(m_selectedPriorityCount, value))
        emit filterChanged();
}

void FilterSearchViewModel::getTodoFilterSearch()
{
    if (m_answersForPreview) {
        if (m_previewAnswer)
            handleResult(*m_previewAnswer);
        else
            //% "Something went wrong"
            setLoadFailure(qtTrId("somethingWentWrong"));
        return;
    }
    setInFlight(+1);
    setLoadFailure(QString());
    QPointer<FilterSearchViewModel> self(this);
    Service::urlResult<FilterSearch>(
        API::todoFilterSearch(), true,
        [self](Result<FilterSearch, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setInFlight(-1);
            if (result.isSuccess()) {
                self->handleResult(result.value());
                return;
            }
            Console::print(lcTodo, QStringLiteral("To-do assigners failed: %1").arg(status.value_or(0)));
            if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                forcedSignOut(status);
                return;
            }
            // The list received before stays, and so does the state it set.
            self->setLoadFailure(failureHeading(result.error()));
        });
}

void FilterSearchViewModel::handleResult(const FilterSearch &result)
{
    m_todoFilterSearchData = result;
    setLoadFailure(QString());
    emit todoFilterSearchDataChanged();
    m_viewState = ViewState<FilterSearch>::success(result);
    emit viewStateChanged();
}

void FilterSearchViewModel::setLoadFailure(const QString &text)
{
    if (assign(m_loadFailure, text))
        emit loadFailureChanged();
}

void FilterSearchViewModel::setInFlight(int delta)
{
    const bool before = isLoading();
    m_inFlight += delta;
    if (isLoading() != before)
        emit isLoadingChanged();
}
