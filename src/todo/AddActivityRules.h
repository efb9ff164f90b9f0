#pragma once

#include "todo/TodoDetailsData.h"
#include "todo/TodoFormRules.h"
#include "todo/TodoKnowledgeAreaTag.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class PriorityFlagRules;
class TodoAddActivityViewmodel;
class TodoKnowledgeAreaTagViewModal;
class TodoSelectableChipViewModel;

// The activity to-do form (AddActivityView) in its three modes: adding (from the add menu), editing
// from the activity's details (`fromEditActivity`, the record `todoActivityDetail`) and editing from
// the list (`fromHomeEditActivity`, the record `selectedActivity`); `fromEditActivity` wins.
//
// The form opens with the record's fields and its knowledge areas as chips (prepared one event-loop
// turn after opening, on a new chip input), and loads the areas the learner may add. Save checks
// the title, the description and the number of areas; every rejected field turns red at once and
// nothing is sent. A valid Save sends once (a second Save while it is out does nothing); the form
// closes only when the server took it, and a refusal keeps the form, its input and the message.
// The description starts empty: its placeholder is drawn over the empty box and is never content.
// Due days are calendar days: shown "MM/dd/yyyy", sent "yyyy-MM-dd", a stored one re-sent as it is.
class AddActivityRules : public TodoFormRules {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TodoAddActivityViewmodel *todoAddActivityVM READ todoAddActivityVM WRITE setTodoAddActivityVM
                   NOTIFY inputsChanged)
    Q_PROPERTY(
        TodoKnowledgeAreaTagViewModal *todoTagsVM READ todoTagsVM WRITE setTodoTagsVM NOTIFY inputsChanged)
    Q_PROPERTY(bool fromEditActivity READ fromEditActivity WRITE setFromEditActivity NOTIFY inputsChanged)
    Q_PROPERTY(bool fromHomeEditActivity READ fromHomeEditActivity WRITE setFromHomeEditActivity NOTIFY
                   inputsChanged)
    // TodoDetailsData, or nothing.
    Q_PROPERTY(QVariant selectedActivity READ selectedActivity WRITE setSelectedActivity NOTIFY inputsChanged)
    Q_PROPERTY(
        QVariant todoActivityDetail READ todoActivityDetail WRITE setTodoActivityDetail NOTIFY inputsChanged)

    Q_PROPERTY(bool isEditMode READ isEditMode NOTIFY inputsChanged)
    Q_PROPERTY(QString activityTitle READ activityTitle WRITE setActivityTitle NOTIFY changed)
    Q_PROPERTY(
        QString activityDescription READ activityDescription WRITE setActivityDescription NOTIFY changed)
    Q_PROPERTY(bool isMandatory READ isMandatory WRITE setIsMandatory NOTIFY changed)
    Q_PROPERTY(bool titleValidation READ titleValidation NOTIFY changed)
    Q_PROPERTY(bool showErrorAlert READ showErrorAlert NOTIFY changed)
    // More areas chosen than `tagLimit`: the section's border turns red at Save.
    Q_PROPERTY(bool tagValidation READ tagValidation NOTIFY changed)
    Q_PROPERTY(bool isPlaceHolderShown READ isPlaceHolderShown WRITE setIsPlaceHolderShown NOTIFY changed)
    Q_PROPERTY(int tagLimit READ tagLimit CONSTANT)
    Q_PROPERTY(PriorityFlagRules *priorityPicker READ priorityPicker CONSTANT)
    // The chip input: made anew each time the form prepares the record's areas.
    Q_PROPERTY(TodoSelectableChipViewModel *chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(bool chipInputShown READ chipInputShown NOTIFY chipsChanged)
    Q_PROPERTY(QString inputTag READ inputTag NOTIFY suggestionsChanged)
    // The suggestion panel: shown while the chip input holds text; its rows are {title, element}.
    Q_PROPERTY(bool suggestionsShown READ suggestionsShown NOTIFY suggestionsChanged)
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY suggestionsChanged)
    // The due day's text and whether it is the stand-in ("mm/dd/yyyy" in English, drawn dim).
    Q_PROPERTY(QString dueDateText READ dueDateText NOTIFY changed)
    Q_PROPERTY(bool dueDateIsPlaceholder READ dueDateIsPlaceholder NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)

public:
    static constexpr int defaultTagLimit = 5;

    explicit AddActivityRules(QObject *parent = nullptr, Clock *clock = nullptr);

    static QString activityType();
    // "MM/dd/yyyy" and "yyyy-MM-dd" of a calendar day.
    static QString viewDate(const QDate &day);
    static QString apiDate(const QDate &day);
    // A stored due day ("yyyy-MM-dd"); nothing for an absent, empty or unreadable one.
    static std::optional<QDate> storedDay(const std::optional<QString> &dueDate);
    // The areas whose name holds `typed`, letter case ignored in the learner's language, in the
    // list's order.
    static QList<TodoKnowledgeAreaTag> matching(const QList<TodoKnowledgeAreaTag> &allTags,
                                                const QString &typed);
    // The name a priority has in the record's words: "Low", "Medium", "High", or empty.
    static QString priorityName(const std::optional<ToDoPriority> &priority);

    TodoAddActivityViewmodel *todoAddActivityVM() const;
    void setTodoAddActivityVM(TodoAddActivityViewmodel *vm);
    TodoKnowledgeAreaTagViewModal *todoTagsVM() const;
    void setTodoTagsVM(TodoKnowledgeAreaTagViewModal *vm);
    bool fromEditActivity() const { return m_fromEditActivity; }
    void setFromEditActivity(bool value);
    bool fromHomeEditActivity() const { return m_fromHomeEditActivity; }
    void setFromHomeEditActivity(bool value);
    QVariant selectedActivity() const;
    void setSelectedActivity(const QVariant &value);
    QVariant todoActivityDetail() const;
    void setTodoActivityDetail(const QVariant &value);
    void setRecords(const std::optional<TodoDetailsData> &todoActivityDetail,
                    const std::optional<TodoDetailsData> &selectedActivity);

    bool isEditMode() const { return m_fromEditActivity || m_fromHomeEditActivity; }
    // The record the form edits: the detail's when `fromEditActivity`, else the list's when
    // `fromHomeEditActivity`; none when adding.
    std::optional<TodoDetailsData> editedRecord() const;

    QString activityTitle() const { return m_title; }
    void setActivityTitle(const QString &value);
    QString activityDescription() const { return m_description; }
    void setActivityDescription(const QString &value);
    bool isMandatory() const { return m_isMandatory; }
    void setIsMandatory(bool value);
    bool titleValidation() const { return m_titleValidation; }
    bool showErrorAlert() const { return m_showErrorAlert; }
    bool tagValidation() const { return m_tagValidation; }
    bool isPlaceHolderShown() const { return m_isPlaceHolderShown; }
    void setIsPlaceHolderShown(bool value);
    int tagLimit() const { return defaultTagLimit; }
    PriorityFlagRules *priorityPicker() const { return m_priority; }
    TodoSelectableChipViewModel *chips() const { return m_chips; }
    bool chipInputShown() const;
    QString inputTag() const;
    bool suggestionsShown() const { return !inputTag().isEmpty(); }
    QVariantList suggestions() const;
    QString dueDateText() const;
    bool dueDateIsPlaceholder() const { return !dueDay().has_value(); }
    bool isLoading() const;

    // The day Save sends: the picked one, else the edited record's stored day, else none.
    std::optional<QDate> dueDay() const;
    // The chip set on screen: the record's areas less those removed, plus those added.
    QList<TodoKnowledgeAreaTag> chosenTags() const;
    // The "related_ka" Save sends: the ids of chosenTags(), none when there are none.
    std::optional<QList<qint64>> relatedKa() const;

    // The form came on screen: hide the chip input, prepare the record's areas one turn later, fill
    // the fields from the record and load the areas on offer.
    Q_INVOKABLE void appear();
    // Fills the fields from the record being edited; nothing when adding.
    Q_INVOKABLE void editActivity();
    // The opening's second turn: the record's areas prepared and a new chip input made with them.
    void prepareTags();
    Q_INVOKABLE void save();
    // The learner typed into the chip input.
    Q_INVOKABLE void typeTag(const QString &text);
    // A suggestion row (its index in `suggestions`): its area becomes a chip, unless already one.
    Q_INVOKABLE void chooseSuggestion(int index);
    // Taps: anywhere in the area section (not on a suggestion), on the title, on the description.
    Q_INVOKABLE void sectionTapped();
    Q_INVOKABLE void titleTapped();
    Q_INVOKABLE void descriptionTapped();
    // Escape: closes the calendar, else the priority list, else the form. True when something closed.
    Q_INVOKABLE void escape();

signals:
    void inputsChanged();
    void changed();
    void chipsChanged();
    void suggestionsChanged();
    void loadingChanged();

private:
    void makeChips(const QList<TodoKnowledgeAreaTag> &tags);
    void recomputePlaceholder();

    QPointer<TodoAddActivityViewmodel> m_addActivity;
    QPointer<TodoKnowledgeAreaTagViewModal> m_tags;
    QList<QMetaObject::Connection> m_vmConnections;
    QMetaObject::Connection m_allTagsConnection;
    PriorityFlagRules *m_priority;
    TodoSelectableChipViewModel *m_chips = nullptr;
    std::optional<TodoDetailsData> m_todoActivityDetail;
    std::optional<TodoDetailsData> m_selectedActivity;
    bool m_fromEditActivity = false;
    bool m_fromHomeEditActivity = false;
    QString m_title;
    QString m_description;
    bool m_isMandatory = false;
    bool m_titleValidation = false;
    bool m_showErrorAlert = false;
    bool m_tagValidation = false;
    bool m_isPlaceHolderShown = true;
};
