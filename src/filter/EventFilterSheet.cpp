#include "filter/EventFilterSheet.h"

#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "controls/RecordVariants.h"
#include "event/EventKinds.h"
#include "filter/EventFilterTarget.h"
#include "filter/EventFilterViewModel.h"
#include "filter/FilterChoice.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"

namespace {

QString describe(const QStringList &texts)
{
    return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

QStringList EventFilterSheet::typeCodes()
{
    return {QStringLiteral("online"), QStringLiteral("offline")};
}

EventFilterSheet::EventFilterSheet(QObject *parent, SettingsStore *store)
    : QObject(parent), m_store(store), m_eventFilterViewModel(new EventFilterViewModel(this))
{
    const QStringList tags = FilterSelections::texts(FilterKeys::selectedEventTags(), m_store);
    m_selectedEventsTagsDefault = QSet<QString>(tags.cbegin(), tags.cend());
    m_selectedOnlineOrOffLineDefault =
        ZvUserDefault<QString>(QString(), FilterKeys::selectedEventOnlineOrOffLine(), m_store).wrappedValue();
    m_selectedMandatoryDefault =
        ZvUserDefault<bool>(false, FilterKeys::selectedEventIsMadatory(), m_store).wrappedValue();
    m_selectedTopicsLandingMandatoryDefault =
        ZvUserDefault<bool>(false, FilterKeys::selectedTopicsLandingEventIsMadatory(), m_store)
            .wrappedValue();
}

EventFilterSheet::~EventFilterSheet() = default;

void EventFilterSheet::setListViewModel(QObject *list)
{
    if (m_list == list)
        return;
    if (list && !qobject_cast<EventFilterTarget *>(list))
        Console::print(lcFilter, QStringLiteral("Event filter: %1 is no event filter list")
                                     .arg(QLatin1String(list->metaObject()->className())));
    m_list = list;
    emit listViewModelChanged();
}

void EventFilterSheet::setIsFromTopicsLanding(bool topic)
{
    if (m_isFromTopicsLanding == topic)
        return;
    m_isFromTopicsLanding = topic;
    emit isFromTopicsLandingChanged();
    emit eventTagsChanged();
}

void EventFilterSheet::setEventTags(const QList<BrowseFilterTagsData> &tags)
{
    m_eventTags = tags;
    emit eventTagsChanged();
}

QVariantList EventFilterSheet::eventTagsVariant() const
{
    return RecordVariants::toVariantList(m_eventTags);
}

void EventFilterSheet::setEventTagsVariant(const QVariantList &tags)
{
    setEventTags(FilterChoice::tagsFrom(tags, "Event filter tags"));
}

void EventFilterSheet::setOriginalEventTags(const QList<BrowseFilterTagsData> &tags)
{
    m_originalEventTags = tags;
    emit eventTagsChanged();
}

QVariantList EventFilterSheet::originalEventTagsVariant() const
{
    return RecordVariants::toVariantList(m_originalEventTags);
}

void EventFilterSheet::setOriginalEventTagsVariant(const QVariantList &tags)
{
    setOriginalEventTags(FilterChoice::tagsFrom(tags, "Event filter original tags"));
}

QVariantList EventFilterSheet::selectedTagsVariant() const
{
    return RecordVariants::toVariantList(m_selectedTags);
}

QStringList EventFilterSheet::types() const
{
    QStringList labels;
    for (const QString &code : typeCodes())
        labels.append(EventKinds::displayText(code));
    return labels;
}

QVariantList EventFilterSheet::typeRows() const
{
    QVariantList rows;
    const QStringList codes = typeCodes();
    for (int i = 0; i < codes.size(); ++i) {
        const QString label = EventKinds::displayText(codes.at(i));
        const bool chosen = isSelectedType(i);
        rows.append(QVariantMap{
            {QStringLiteral("label"), label},
            {QStringLiteral("code"), codes.at(i)},
            {QStringLiteral("chosen"), chosen},
            {QStringLiteral("accessibleName"),
             qtTrId(chosen ? "filterRowChosen" : "filterRowNotChosen").arg(label)},
        });
    }
    return rows;
}

QString EventFilterSheet::mandatoryAccessibleName() const
{
    const QString label = qtTrId("mandatory") + QStringLiteral(": ") + qtTrId("yes");
    return qtTrId(m_isMandatorySelected ? "filterRowChosen" : "filterRowNotChosen").arg(label);
}

void EventFilterSheet::setShowEventType(bool show)
{
    if (m_showEventType == show)
        return;
    m_showEventType = show;
    emit sectionsChanged();
}

void EventFilterSheet::setShowMandatory(bool show)
{
    if (m_showMandatory == show)
        return;
    m_showMandatory = show;
    emit sectionsChanged();
}

void EventFilterSheet::setShowTopics(bool show)
{
    if (m_showTopics == show)
        return;
    m_showTopics = show;
    emit sectionsChanged();
}

void EventFilterSheet::setIsViewMoreClicked(bool clicked)
{
    if (m_isViewMoreClicked == clicked)
        return;
    m_isViewMoreClicked = clicked;
    emit sectionsChanged();
}

void EventFilterSheet::setTagFieldHeight(qreal height)
{
    if (m_tagFieldHeight == height)
        return;
    m_tagFieldHeight = height;
    emit tagFieldHeightChanged();
}

void EventFilterSheet::getStoredCourseTagsFilter()
{
    Console::print(lcFilter, QStringLiteral("selected events tags array ==== %1")
                                 .arg(describe(QStringList(m_selectedEventsTagsDefault.cbegin(),
                                                           m_selectedEventsTagsDefault.cend()))));
    // The marks are made again from the saved texts, so a chip is marked exactly when it is chosen and
    // a second restore neither doubles the choice nor the count.
    m_selectedTags = FilterChoice::restoreSaved(m_eventTags, m_selectedEventsTagsDefault);
    emit eventTagsChanged();
    emit selectionChanged();
    noOfSelectedFilters();
}

void EventFilterSheet::getOnlineOfflineStatus()
{
    const std::optional<QString> code = EventKinds::filterCode(m_selectedOnlineOrOffLineDefault);
    m_isOnlineSelected = code == QLatin1String("online");
    m_isOffLineSelected = code == QLatin1String("offline");
    emit selectionChanged();
    noOfSelectedFilters();
}

void EventFilterSheet::getMandatoryStatus()
{
    m_isMandatorySelected =
        m_isFromTopicsLanding ? m_selectedTopicsLandingMandatoryDefault : m_selectedMandatoryDefault;
    emit selectionChanged();
    noOfSelectedFilters();
}

void EventFilterSheet::restoreTypes(const QString &key)
{
    // Entries saved as codes or as a kind's text in any of the app's languages come back as codes,
    // each once; anything else names no kind and is left out. A value that is no list of texts
    // leaves the choice as it is.
    const std::optional<QStringList> saved = ZvOptionalUserDefault<QStringList>(key, m_store).wrappedValue();
    if (saved) {
        QStringList codes;
        for (const QString &entry : *saved) {
            const std::optional<QString> code = EventKinds::filterCode(entry);
            if (code && !codes.contains(*code))
                codes.append(*code);
        }
        m_selectedTypes = codes;
        Console::print(lcFilter, QStringLiteral("selected event types ==== %1").arg(describe(codes)));
        emit selectionChanged();
    }
    noOfSelectedFilters();
}

void EventFilterSheet::loadSelectionFromUserDefaults()
{
    restoreTypes(FilterKeys::selectedEventType());
}

void EventFilterSheet::getEventTypeSelectionForTopicsLanding()
{
    restoreTypes(FilterKeys::selectedTopicsLandingEventType());
}

void EventFilterSheet::noOfSelectedFilters()
{
    // What the learner can see and change: the Browse sheet shows neither an online-or-offline
    // control nor the mandatory row, so those kept values are not counted there.
    int total = int(m_selectedTags.size() + m_selectedTypes.size());
    if (m_isFromTopicsLanding && m_isMandatorySelected)
        ++total;
    if (m_noOfFilter == total)
        return;
    m_noOfFilter = total;
    emit selectionChanged();
}

bool EventFilterSheet::isSelectedType(int index) const
{
    const QStringList codes = typeCodes();
    return index >= 0 && index < codes.size() && m_selectedTypes.contains(codes.at(index));
}

void EventFilterSheet::resetTheFilter()
{
    m_isOnlineSelected = false;
    m_isOffLineSelected = false;
    m_isMandatorySelected = false;
    m_eventTags = m_originalEventTags;
    m_selectedTags.clear();
    m_selectedTypes.clear();
    emit eventTagsChanged();
    emit selectionChanged();
}

void EventFilterSheet::storeEventTagsSelected() const
{
    FilterSelections::storeTexts(FilterKeys::selectedEventTags(), FilterChoice::tagTexts(m_selectedTags),
                                 m_store);
}

void EventFilterSheet::saveSelectionToUserDefaults() const
{
    FilterSelections::storeTexts(FilterKeys::selectedEventType(), m_selectedTypes, m_store);
}

void EventFilterSheet::saveEventTypeSelectionForTopicsLanding() const
{
    FilterSelections::storeTexts(FilterKeys::selectedTopicsLandingEventType(), m_selectedTypes, m_store);
}

void EventFilterSheet::storeOnlineOffLineStatus() const
{
    const QString code = m_isOnlineSelected    ? QStringLiteral("online")
                         : m_isOffLineSelected ? QStringLiteral("offline")
                                               : QString();
    ZvUserDefault<QString>(QString(), FilterKeys::selectedEventOnlineOrOffLine(), m_store)
        .setWrappedValue(code);
}

void EventFilterSheet::storeMadatoryStatus() const
{
    const QString key = m_isFromTopicsLanding ? FilterKeys::selectedTopicsLandingEventIsMadatory()
                                              : FilterKeys::selectedEventIsMadatory();
    ZvUserDefault<bool>(false, key, m_store).setWrappedValue(m_isMandatorySelected);
}

void EventFilterSheet::chooseTags(const QList<BrowseFilterTagsData> &tags,
                                  const QList<BrowseFilterTagsData> &selected)
{
    m_eventTags = tags;
    m_selectedTags = FilterChoice::markChosen(m_eventTags, selected);
    emit eventTagsChanged();
    emit selectionChanged();
    noOfSelectedFilters();
}

void EventFilterSheet::shown()
{
    if (m_isFromTopicsLanding) {
        getEventTypeSelectionForTopicsLanding();
        getMandatoryStatus();
    } else {
        getStoredCourseTagsFilter();
        getOnlineOfflineStatus();
        getMandatoryStatus();
        loadSelectionFromUserDefaults();
    }
}

void EventFilterSheet::toggleSelection(int index)
{
    const QStringList codes = typeCodes();
    if (index < 0 || index >= codes.size())
        return;
    const QString code = codes.at(index);
    if (m_selectedTypes.contains(code))
        m_selectedTypes.removeOne(code);
    else
        m_selectedTypes.append(code);
    emit selectionChanged();
    noOfSelectedFilters();
}

void EventFilterSheet::toggleMandatory()
{
    m_isMandatorySelected = !m_isMandatorySelected;
    emit selectionChanged();
    noOfSelectedFilters();
}

void EventFilterSheet::chipsChanged(const QVariantList &tags, const QVariantList &selected)
{
    chooseTags(FilterChoice::tagsFrom(tags, "Event filter chips"),
               FilterChoice::tagsFrom(selected, "Event filter chosen tags"));
}

void EventFilterSheet::reset()
{
    m_noOfFilter = 0;
    resetTheFilter();
    noOfSelectedFilters();
}

void EventFilterSheet::cancel()
{
    emit closeRequested();
}

void EventFilterSheet::apply()
{
    EventFilterTarget *list = qobject_cast<EventFilterTarget *>(m_list.data());
    if (!list) {
        Console::print(lcFilter, QStringLiteral("Event filter: the list to apply to is gone"));
        m_applyError = qtTrId("somethingWentWrong");
        emit applyErrorChanged();
        return;
    }
    if (m_isFromTopicsLanding) {
        list->setEventFilterCount(m_noOfFilter);
        saveEventTypeSelectionForTopicsLanding();
        storeMadatoryStatus();
        list->setIsfilter(true);
        list->setFromMainView(false);
        list->setSelectedEventType(m_selectedTypes);
        list->setIsMandatory(m_isMandatorySelected);
        list->reloadFilteredList();
        ZvUserDefault<bool>(false, FilterKeys::isTopicLandingEventFilterApplied(), m_store)
            .setWrappedValue(true);
    } else {
        list->setIsfilter(true);
        list->setFromMainView(false);
        // The kept online-or-offline choice goes over as its code, as it is saved.
        if (m_isOnlineSelected)
            list->setOnlineOrOfffile(QStringLiteral("online"));
        else if (m_isOffLineSelected)
            list->setOnlineOrOfffile(QStringLiteral("offline"));
        list->setIsMandatory(m_isMandatorySelected);
        list->setSelectedTags(m_selectedTags);
        list->setSelectedEventType(m_selectedTypes);
        list->reloadFilteredList();
        storeOnlineOffLineStatus();
        storeMadatoryStatus();
        storeEventTagsSelected();
        saveSelectionToUserDefaults();
        list->setEventFilterCount(m_noOfFilter);
        ZvUserDefault<bool>(false, FilterKeys::isBrowseEventFilterApplied(), m_store).setWrappedValue(true);
    }
    // The owner may destroy the sheet on this signal: nothing runs after it.
    emit closeRequested();
}
