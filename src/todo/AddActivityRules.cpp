#include "todo/AddActivityRules.h"

#include "assign/PriorityFlagRules.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "controls/ChipInputs.h"
#include "todo/PriorityLevel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"
#include "ui/KeyboardHandling.h"

#include <QTimer>

namespace {

QVariant variantOf(const std::optional<TodoDetailsData> &details)
{
    return details ? QVariant::fromValue(*details) : QVariant();
}

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

AddActivityRules::AddActivityRules(QObject *parent, Clock *clock)
    : TodoFormRules(parent, clock), m_priority(new PriorityFlagRules(this))
{
    connect(this, &TodoDayPicker::savedDateChanged, this, &AddActivityRules::changed);
    makeChips({});
}

QString AddActivityRules::activityType()
{
    return QStringLiteral("todo_learning_activity");
}

QString AddActivityRules::viewDate(const QDate &day)
{
    return day.toString(QStringLiteral("MM/dd/yyyy"));
}

QString AddActivityRules::apiDate(const QDate &day)
{
    // ISO digits and the Gregorian calendar, whatever the learner's language.
    return day.toString(Qt::ISODate);
}

std::optional<QDate> AddActivityRules::storedDay(const std::optional<QString> &dueDate)
{
    if (!dueDate || dueDate->isEmpty())
        return std::nullopt;
    const QDate day = QDate::fromString(*dueDate, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return std::nullopt;
    return day;
}

QList<TodoKnowledgeAreaTag> AddActivityRules::matching(const QList<TodoKnowledgeAreaTag> &allTags,
                                                       const QString &typed)
{
    // Folded in the learner's language once, then each name: the panel is rebuilt on every keystroke.
    const QLocale locale = currentLocale();
    const QString wanted = locale.toLower(typed);
    QList<TodoKnowledgeAreaTag> found;
    for (const TodoKnowledgeAreaTag &tag : allTags) {
        if (locale.toLower(tag.name).contains(wanted))
            found.append(tag);
    }
    return found;
}

QString AddActivityRules::priorityName(const std::optional<ToDoPriority> &priority)
{
    if (!priority)
        return QString();
    switch (*priority) {
    case ToDoPriority::zero:
        return PriorityLevels::rawValue(PriorityLevel::Low);
    case ToDoPriority::one:
        return PriorityLevels::rawValue(PriorityLevel::Medium);
    case ToDoPriority::two:
        return PriorityLevels::rawValue(PriorityLevel::High);
    }
    return QString();
}

TodoAddActivityViewmodel *AddActivityRules::todoAddActivityVM() const
{
    return m_addActivity;
}

TodoKnowledgeAreaTagViewModal *AddActivityRules::todoTagsVM() const
{
    return m_tags;
}

void AddActivityRules::setTodoAddActivityVM(TodoAddActivityViewmodel *vm)
{
    if (m_addActivity == vm)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_vmConnections))
        disconnect(connection);
    m_vmConnections.clear();
    m_addActivity = vm;
    if (vm) {
        m_vmConnections << connect(vm, &TodoAddActivityViewmodel::isLoadingChanged, this,
                                   &AddActivityRules::loadingChanged);
        m_vmConnections << connect(vm, &TodoAddActivityViewmodel::addActivityToast, this, [this](bool value) {
            if (value)
                answered(true, QString(), true, true);
        });
        m_vmConnections << connect(vm, &TodoAddActivityViewmodel::dismissTodoPage, this, [this](bool value) {
            if (value)
                answered(true, QString());
        });
        m_vmConnections << connect(vm, &TodoAddActivityViewmodel::requestFailed, this,
                                   [this](const QString &message) { answered(false, message); });
    }
    emit inputsChanged();
    emit loadingChanged();
}

void AddActivityRules::setTodoTagsVM(TodoKnowledgeAreaTagViewModal *vm)
{
    if (m_tags == vm)
        return;
    disconnect(m_allTagsConnection);
    if (m_tags)
        disconnect(m_tags, &TodoKnowledgeAreaTagViewModal::knowledgeArrayChangedChanged, this, nullptr);
    m_tags = vm;
    if (vm) {
        m_allTagsConnection = connect(vm, &TodoKnowledgeAreaTagViewModal::allTagsChanged, this, [this] {
            if (m_chips && m_tags)
                m_chips->setAllTags(m_tags->allTags());
            emit suggestionsChanged();
        });
        connect(vm, &TodoKnowledgeAreaTagViewModal::knowledgeArrayChangedChanged, this,
                &AddActivityRules::chipsChanged);
        if (m_chips)
            m_chips->setAllTags(vm->allTags());
    }
    emit inputsChanged();
    emit chipsChanged();
}

void AddActivityRules::setFromEditActivity(bool value)
{
    if (m_fromEditActivity == value)
        return;
    m_fromEditActivity = value;
    emit inputsChanged();
    emit chipsChanged();
    emit changed();
}

void AddActivityRules::setFromHomeEditActivity(bool value)
{
    if (m_fromHomeEditActivity == value)
        return;
    m_fromHomeEditActivity = value;
    emit inputsChanged();
    emit changed();
}

QVariant AddActivityRules::selectedActivity() const
{
    return variantOf(m_selectedActivity);
}

void AddActivityRules::setSelectedActivity(const QVariant &value)
{
    setRecords(m_todoActivityDetail, TodoDetailsData::ofVariant(value));
}

QVariant AddActivityRules::todoActivityDetail() const
{
    return variantOf(m_todoActivityDetail);
}

void AddActivityRules::setTodoActivityDetail(const QVariant &value)
{
    setRecords(TodoDetailsData::ofVariant(value), m_selectedActivity);
}

void AddActivityRules::setRecords(const std::optional<TodoDetailsData> &todoActivityDetail,
                                  const std::optional<TodoDetailsData> &selectedActivity)
{
    if (m_todoActivityDetail == todoActivityDetail && m_selectedActivity == selectedActivity)
        return;
    m_todoActivityDetail = todoActivityDetail;
    m_selectedActivity = selectedActivity;
    emit inputsChanged();
    emit changed();
}

std::optional<TodoDetailsData> AddActivityRules::editedRecord() const
{
    if (m_fromEditActivity)
        return m_todoActivityDetail;
    if (m_fromHomeEditActivity)
        return m_selectedActivity;
    return std::nullopt;
}

void AddActivityRules::setActivityTitle(const QString &value)
{
    if (m_title == value)
        return;
    m_title = value;
    emit changed();
}

void AddActivityRules::setActivityDescription(const QString &value)
{
    if (m_description == value)
        return;
    m_description = value;
    emit changed();
}

void AddActivityRules::setIsMandatory(bool value)
{
    if (m_isMandatory == value)
        return;
    m_isMandatory = value;
    emit changed();
}

void AddActivityRules::setIsPlaceHolderShown(bool value)
{
    if (m_isPlaceHolderShown == value)
        return;
    m_isPlaceHolderShown = value;
    emit changed();
}

bool AddActivityRules::chipInputShown() const
{
    return m_fromEditActivity || (m_tags && m_tags->knowledgeArrayChanged());
}

QString AddActivityRules::inputTag() const
{
    return m_chips ? m_chips->inputText() : QString();
}

QVariantList AddActivityRules::suggestions() const
{
    QVariantList rows;
    if (!m_tags || inputTag().isEmpty())
        return rows;
    for (const TodoKnowledgeAreaTag &tag : matching(m_tags->allTags(), inputTag()))
        rows.append(QVariantMap{{QStringLiteral("title"), tag.name},
                                {QStringLiteral("element"), QVariant::fromValue(tag)},
                                {QStringLiteral("id"), tag.id}});
    return rows;
}

std::optional<QDate> AddActivityRules::dueDay() const
{
    if (savedDate())
        return savedDate();
    if (!isEditMode())
        return std::nullopt;
    // The details' day first, then the list's, as the form shows them.
    if (m_fromEditActivity && m_todoActivityDetail) {
        if (const auto day = storedDay(m_todoActivityDetail->dueDate))
            return day;
    }
    if (m_selectedActivity)
        return storedDay(m_selectedActivity->dueDate);
    return std::nullopt;
}

QString AddActivityRules::dueDateText() const
{
    const std::optional<QDate> day = dueDay();
    return day ? viewDate(*day) : localized(QStringLiteral("dueDatePlaceholder"));
}

bool AddActivityRules::isLoading() const
{
    return m_addActivity && m_addActivity->isLoading();
}

QList<TodoKnowledgeAreaTag> AddActivityRules::chosenTags() const
{
    return m_chips ? m_chips->tempTags() : QList<TodoKnowledgeAreaTag>();
}

std::optional<QList<qint64>> AddActivityRules::relatedKa() const
{
    const QList<TodoKnowledgeAreaTag> chosen = chosenTags();
    if (chosen.isEmpty())
        return std::nullopt;
    QList<qint64> ids;
    for (const TodoKnowledgeAreaTag &tag : chosen)
        ids.append(tag.id);
    return ids;
}

void AddActivityRules::makeChips(const QList<TodoKnowledgeAreaTag> &tags)
{
    TodoSelectableChipViewModel *old = m_chips;
    m_chips = new TodoSelectableChipViewModel(this);
    if (m_tags)
        m_chips->setAllTags(m_tags->allTags());
    m_chips->setTags(tags);
    connect(m_chips, &ChipFieldModel::inputTextChanged, this, &AddActivityRules::suggestionsChanged);
    connect(m_chips, &ChipFieldModel::tempTagsChanged, this, [this] {
        // Back within the limit: the section is no longer marked.
        if (m_tagValidation && chosenTags().size() <= tagLimit()) {
            m_tagValidation = false;
            emit changed();
        }
    });
    emit chipsChanged();
    emit suggestionsChanged();
    if (old)
        old->deleteLater();
}

void AddActivityRules::appear()
{
    if (m_tags)
        m_tags->setKnowledgeArrayChanged(false);
    // The record's areas are prepared on the next turn, and the chip input is made anew with them.
    QPointer<AddActivityRules> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->prepareTags();
    });
    editActivity();
    if (m_tags)
        m_tags->getTodoKnowledgeAreaTags();
}

void AddActivityRules::prepareTags()
{
    if (m_tags) {
        const std::optional<TodoDetailsData> list =
            m_fromHomeEditActivity ? m_selectedActivity : std::nullopt;
        m_tags->knowledgeAreaForEdit(list ? list->knowledgeArea : std::nullopt);
    }
    QList<TodoKnowledgeAreaTag> shown;
    if (m_tags) {
        if (m_fromEditActivity)
            shown = m_tags->editKnowledgeData();
        else if (m_fromHomeEditActivity)
            shown = m_tags->editKnowledgeDataFromHome();
        else
            shown = m_tags->tags();
    }
    makeChips(shown);
}

void AddActivityRules::editActivity()
{
    if (!isEditMode())
        return;
    const std::optional<TodoDetailsData> record = editedRecord();
    m_title = record && record->title ? *record->title : QString();
    m_description = record && record->description ? *record->description : QString();
    m_isMandatory = record && record->isMandatory.value_or(false);
    const std::optional<ToDoPriority> priority = record ? record->priority : std::nullopt;
    const QString name = priorityName(priority);
    m_priority->setPriority(name.isEmpty() ? QString() : PriorityFlagRules::displayText(name));
    m_priority->setPriorityColor(PriorityFlagRules::levelColor(name));
    // Without a priority: "Low" from the details, none from the list.
    m_priority->setSelectedOption(name.isEmpty() ? (m_fromEditActivity ? QStringLiteral("Low") : QString())
                                                 : name);
    m_priority->setFlagForPrioritySelecter(true);
    m_isPlaceHolderShown = record && record->knowledgeArea && record->knowledgeArea->isEmpty();
    emit changed();
}

void AddActivityRules::recomputePlaceholder()
{
    setIsPlaceHolderShown(inputTag().isEmpty() && chosenTags().isEmpty());
}

void AddActivityRules::save()
{
    if (sending() || isLoading() || !m_addActivity)
        return;
    m_titleValidation = blank(m_title);
    m_showErrorAlert = blank(m_description);
    m_tagValidation = chosenTags().size() > tagLimit();
    emit changed();
    if (m_titleValidation || m_showErrorAlert || m_tagValidation)
        return;
    hideKeyboard();
    const int priority = m_priority->value();
    const std::optional<QDate> day = dueDay();
    const QString date = day ? apiDate(*day) : QString();
    startSending();
    if (!isEditMode()) {
        m_addActivity->addActivity(activityType(), m_title, m_description, m_isMandatory, priority, date,
                                   relatedKa());
        return;
    }
    const std::optional<TodoDetailsData> record = editedRecord();
    const qint64 id = record && record->id ? *record->id : 0;
    m_addActivity->editActivity(id, activityType(), m_title, m_description, m_isMandatory, priority, date,
                                relatedKa(), record && record->isProofOfCompletionRequired.value_or(false));
}

void AddActivityRules::typeTag(const QString &text)
{
    if (m_chips)
        m_chips->userTyped(text);
}

void AddActivityRules::chooseSuggestion(int index)
{
    const QVariantList rows = suggestions();
    if (!m_chips || index < 0 || index >= rows.size())
        return;
    const auto tag = rows.at(index).toMap().value(QStringLiteral("element")).value<TodoKnowledgeAreaTag>();
    m_chips->setInputText(tag.name + ChipFieldModel::pickMarker());
}

void AddActivityRules::sectionTapped()
{
    if (m_chips && m_chips->inputText().isEmpty())
        m_chips->setInputText(QStringLiteral(" "));
    setIsPlaceHolderShown(false);
}

void AddActivityRules::titleTapped()
{
    if (m_titleValidation) {
        m_titleValidation = false;
        emit changed();
    }
    recomputePlaceholder();
}

void AddActivityRules::descriptionTapped()
{
    if (m_showErrorAlert && m_description.isEmpty()) {
        m_showErrorAlert = false;
        emit changed();
    }
    recomputePlaceholder();
}

void AddActivityRules::escape()
{
    if (showDatePicker()) {
        cancelPicker();
        return;
    }
    if (m_priority->closeList())
        return;
    if (m_chips && !m_chips->inputText().isEmpty()) {
        m_chips->setInputText(QString());
        return;
    }
    cancel();
}
