#include "journal/JournalViewmodel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "journal/JournalQuery.h"
#include "journal/JournalRules.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <utility>

namespace {

QStringList tagNames(const JournalData &entry)
{
    QStringList names;
    for (const JournalTag &tag : entry.tags.value_or(QList<JournalTag>()))
        names.append(tag.typeName.value_or(QString()));
    return names;
}

} // namespace

QString JournalListKind::emptyText()
{
    return localized(QStringLiteral("No journal entries added yet!!"));
}

QList<RowRole<JournalData>> JournalListKind::roles()
{
    return {
        {"journalId", [](const JournalData &entry) { return QVariant(entry.id); }},
        // The row's own entry, which its card keeps (not a position read again later).
        {"journal", [](const JournalData &entry) { return QVariant::fromValue(entry); }},
        // An entry of a performance review is not listed: its block shows nothing.
        {"hidden", [](const JournalData &entry) { return QVariant(entry.performanceReviewId.has_value()); }},
        {"day", [](const JournalData &entry) { return QVariant(entry.updatedAtDate()); }},
        {"authorName",
         [](const JournalData &entry) {
             return QVariant(entry.createdUser ? entry.createdUser->name : QString());
         }},
        {"authorImage",
         [](const JournalData &entry) {
             return QVariant(entry.createdUser ? entry.createdUser->image : QString());
         }},
        {"isConfidential",
         [](const JournalData &entry) { return QVariant(entry.isConfidential.value_or(false)); }},
        {"description",
         [](const JournalData &entry) { return QVariant(entry.textDescription.value_or(QString())); }},
        {"tagNames", [](const JournalData &entry) { return QVariant(tagNames(entry)); }},
        {"tagCount",
         [](const JournalData &entry) { return QVariant(entry.tags ? int(entry.tags->size()) : -1); }},
        {"showsFooter",
         [](const JournalData &entry) { return QVariant(JournalCardRules::showsFooter(entry.todo)); }},
        {"footerLabel",
         [](const JournalData &entry) { return QVariant(JournalCardRules::footerLabel(entry.todo)); }},
    };
}

QVariantMap JournalListKind::rowMap(const JournalData &entry)
{
    QVariantMap map;
    for (const RowRole<JournalData> &role : roles())
        map.insert(QString::fromLatin1(role.name), role.value(entry));
    return map;
}

JournalViewmodel::JournalViewmodel(QObject *parent, SettingsStore *store) : ListMachine(store, parent) {}

void JournalViewmodel::sendPlain(const PageRequest &request, PageReply reply)
{
    JournalQuery query;
    query.page = request.page;
    Service::urlResult<JournalResult>(API::getJournals(query), false, std::move(reply));
}

void JournalViewmodel::reload()
{
    // A page-1 merge on its way belongs to the list before the restart.
    ++m_frontGeneration;
    m_frontInFlight = false;
    ListMachine::reload();
}

void JournalViewmodel::fetchDatas()
{
    if (rows().isEmpty()) {
        if (viewStateCase() == ViewStateCase::loading)
            loadCurrent();
        else
            reload();
        return;
    }
    mergeFrontPage();
}

void JournalViewmodel::mergeFrontPage()
{
    if (m_frontInFlight)
        return;
    m_frontInFlight = true;
    const quint64 generation = ++m_frontGeneration;
    QPointer<JournalViewmodel> self(this);
    auto answered = std::make_shared<bool>(false);
    PageReply reply = [self, generation, answered](Result<JournalResult, ServiceError> result,
                                                   std::optional<int> status) {
        if (std::exchange(*answered, true))
            return;
        if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
            forcedSignOut(status);
        if (!self || generation != self->m_frontGeneration)
            return;
        self->m_frontInFlight = false;
        // The entries shown stay whatever the merge brings: a failed one changes nothing.
        if (result.isSuccess())
            self->mergeRows(result.value().data);
    };
    if (m_frontSource) {
        m_frontSource(false, 1, std::move(reply));
        return;
    }
    JournalQuery query;
    query.page = 1;
    Service::urlResult<JournalResult>(API::getJournals(query), false, std::move(reply));
}

bool JournalViewmodel::isPagingTrigger(int index) const
{
    const QList<JournalData> &entries = rows();
    if (index < 0 || index >= entries.size())
        return false;
    qsizetype lastShown = entries.size() - 1;
    while (lastShown >= 0 && entries.at(lastShown).performanceReviewId)
        --lastShown;
    return index >= lastShown;
}

void JournalViewmodel::blockAppeared(int index)
{
    if (isPagingTrigger(index))
        fetchMoreJounals();
}

void JournalViewmodel::filterByDate()
{
    QMap<QString, QList<JournalData>> grouped;
    for (const JournalData &entry : rows())
        grouped[entry.updatedAtDate()].append(entry);
    m_groupedData = std::move(grouped);
}

void JournalViewmodel::getJournalTodo(qint64 journalId)
{
    const quint64 generation = ++m_todoGeneration;
    if (journalId <= 0) {
        // Nothing to ask for: the entry is as good as deleted.
        setTodoLoading(false);
        setViewStateOne(TodoViewState::failureWithStatusCode(404));
        return;
    }
    setTodoLoading(true);
    QPointer<JournalViewmodel> self(this);
    auto answered = std::make_shared<bool>(false);
    TodoReply reply = [self, generation, answered](Result<QList<JournalTodoData>, ServiceError> result,
                                                   std::optional<int> status) {
        if (std::exchange(*answered, true))
            return;
        if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
            forcedSignOut(status);
        if (!self || generation != self->m_todoGeneration)
            return;
        self->setTodoLoading(false);
        if (result.isSuccess()) {
            self->m_journalTodoData.reset();
            self->JournalHandleResult(result.value());
            return;
        }
        if (const std::optional<TodoViewState> state = stateForFailure<QList<JournalTodoData>>(
                result.error(), status, localized(QStringLiteral("No Data"))))
            self->setViewStateOne(*state);
    };
    if (m_todoSource) {
        m_todoSource(journalId, std::move(reply));
        return;
    }
    Service::urlResult<QList<JournalTodoData>>(API::getJournalTodo(journalId), false, std::move(reply));
}

void JournalViewmodel::retry(qint64 id)
{
    setViewStateOne(TodoViewState::loading());
    getJournalTodo(id);
}

void JournalViewmodel::JournalHandleResult(const std::optional<QList<JournalTodoData>> &data)
{
    m_journalTodoData = data;
    if (data)
        setViewStateOne(TodoViewState::success(*data));
    else
        setViewStateOne(TodoViewState::noData(localized(QStringLiteral("No Data"))));
    emit fetchComplete();
}

QString JournalViewmodel::todoPage() const
{
    switch (m_viewStateOne.kind()) {
    case ViewStateCase::loading:
        return QStringLiteral("loading");
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return QStringLiteral("list");
    case ViewStateCase::failure:
        return QStringLiteral("error");
    case ViewStateCase::failureWithStatusCode:
        // The entry is gone: its page says so and offers the way out. Any other refusal is a failure
        // with its retry, never a blank panel.
        return m_viewStateOne.statusCode() == 404 ? QStringLiteral("deleted") : QStringLiteral("error");
    case ViewStateCase::noData:
        return QStringLiteral("none");
    }
    return QStringLiteral("none");
}

QVariantList JournalViewmodel::journalTodoRows() const
{
    QVariantList rows;
    if (const QList<JournalTodoData> *todos = m_viewStateOne.model())
        for (const JournalTodoData &todo : *todos)
            rows.append(JournalTodoRow::of(todo));
    return rows;
}

void JournalViewmodel::setSelectedJournalData(const std::optional<JournalData> &entry)
{
    m_selectedJournalData = entry;
    emit selectedJournalDataChanged();
}

QVariant JournalViewmodel::selectedJournalDataValue() const
{
    return m_selectedJournalData ? QVariant::fromValue(*m_selectedJournalData) : QVariant();
}

void JournalViewmodel::setSelectedJournalDataValue(const QVariant &entry)
{
    setSelectedJournalData(entry.canConvert<JournalData>()
                               ? std::optional<JournalData>(entry.value<JournalData>())
                               : std::nullopt);
}

void JournalViewmodel::setViewStateOne(TodoViewState state)
{
    m_viewStateOne = std::move(state);
    emit viewStateOneChanged();
}

void JournalViewmodel::setTodoLoading(bool loading)
{
    if (m_isTodoLoading == loading)
        return;
    m_isTodoLoading = loading;
    emit isTodoLoadingChanged();
}
