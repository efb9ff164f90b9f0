#include "event/TodoEventDetailModel.h"

#include "base/LocalizationManager.h"
#include "event/EventKinds.h"
#include "event/EventScreenRules.h"
#include "event/EventTexts.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "state/AppStateBack.h"
#include "todo/TodoDetailsViewModel.h"

// The activity rules' header holds pointers to these two: they come first, complete.
#include "todo/FilterSearchViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"

#include "todo/TodoActivityDetailRules.h"

namespace {

QString textOrEmpty(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

static_assert(int(TodoEventDetailModel::Page::deleted) == int(EventPreviewRules::Page::deleted) &&
              int(TodoEventDetailModel::Page::empty) == int(EventPreviewRules::Page::empty));

} // namespace

TodoEventButton TodoEventRules::buttonFor(bool isRegisterd, const std::optional<EventPreviewData> &event,
                                          bool inFlight)
{
    using Action = TodoEventButton::Action;
    using Case = RegistrationStatus::Case;
    TodoEventButton button;
    if (!event) {
        button.shown = false;
        return button;
    }
    button.dimmed = !event->timeStatus.value_or(true);
    const std::optional<RegistrationStatus> status =
        event->can ? event->can->register_ : std::optional<RegistrationStatus>();
    if (isRegisterd) {
        button.outlined = true;
        button.titleKey = QStringLiteral("unregister");
        button.action = status && status->kind() == Case::eventUnavailable ? Action::showUnavailable
                                                                           : Action::unregistration;
    } else if (status && status->kind() == Case::registrationClosed) {
        button.shown = false;
        button.noticeKey = QStringLiteral("registrationClosedMessage");
        return button;
    } else if (status && status->kind() == Case::eventUnavailable) {
        button.shown = false;
        button.noticeKey = QStringLiteral("registrationDisableMessage");
        return button;
    } else {
        button.titleKey = QStringLiteral("registerNow");
        button.action = Action::registration;
    }
    if (inFlight) {
        // One request at a time: a second tap meanwhile does nothing.
        button.enabled = false;
        button.action = Action::none;
    }
    return button;
}

QString TodoEventRules::assignersText(const std::optional<TodoDetailsData> &details)
{
    if (!details || !details->assignedBy)
        return QString();
    QStringList names;
    for (const QString &name : details->assignedBy->values)
        names.append(ActivityDetail::assignedByName(name));
    return names.join(QStringLiteral(", "));
}

bool TodoEventRules::showsAssigners(const std::optional<TodoDetailsData> &details)
{
    return !(details && details->assignedBy && details->assignedBy->values.isEmpty());
}

const BackRule::Kind &TodoEventRules::backKind()
{
    static const BackRule::Kind event{.area = lcEvent,
                                      .screen = QStringLiteral("event to-do detail"),
                                      .rebuildingPushes = {QStringLiteral("event_assigned")},
                                      .copyLinkRebuilds = false,
                                      .clears = BackRule::Clears::whenDue};
    return event;
}

BackRule::Outcome TodoEventRules::goBack(AppState &state, SettingsStore *store)
{
    return AppStateBack::leaveClearingTodoTargets(backKind(), state, store);
}

TodoEventDetailModel::TodoEventDetailModel(QObject *parent)
    : QObject(parent), m_preview(new EventPreviewViewmodel(this)),
      m_todoDetailVm(new TodoDetailsViewModel(this))
{
    connect(m_preview, &EventPreviewViewmodel::viewStateChanged, this,
            &TodoEventDetailModel::eventStateChanged);
    connect(m_preview, &EventPreviewViewmodel::isRegisterdChanged, this,
            &TodoEventDetailModel::buttonChanged);
    connect(m_preview, &EventPreviewViewmodel::isLoadingChanged, this, &TodoEventDetailModel::buttonChanged);
    connect(m_preview, &EventPreviewViewmodel::eventPreviewDataChanged, this, [this] {
        emit buttonChanged();
        emit eventChanged();
    });
    connect(m_preview, &EventPreviewViewmodel::isActionDoneChanged, this,
            &TodoEventDetailModel::actionDoneChanged);
    connect(m_todoDetailVm, &TodoDetailsViewModel::viewStateChanged, this,
            &TodoEventDetailModel::detailsChanged);
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        emit buttonChanged();
        emit eventChanged();
        emit detailsChanged();
    });
}

void TodoEventDetailModel::setTodoData(const std::optional<TodoData> &todo)
{
    if (m_todo == todo)
        return;
    m_todo = todo;
    m_detailsAsked = false;
    emit todoDataChanged();
}

QVariant TodoEventDetailModel::todoDataValue() const
{
    return m_todo ? QVariant::fromValue(*m_todo) : QVariant();
}

void TodoEventDetailModel::setTodoDataValue(const QVariant &todo)
{
    setTodoData(todo.canConvert<TodoData>() ? std::optional<TodoData>(todo.value<TodoData>()) : std::nullopt);
}

qint64 TodoEventDetailModel::eventId() const
{
    return m_todo ? m_todo->eventId.value_or(0) : 0;
}

TodoEventDetailModel::Page TodoEventDetailModel::page() const
{
    return Page(EventPreviewRules::pageFor(m_preview->viewStateCase(), m_preview->viewStateStatusCode()));
}

TodoEventButton TodoEventDetailModel::button() const
{
    return TodoEventRules::buttonFor(m_preview->isRegisterd(), m_preview->eventPreviewData(),
                                     m_preview->isActionInFlight());
}

QString TodoEventDetailModel::confirmationKey() const
{
    return EventPreviewRules::confirmationKey(m_preview->isRegisterd());
}

QString TodoEventDetailModel::title() const
{
    return m_todo ? textOrEmpty(m_todo->title) : QString();
}

QString TodoEventDetailModel::dateText() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).dateText;
}

QString TodoEventDetailModel::startTimeText() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).startTimeText;
}

QString TodoEventDetailModel::endTimeText() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).endTimeText;
}

QString TodoEventDetailModel::typeText() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).typeText;
}

bool TodoEventDetailModel::isMandatory() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).isMandatory;
}

QString TodoEventDetailModel::description() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).description;
}

QStringList TodoEventDetailModel::tags() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).tags;
}

QUrl TodoEventDetailModel::imageUrl() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).imageUrl;
}

std::optional<TodoDetailsData> TodoEventDetailModel::details() const
{
    if (const TodoDetailsData *shown = m_todoDetailVm->viewState().model())
        return *shown;
    return std::nullopt;
}

QString TodoEventDetailModel::todoDescription() const
{
    const auto shown = details();
    return shown ? textOrEmpty(shown->description) : QString();
}

QString TodoEventDetailModel::priorityText() const
{
    const auto shown = details();
    return shown && shown->priority ? priorities(*shown->priority) : QString();
}

QString TodoEventDetailModel::priorityColor() const
{
    const auto shown = details();
    return shown && shown->priority ? priorityColors(*shown->priority) : QString();
}

bool TodoEventDetailModel::showsAssigners() const
{
    return TodoEventRules::showsAssigners(details());
}

QString TodoEventDetailModel::assignersText() const
{
    return TodoEventRules::assignersText(details());
}

void TodoEventDetailModel::appear()
{
    m_preview->getEventPreviewDetails(eventId());
    if (page() == Page::body)
        loadDetails();
}

void TodoEventDetailModel::retry()
{
    m_preview->retry(eventId());
}

void TodoEventDetailModel::loadDetails()
{
    const qint64 id = m_todo ? m_todo->id.value_or(0) : 0;
    if (id <= 0) {
        // No to-do to ask for: the event shows alone.
        Console::print(lcEvent, QStringLiteral("No to-do id: the event shows without its to-do"));
        return;
    }
    m_detailsAsked = true;
    // Details already here for this to-do (a screen handed them, or an earlier appearance) stay.
    if (const std::optional<TodoDetailsData> shown = details(); shown && shown->id == id)
        return;
    m_todoDetailVm->getTodoDetails(id);
}

void TodoEventDetailModel::eventStateChanged()
{
    emit pageChanged();
    // The to-do's details are asked for once the event is there (the body's first appearance).
    if (page() == Page::body && !m_detailsAsked)
        loadDetails();
}

void TodoEventDetailModel::tapButton()
{
    using Action = TodoEventButton::Action;
    const qint64 id = eventId();
    switch (button().action) {
    case Action::none:
        return;
    case Action::showUnavailable:
        m_preview->setIsEventUnAvailableAlert(true);
        return;
    case Action::registration:
        m_registering = true;
        m_preview->eventRegitration(id);
        return;
    case Action::unregistration:
        m_registering = false;
        m_preview->eventUnregister(id);
        return;
    }
}

void TodoEventDetailModel::actionDoneChanged()
{
    if (!m_preview->isActionDone())
        return;
    m_preview->setIsActionDone(false);
    // The button shows the action the server accepted (set, never flipped); the event is then read
    // again, which confirms it.
    if (m_registering)
        m_preview->setIsRegisterd(*m_registering);
    m_registering.reset();
    m_preview->getEventPreviewDetails(eventId());
}

void TodoEventDetailModel::back()
{
    TodoEventRules::goBack(AppState::shared());
    emit dismissRequested();
}
