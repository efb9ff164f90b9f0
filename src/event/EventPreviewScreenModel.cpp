#include "event/EventPreviewScreenModel.h"

#include "base/LocalizationManager.h"
#include "event/EventKinds.h"
#include "event/EventTexts.h"
#include "state/AppState.h"

namespace {

// The screen's page is the rule's, case for case.
static_assert(int(EventPreviewScreenModel::Page::deleted) == int(EventPreviewRules::Page::deleted) &&
              int(EventPreviewScreenModel::Page::empty) == int(EventPreviewRules::Page::empty));

} // namespace

EventPreviewScreenModel::EventPreviewScreenModel(QObject *parent)
    : QObject(parent), m_preview(new EventPreviewViewmodel(this)), m_events(new EventViewmodel(this))
{
    connect(m_preview, &EventPreviewViewmodel::viewStateChanged, this, &EventPreviewScreenModel::pageChanged);
    connect(m_preview, &EventPreviewViewmodel::isRegisterdChanged, this,
            &EventPreviewScreenModel::buttonChanged);
    connect(m_preview, &EventPreviewViewmodel::eventPreviewDataChanged, this, [this] {
        emit buttonChanged();
        emit eventChanged();
    });
    connect(m_preview, &EventPreviewViewmodel::isActionDoneChanged, this,
            &EventPreviewScreenModel::actionDoneChanged);
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        emit buttonChanged();
        emit eventChanged();
    });
}

void EventPreviewScreenModel::setEventIdValue(double id)
{
    const qint64 value = qint64(id);
    if (value == m_eventId)
        return;
    m_eventId = value;
    emit eventIdChanged();
}

EventPreviewScreenModel::Page EventPreviewScreenModel::page() const
{
    return Page(EventPreviewRules::pageFor(m_preview->viewStateCase(), m_preview->viewStateStatusCode()));
}

EventPreviewButton EventPreviewScreenModel::button() const
{
    return EventPreviewRules::buttonFor(m_preview->isRegisterd(), m_preview->eventPreviewData());
}

QString EventPreviewScreenModel::buttonTitle() const
{
    return localized(button().titleKey);
}

QString EventPreviewScreenModel::confirmationText() const
{
    return localized(EventPreviewRules::confirmationKey(m_preview->isRegisterd()));
}

QString EventPreviewScreenModel::name() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).name;
}

QString EventPreviewScreenModel::dateText() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).dateText;
}

QString EventPreviewScreenModel::startTimeText() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).startTimeText;
}

QString EventPreviewScreenModel::endTimeText() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).endTimeText;
}

QString EventPreviewScreenModel::typeText() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).typeText;
}

bool EventPreviewScreenModel::isMandatory() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).isMandatory;
}

QString EventPreviewScreenModel::description() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).description;
}

QStringList EventPreviewScreenModel::tags() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).tags;
}

QUrl EventPreviewScreenModel::imageUrl() const
{
    return EventPreviewRules::factsOf(m_preview->eventPreviewData()).imageUrl;
}

void EventPreviewScreenModel::appear()
{
    m_preview->getEventPreviewDetails(m_eventId);
}

void EventPreviewScreenModel::retry()
{
    m_preview->retry(m_eventId);
}

void EventPreviewScreenModel::tapButton()
{
    using Action = EventPreviewButton::Action;
    switch (button().action) {
    case Action::showClosed:
        m_preview->setIsRegistrationClosed(true);
        return;
    case Action::showUnavailable:
        m_preview->setIsEventUnAvailableAlert(true);
        return;
    case Action::registration:
    case Action::unregistration:
        break;
    }
    if (m_eventId <= 0 || m_preview->isActionInFlight())
        return;
    if (button().action == Action::registration)
        m_preview->eventRegitration(m_eventId);
    else
        m_preview->eventUnregister(m_eventId);
}

void EventPreviewScreenModel::actionDoneChanged()
{
    // One reload per successful action: putting the flag back is itself a change, which asks nothing.
    if (!m_preview->isActionDone())
        return;
    m_preview->setIsActionDone(false);
    appear();
}

void EventPreviewScreenModel::back()
{
    EventBack::goBack(AppState::shared());
    emit dismissRequested();
}
