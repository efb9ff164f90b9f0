#include "todo/TodoActivityDetailRules.h"

#include "ui/SafeTextDocument.h"

#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoCardModel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoTexts.h"
#include "ui/SafeTextDocument.h"

namespace ActivityDetail {

namespace {

enum class Flag { absent, allows, refuses, silent };

Flag reopenFlag(const std::optional<TodoDetailsData> &details)
{
    if (!details || !details->can || !details->can->reopen || !*details->can->reopen)
        return Flag::absent;
    const ReopenFlag &flag = **details->can->reopen;
    if (flag.isTrue())
        return Flag::allows;
    if (flag.isManyTodoError())
        return Flag::refuses;
    return Flag::silent;
}

ActionArea reopenArea(Flag flag, ActionArea whenAbsent)
{
    switch (flag) {
    case Flag::absent:
        return whenAbsent;
    case Flag::allows:
        return ActionArea::reopen;
    case Flag::refuses:
        return ActionArea::reopenRefused;
    case Flag::silent:
        return ActionArea::nothing;
    }
    return ActionArea::nothing;
}

} // namespace

ActionArea actionArea(const std::optional<TodoDetailsData> &details, bool changeButton)
{
    const bool proof = details && details->isProofOfCompletionRequired.value_or(false);
    const bool done = details && details->isCompleted.value_or(false);
    const Flag flag = reopenFlag(details);
    if (proof)
        return done ? reopenArea(flag, ActionArea::nothing) : ActionArea::pendingUpload;
    if (changeButton && !details)
        return ActionArea::completed;
    if (changeButton || done)
        return reopenArea(flag, ActionArea::completed);
    return ActionArea::markAsComplete;
}

SummaryDate summaryDate(const std::optional<TodoDetailsData> &details, const ActivityReopenData &reopened)
{
    const bool reopenedEmpty = reopened.dueDate && reopened.dueDate->isEmpty();
    if (details && details->dueDate && details->dueDate->isEmpty() && reopenedEmpty)
        return {DateColumn::hidden, QString()};
    if (details && details->isCompleted.value_or(false)) {
        const QString completed = TodoTexts::completedOnDate(*details);
        if (!completed.isEmpty())
            return {DateColumn::completed, completed};
    }
    if (reopenedEmpty)
        return {DateColumn::due, details ? TodoTexts::updatedDueDate(*details) : QString()};
    return {DateColumn::due, TodoTexts::updatedDueDate(reopened)};
}

QString completedButtonDay(const std::optional<TodoDetailsData> &details,
                           const std::optional<MarkAsDoneData> &markedDone)
{
    if (markedDone)
        return TodoTexts::completedOnDate(*markedDone);
    return details ? TodoTexts::completedOnDate(*details) : QString();
}

bool canEdit(const TodoDetailsData &details, bool filterCompleted)
{
    const bool self = details.assignedBy && details.assignedBy->values == QStringList{QStringLiteral("Self")};
    const bool inPath = details.learningPath && details.learningPath->id;
    return self && !inPath && !filterCompleted && !details.isCompleted.value_or(false);
}

qint64 completionId(const std::optional<TodoDetailsData> &details)
{
    if (!details)
        return 0;
    return details->itemId ? *details->itemId : details->id.value_or(0);
}

QString assignedByName(const QString &name)
{
    if (name == QLatin1String("Self"))
        //% "Self"
        return localized(QStringLiteral("assignedBySelf"));
    return name;
}

} // namespace ActivityDetail

void TodoActivityDetailLoad::setTodoDetailVm(TodoDetailsViewModel *vm)
{
    if (m_vm == vm)
        return;
    disconnect(m_refresh);
    disconnect(m_state);
    m_vm = vm;
    if (m_vm) {
        m_refresh = connect(m_vm, &TodoDetailsViewModel::activityRefreshChanged, this,
                            &TodoActivityDetailLoad::refreshRequested);
        m_state = connect(m_vm, &TodoDetailsViewModel::viewStateChanged, this,
                          &TodoActivityDetailLoad::contentChanged);
    }
    emit inputsChanged();
    emit contentChanged();
}

TodoActivityDetailLoad::Content TodoActivityDetailLoad::content() const
{
    if (!m_vm)
        return Loading;
    switch (m_vm->viewStateCase()) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return Page;
    case ViewStateCase::failure:
        return Failure;
    case ViewStateCase::noData:
    case ViewStateCase::failureWithStatusCode:
        return Empty;
    case ViewStateCase::loading:
        return Loading;
    }
    return Loading;
}

void TodoActivityDetailLoad::setTodoActivityId(qint64 id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit inputsChanged();
}

void TodoActivityDetailLoad::setFromLearningPath(bool value)
{
    if (m_fromLearningPath == value)
        return;
    m_fromLearningPath = value;
    emit inputsChanged();
}

void TodoActivityDetailLoad::setHostDetailVm(TodoDetailsViewModel *vm)
{
    if (m_host == vm)
        return;
    m_host = vm;
    if (m_host)
        setTodoDetailVm(m_host);
    else
        emit inputsChanged();
}

void TodoActivityDetailLoad::appear()
{
    if (m_hasAppeared)
        return;
    if (!m_vm)
        setTodoDetailVm(new TodoDetailsViewModel(this));
    m_hasAppeared = true;
    emit hasAppearedChanged();
    load();
}

void TodoActivityDetailLoad::retry()
{
    if (!m_vm)
        return;
    m_vm->retry(m_id);
}

void TodoActivityDetailLoad::load()
{
    if (m_fromLearningPath)
        m_vm->getLearningPathActivityDetails(m_id);
    else
        m_vm->getTodoDetails(m_id);
}

void TodoActivityDetailLoad::refreshRequested()
{
    if (!m_vm || !m_vm->activityRefresh() || !m_hasAppeared)
        return;
    load();
    // Down at once, so that the next request is seen while this one is on its way.
    m_vm->setActivityRefresh(false);
}

TodoActivityDetailRules::TodoActivityDetailRules(QObject *parent, Clock *clock)
    : QObject(parent), m_clock(clock ? clock : &Clock::shared())
{
}

void TodoActivityDetailRules::setTodoDetailVm(TodoDetailsViewModel *vm)
{
    if (m_vm == vm)
        return;
    m_vm = vm;
    rewire();
}

void TodoActivityDetailRules::setTodoAddActivityVM(TodoAddActivityViewmodel *addActivity)
{
    if (m_addActivity == addActivity)
        return;
    m_addActivity = addActivity;
    rewire();
}

void TodoActivityDetailRules::setTodoFilterSearchVm(FilterSearchViewModel *filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    rewire();
}

void TodoActivityDetailRules::rewire()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_vm) {
        m_connections << connect(m_vm, &TodoDetailsViewModel::viewStateChanged, this,
                                 &TodoActivityDetailRules::changed);
        m_connections << connect(m_vm, &TodoDetailsViewModel::changeButtonChanged, this,
                                 &TodoActivityDetailRules::changed);
        m_connections << connect(m_vm, &TodoDetailsViewModel::markAsDoneDataChanged, this,
                                 &TodoActivityDetailRules::changed);
    }
    if (m_addActivity)
        m_connections << connect(m_addActivity, &TodoAddActivityViewmodel::activityReopenedDataChanged, this,
                                 &TodoActivityDetailRules::changed);
    if (m_filter)
        m_connections << connect(m_filter, &FilterSearchViewModel::filterChanged, this,
                                 &TodoActivityDetailRules::changed);
    emit inputsChanged();
    emit changed();
}

std::optional<TodoDetailsData> TodoActivityDetailRules::details() const
{
    if (!m_vm)
        return std::nullopt;
    if (const TodoDetailsData *shown = m_vm->viewState().model())
        return *shown;
    return m_vm->todoDetailsData();
}

qint64 TodoActivityDetailRules::activityId() const
{
    const auto shown = details();
    return shown ? shown->id.value_or(0) : 0;
}

QString TodoActivityDetailRules::title() const
{
    // A title may carry markup, as the cards show it: its text reads, never its tags.
    const auto shown = details();
    return shown ? htmlPlainText(shown->title.value_or(QString())) : QString();
}

QString TodoActivityDetailRules::description() const
{
    const auto shown = details();
    return shown ? shown->description.value_or(QString()) : QString();
}

bool TodoActivityDetailRules::isMandatory() const
{
    const auto shown = details();
    return shown && shown->isMandatory.value_or(false);
}

bool TodoActivityDetailRules::canEdit() const
{
    const auto shown = details();
    return shown && ActivityDetail::canEdit(*shown, m_filter && m_filter->isCompleted());
}

QVariant TodoActivityDetailRules::detailsRecord() const
{
    const auto shown = details();
    return shown ? QVariant::fromValue(*shown) : QVariant();
}

bool TodoActivityDetailRules::isReopened() const
{
    const auto shown = details();
    return shown && shown->isReopened.value_or(false);
}

QString TodoActivityDetailRules::reopenedLine() const
{
    const auto shown = details();
    const std::optional<ReopenInfo> info = shown ? shown->reopenInfo : std::nullopt;
    // One sentence with its two places, so that each language orders them as it reads.
    return localized(QStringLiteral("Reopenedby"))
        .arg(info ? info->reopenedBy.value_or(QString()) : QString(),
             info ? TodoTexts::formattedReopenedOn(*info) : QString());
}

QString TodoActivityDetailRules::reopenReason() const
{
    const auto shown = details();
    return shown && shown->reopenInfo ? shown->reopenInfo->reason.value_or(QString()) : QString();
}

bool TodoActivityDetailRules::hasPrerequisites() const
{
    const auto shown = details();
    return shown && shown->hasLearningPathPrerequisite.value_or(false);
}

qint64 TodoActivityDetailRules::learningPathId() const
{
    const auto shown = details();
    return shown && shown->learningPath ? shown->learningPath->id.value_or(0) : 0;
}

bool TodoActivityDetailRules::showsLearningPathCard() const
{
    const auto shown = details();
    return !m_fromLearningPath && shown && shown->learningPath && !hasPrerequisites();
}

bool TodoActivityDetailRules::showsMaterials() const
{
    const auto shown = details();
    return shown && shown->isProofOfCompletionRequired.value_or(false) &&
           !(shown->materials && shown->materials->isEmpty());
}

QString TodoActivityDetailRules::name() const
{
    const auto shown = details();
    return shown ? shown->name.value_or(QString()) : QString();
}

QVariant TodoActivityDetailRules::prerequisites() const
{
    const auto shown = details();
    return QVariant::fromValue(
        shown ? shown->learningPathPrerequisite.value_or(QList<learningPathTodoPrerequisite>())
              : QList<learningPathTodoPrerequisite>());
}

bool TodoActivityDetailRules::locked() const
{
    const auto shown = details();
    return shown && shown->hasLearningPathPrerequisite.value_or(false);
}

QStringList TodoActivityDetailRules::knowledgeAreas() const
{
    QStringList names;
    const auto shown = details();
    if (shown && shown->knowledgeArea)
        for (const knowledgeAreaData &area : *shown->knowledgeArea)
            names.append(area.name);
    return names;
}

QString TodoActivityDetailRules::learningPathName() const
{
    const auto shown = details();
    if (!shown || !shown->learningPath)
        return QString();
    return shown->learningPath->name.value_or(QString());
}

QString TodoActivityDetailRules::priorityText() const
{
    const auto shown = details();
    return shown && shown->priority ? priorities(*shown->priority) : QString();
}

QString TodoActivityDetailRules::priorityColor() const
{
    const auto shown = details();
    return shown && shown->priority ? priorityColors(*shown->priority) : QString();
}

int TodoActivityDetailRules::dateColumn() const
{
    const ActivityDetail::SummaryDate date = ActivityDetail::summaryDate(
        details(), m_addActivity ? m_addActivity->activityReopenedData() : ActivityReopenData::sample());
    return int(date.column);
}

QString TodoActivityDetailRules::dateText() const
{
    return ActivityDetail::summaryDate(details(), m_addActivity ? m_addActivity->activityReopenedData()
                                                                : ActivityReopenData::sample())
        .text;
}

QString TodoActivityDetailRules::assignedByFirst() const
{
    const auto shown = details();
    if (!shown || !shown->assignedBy || shown->assignedBy->values.isEmpty())
        return QString();
    return ActivityDetail::assignedByName(shown->assignedBy->values.constFirst());
}

int TodoActivityDetailRules::assignedByMore() const
{
    const auto shown = details();
    if (!shown || !shown->assignedBy)
        return 0;
    return std::max<int>(0, int(shown->assignedBy->values.size()) - 1);
}

int TodoActivityDetailRules::actionArea() const
{
    return int(ActivityDetail::actionArea(details(), m_vm && m_vm->changeButton()));
}

QString TodoActivityDetailRules::completedDay() const
{
    return ActivityDetail::completedButtonDay(details(), m_vm ? m_vm->markAsDoneData()
                                                              : std::optional<MarkAsDoneData>());
}

void TodoActivityDetailRules::markAsComplete()
{
    if (!m_vm || locked() || m_vm->isLoadingMarkAsComplete())
        return;
    const std::optional<TodoDetailsData> shown = details();
    const qint64 id = ActivityDetail::completionId(shown);
    QPointer<TodoActivityDetailRules> self(this);
    const auto finished = [self, id](bool) {
        if (!self || !self->m_clock)
            return;
        self->m_clock->singleShot(reloadDelayMilliseconds, self, [self, id] {
            // The id first: whoever reacts to the reload request finds it in place.
            if (self->m_addActivity)
                self->m_addActivity->setReOpendedActivityId(id);
            if (self->m_vm)
                self->m_vm->setActivityRefresh(true);
        });
    };
    if (shown && shown->itemId)
        m_vm->markAsCompleteLearningPath(id, true, finished);
    else
        m_vm->markAsCompleteTodo(id, true, finished);
}

bool TodoActivityDetailRules::reopenTapped()
{
    if (actionArea() == ReopenRefused) {
        if (m_addActivity)
            m_addActivity->setActivityHasManyTodoErrorToast(!m_addActivity->activityHasManyTodoErrorToast());
        return false;
    }
    return actionArea() == Reopen;
}
