#pragma once

#include "filter/BrowseFilterTagsData.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class EventFilterTarget;
class EventFilterViewModel;
class SettingsStore;

// The state and actions of the event filter sheet (EventFilterView), the sheet of the Browse events
// list and of the topic page's events tab. The kinds are kept as their codes, "online" and "offline",
// and shown in the app's language, so a saved choice keeps working after a language switch; a saved
// entry in any of the three languages comes back as its code, once, and any other entry is dropped.
// The Browse sheet offers the kinds and the tags, the topic page's sheet the kinds and the mandatory
// switch; the count covers what the learner can see there. Reset and Cancel change nothing saved;
// Apply saves the context's keys only, hands the choice to the list, restarts it, writes the applied
// flag and asks to close.
class EventFilterSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The list Apply drives: an object implementing EventFilterTarget.
    Q_PROPERTY(QObject *listViewModel READ listViewModel WRITE setListViewModel NOTIFY listViewModelChanged)
    Q_PROPERTY(EventFilterViewModel *eventFilterViewModel READ eventFilterViewModel CONSTANT)
    Q_PROPERTY(bool isFromTopicsLanding READ isFromTopicsLanding WRITE setIsFromTopicsLanding NOTIFY
                   isFromTopicsLandingChanged)
    // BrowseFilterTagsData maps: the chips with their marks, and the tags as the host passed them.
    Q_PROPERTY(QVariantList eventTags READ eventTagsVariant WRITE setEventTagsVariant NOTIFY eventTagsChanged)
    Q_PROPERTY(QVariantList originalEventTags READ originalEventTagsVariant WRITE setOriginalEventTagsVariant
                   NOTIFY eventTagsChanged)
    Q_PROPERTY(QVariantList selectedTags READ selectedTagsVariant NOTIFY selectionChanged)
    // The kinds offered, in the app's language ("online", "offline").
    Q_PROPERTY(QStringList types READ types NOTIFY typesChanged)
    // One row per kind: {label, code, chosen, accessibleName}.
    Q_PROPERTY(QVariantList typeRows READ typeRows NOTIFY selectionChanged)
    // The chosen kinds as codes, in the order chosen.
    Q_PROPERTY(QStringList selectedTypes READ selectedTypes NOTIFY selectionChanged)
    Q_PROPERTY(bool isMandatorySelected READ isMandatorySelected NOTIFY selectionChanged)
    Q_PROPERTY(QString mandatoryAccessibleName READ mandatoryAccessibleName NOTIFY selectionChanged)
    Q_PROPERTY(bool isOnlineSelected READ isOnlineSelected NOTIFY selectionChanged)
    Q_PROPERTY(bool isOffLineSelected READ isOffLineSelected NOTIFY selectionChanged)
    Q_PROPERTY(int noOfFilter READ noOfFilter NOTIFY selectionChanged)

    Q_PROPERTY(bool showEventType READ showEventType WRITE setShowEventType NOTIFY sectionsChanged)
    Q_PROPERTY(bool showMandatory READ showMandatory WRITE setShowMandatory NOTIFY sectionsChanged)
    Q_PROPERTY(bool showTopics READ showTopics WRITE setShowTopics NOTIFY sectionsChanged)
    Q_PROPERTY(bool showDropDown READ showDropDown CONSTANT)
    Q_PROPERTY(
        bool isViewMoreClicked READ isViewMoreClicked WRITE setIsViewMoreClicked NOTIFY sectionsChanged)
    Q_PROPERTY(qreal tagFieldHeight READ tagFieldHeight WRITE setTagFieldHeight NOTIFY tagFieldHeightChanged)
    // The mandatory row shows on topic pages only; the topics in the Browse sheet handed tags.
    Q_PROPERTY(bool showsMandatorySection READ isFromTopicsLanding NOTIFY isFromTopicsLandingChanged)
    Q_PROPERTY(bool showsTopicsSection READ showsTopicsSection NOTIFY eventTagsChanged)
    Q_PROPERTY(bool showsViewMore READ showsViewMore NOTIFY eventTagsChanged)
    // Set when Apply found its list gone: the sheet stays open and says so.
    Q_PROPERTY(QString applyError READ applyError NOTIFY applyErrorChanged)

public:
    // The codes the kinds are saved and sent as, in the rows' order.
    static QStringList typeCodes();

    // The saved choice is read from `store` (the standard store when null) now.
    explicit EventFilterSheet(QObject *parent = nullptr, SettingsStore *store = nullptr);
    ~EventFilterSheet() override;

    QObject *listViewModel() const { return m_list; }
    void setListViewModel(QObject *list);
    EventFilterViewModel *eventFilterViewModel() const { return m_eventFilterViewModel; }
    bool isFromTopicsLanding() const { return m_isFromTopicsLanding; }
    void setIsFromTopicsLanding(bool topic);

    const QList<BrowseFilterTagsData> &eventTags() const { return m_eventTags; }
    void setEventTags(const QList<BrowseFilterTagsData> &tags);
    QVariantList eventTagsVariant() const;
    void setEventTagsVariant(const QVariantList &tags);
    const QList<BrowseFilterTagsData> &originalEventTags() const { return m_originalEventTags; }
    void setOriginalEventTags(const QList<BrowseFilterTagsData> &tags);
    QVariantList originalEventTagsVariant() const;
    void setOriginalEventTagsVariant(const QVariantList &tags);
    const QList<BrowseFilterTagsData> &selectedTags() const { return m_selectedTags; }
    QVariantList selectedTagsVariant() const;

    QStringList types() const;
    QVariantList typeRows() const;
    const QStringList &selectedTypes() const { return m_selectedTypes; }
    bool isMandatorySelected() const { return m_isMandatorySelected; }
    QString mandatoryAccessibleName() const;
    bool isOnlineSelected() const { return m_isOnlineSelected; }
    bool isOffLineSelected() const { return m_isOffLineSelected; }
    int noOfFilter() const { return m_noOfFilter; }

    bool showEventType() const { return m_showEventType; }
    void setShowEventType(bool show);
    bool showMandatory() const { return m_showMandatory; }
    void setShowMandatory(bool show);
    bool showTopics() const { return m_showTopics; }
    void setShowTopics(bool show);
    bool showDropDown() const { return true; }
    bool isViewMoreClicked() const { return m_isViewMoreClicked; }
    void setIsViewMoreClicked(bool clicked);
    qreal tagFieldHeight() const { return m_tagFieldHeight; }
    void setTagFieldHeight(qreal height);
    bool showsTopicsSection() const { return !m_eventTags.isEmpty() && !m_isFromTopicsLanding; }
    bool showsViewMore() const { return m_eventTags.size() >= 10; }
    const QString &applyError() const { return m_applyError; }

    // The restores, each from the context's own keys, each ending with the count.
    void getStoredCourseTagsFilter();
    void getOnlineOfflineStatus();
    void getMandatoryStatus();
    void loadSelectionFromUserDefaults();
    void getEventTypeSelectionForTopicsLanding();
    // The count: chosen tags and kinds, and on a topic page the mandatory switch.
    void noOfSelectedFilters();
    Q_INVOKABLE bool isSelectedType(int index) const;
    // Empties the choice in the sheet only.
    void resetTheFilter();
    // The saving operations (Apply calls those of its context).
    void storeEventTagsSelected() const;
    void saveSelectionToUserDefaults() const;
    void saveEventTypeSelectionForTopicsLanding() const;
    void storeOnlineOffLineStatus() const;
    void storeMadatoryStatus() const;

    // The chips changed: the tags with their marks and the chosen ones (tags without text left out).
    void chooseTags(const QList<BrowseFilterTagsData> &tags, const QList<BrowseFilterTagsData> &selected);

    // The sheet is on screen: the context's saved choice comes back.
    Q_INVOKABLE void shown();
    // Adds or removes the kind of row `index`.
    Q_INVOKABLE void toggleSelection(int index);
    Q_INVOKABLE void toggleMandatory();
    Q_INVOKABLE void chipsChanged(const QVariantList &tags, const QVariantList &selected);
    Q_INVOKABLE void toggleShowEventType() { setShowEventType(!m_showEventType); }
    Q_INVOKABLE void toggleShowMandatory() { setShowMandatory(!m_showMandatory); }
    Q_INVOKABLE void toggleShowTopics() { setShowTopics(!m_showTopics); }
    Q_INVOKABLE void toggleViewMore() { setIsViewMoreClicked(!m_isViewMoreClicked); }
    // The header's Reset: the count 0 and the choice empty; nothing saved changes.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void cancel();
    // Saves, hands the choice over, restarts the list, writes the flag, then asks to close; with the
    // list gone it logs and shows "somethingWentWrong" instead.
    Q_INVOKABLE void apply();

signals:
    void listViewModelChanged();
    void isFromTopicsLandingChanged();
    void eventTagsChanged();
    void selectionChanged();
    void typesChanged();
    void sectionsChanged();
    void tagFieldHeightChanged();
    void applyErrorChanged();
    void closeRequested();

private:
    void restoreTypes(const QString &key);

    SettingsStore *m_store = nullptr;
    QPointer<QObject> m_list;
    EventFilterViewModel *m_eventFilterViewModel;
    bool m_isFromTopicsLanding = false;
    QList<BrowseFilterTagsData> m_eventTags;
    QList<BrowseFilterTagsData> m_selectedTags;
    QList<BrowseFilterTagsData> m_originalEventTags;
    QStringList m_selectedTypes;
    int m_noOfFilter = 0;
    bool m_showEventType = true;
    bool m_showMandatory = true;
    bool m_showTopics = true;
    bool m_isOnlineSelected = false;
    bool m_isOffLineSelected = false;
    bool m_isMandatorySelected = false;
    qreal m_tagFieldHeight = 0;
    bool m_isViewMoreClicked = false;
    // The saved choice as read when the sheet was made.
    QSet<QString> m_selectedEventsTagsDefault;
    QString m_selectedOnlineOrOffLineDefault;
    bool m_selectedMandatoryDefault = false;
    bool m_selectedTopicsLandingMandatoryDefault = false;
    QString m_applyError;
};
