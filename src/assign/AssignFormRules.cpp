#include "assign/AssignFormRules.h"

#include "assign/AssignTodoUserListViewModel.h"
#include "assign/PriorityFlagRules.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "controls/RecordVariants.h"
#include "kit/Console.h"
#include "snippet/ComposerForm.h"
#include "ui/KeyboardHandling.h"

#include <QGuiApplication>
#include <QInputMethod>

AssignFormRules::AssignFormRules(QObject *parent, Clock *clock)
    : TodoDayPicker(parent, clock), m_priority(new PriorityFlagRules(this)),
      m_keyboard(new KeyboardHeightPublisher(this))
{
    connect(this, &TodoDayPicker::savedDateChanged, this, &AssignFormRules::changed);
    connect(m_keyboard, &KeyboardHeightPublisher::keyboardHeight, this, &AssignFormRules::setKeyboardHeight);
    // An input method's on-screen keyboard, where there is one; a desktop keyboard publishes nothing.
    if (QInputMethod *input = QGuiApplication::inputMethod())
        connect(input, &QInputMethod::keyboardRectangleChanged, this, [this, input] {
            keyboardFrameChanged(input->isVisible() ? input->keyboardRectangle().height() : 0);
        });
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        emit inputsChanged();
        emit noteChanged();
    });
}

AssignFormRules::~AssignFormRules() = default;

bool AssignFormRules::overLimit(const QString &note, int upper)
{
    // User-perceived characters, as the composer counts its text.
    return !note.isEmpty() && ComposerForm::graphemeCount(note) > upper;
}

QString AssignFormRules::apiDate(const QDate &day)
{
    // The Gregorian calendar and ASCII digits, whatever the learner's language and calendar.
    return day.toString(Qt::ISODate);
}

QString AssignFormRules::viewDate(const QDate &day)
{
    return day.toString(QStringLiteral("MM/dd/yyyy"));
}

void AssignFormRules::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit inputsChanged();
    emit noteChanged();
}

AssignTodoUserListViewModel *AssignFormRules::userListViewModel() const
{
    return m_vm;
}

void AssignFormRules::setUserListViewModel(AssignTodoUserListViewModel *vm)
{
    if (m_vm == vm)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_vmConnections))
        disconnect(connection);
    m_vmConnections.clear();
    m_vm = vm;
    if (vm) {
        const auto succeeded = [this](Kind kind) {
            return [this, kind](bool success) {
                if (success && kind == m_kind)
                    answered(true, QString());
            };
        };
        m_vmConnections << connect(vm, &AssignTodoUserListViewModel::assignCourseApiSuccess, this,
                                   succeeded(Kind::course));
        m_vmConnections << connect(vm, &AssignTodoUserListViewModel::assignEventApiSuccess, this,
                                   succeeded(Kind::event));
        m_vmConnections << connect(vm, &AssignTodoUserListViewModel::assignSnippetApiSuccess, this,
                                   succeeded(Kind::snippet));
        m_vmConnections << connect(vm, &AssignTodoUserListViewModel::assignFailed, this,
                                   [this](AssignTodoUserListViewModel::Kind kind, const QString &message) {
                                       if (int(kind) == int(m_kind))
                                           answered(false, message);
                                   });
        m_vmConnections << connect(vm->chips(), &ChipFieldModel::inputTextChanged, this,
                                   &AssignFormRules::typedChanged);
    }
    typedChanged();
    emit inputsChanged();
}

void AssignFormRules::setItemId(int id)
{
    if (m_itemId == id)
        return;
    m_itemId = id;
    emit inputsChanged();
}

void AssignFormRules::setShowUserToast(bool shown)
{
    if (m_showUserToast == shown)
        return;
    m_showUserToast = shown;
    emit changed();
}

void AssignFormRules::setShowDeadlineInfo(bool shown)
{
    if (m_showDeadlineInfo == shown)
        return;
    m_showDeadlineInfo = shown;
    emit changed();
}

void AssignFormRules::setShowCourseDeadlineInfo(bool shown)
{
    if (m_showCourseDeadlineInfo == shown)
        return;
    m_showCourseDeadlineInfo = shown;
    emit changed();
}

void AssignFormRules::setShowFailureToast(bool shown)
{
    if (m_showFailureToast == shown)
        return;
    m_showFailureToast = shown;
    emit changed();
}

QString AssignFormRules::userToastText() const
{
    switch (m_kind) {
    case Kind::course:
        return localized(QStringLiteral("userNotAuthorizedCourse"));
    case Kind::event:
        return localized(QStringLiteral("userNotAuthorizedEvent"));
    case Kind::snippet:
        break;
    }
    return localized(QStringLiteral("userNotAuthorizedSnippet"));
}

void AssignFormRules::setNote(const QString &note)
{
    if (m_note == note)
        return;
    m_note = note;
    m_textFlag = overLimit(m_note);
    emit noteChanged();
}

int AssignFormRules::noteCount() const
{
    return ComposerForm::graphemeCount(m_note);
}

QString AssignFormRules::limitCountText() const
{
    const QString key =
        m_kind == Kind::snippet ? QStringLiteral("snippetAssignCount") : QStringLiteral("eventAssignCount");
    return QString::number(noteCount()) + localized(key);
}

void AssignFormRules::setIsMandatory(bool value)
{
    if (m_isMandatory == value)
        return;
    m_isMandatory = value;
    emit changed();
}

void AssignFormRules::setIsDeadLineMandatory(bool value)
{
    if (m_isDeadLineMandatory == value)
        return;
    m_isDeadLineMandatory = value;
    emit changed();
}

QString AssignFormRules::dueDateText() const
{
    return savedDate() ? viewDate(*savedDate()) : localized(QStringLiteral("dueDatePlaceholder"));
}

QString AssignFormRules::dueDateForApi() const
{
    return savedDate() ? apiDate(*savedDate()) : QString();
}

QString AssignFormRules::noteForApi() const
{
    return m_note;
}

int AssignFormRules::priorityForApi() const
{
    return m_priority->value();
}

bool AssignFormRules::suggestionsShown() const
{
    return !m_typed.isEmpty();
}

void AssignFormRules::typedChanged()
{
    const QString typed = m_vm ? m_vm->chips()->inputText() : QString();
    if (typed == m_typed)
        return;
    // Each showing of the list searches one copy of the entries, taken as it shows.
    if (m_typed.isEmpty() && !typed.isEmpty())
        m_snapshot = UserListingSnapshot(m_vm ? m_vm->todoUsers() : QList<AssignUsers>());
    m_typed = typed;
    if (m_typed.isEmpty())
        m_snapshot = UserListingSnapshot();
    rebuildSuggestions();
}

void AssignFormRules::rebuildSuggestions()
{
    m_matches = m_snapshot.matching(m_typed);
    m_suggestions.clear();
    m_suggestions.reserve(m_matches.size());
    for (int at : std::as_const(m_matches)) {
        const AssignUsers &user = m_snapshot.users().at(at);
        m_suggestions.append(QVariantMap{{QStringLiteral("fullName"), user.fullName},
                                         {QStringLiteral("email"), user.email},
                                         {QStringLiteral("allowed"), UserListingSnapshot::allowed(user)}});
    }
    m_current = 0;
    emit suggestionsChanged();
}

void AssignFormRules::chooseSuggestion(int row)
{
    if (!m_vm || row < 0 || row >= m_matches.size())
        return;
    const AssignUsers &user = m_snapshot.users().at(m_matches.at(row));
    if (!UserListingSnapshot::allowed(user)) {
        setShowUserToast(true);
        return;
    }
    // That very entry, not the first one of its name; the chip input clears the text either way.
    m_vm->chips()->pickElement(RecordVariants::toVariant(user));
    if (!m_vm->chips()->inputText().isEmpty())
        m_vm->chips()->setInputText(QString());
}

bool AssignFormRules::moveSuggestion(int delta)
{
    if (!suggestionsShown() || m_matches.isEmpty())
        return false;
    m_current = std::clamp(m_current + delta, 0, int(m_matches.size()) - 1);
    emit suggestionsChanged();
    return true;
}

bool AssignFormRules::takeCurrentSuggestion()
{
    if (!suggestionsShown() || m_matches.isEmpty())
        return false;
    chooseSuggestion(m_current);
    return true;
}

void AssignFormRules::dueDateTapped()
{
    hideKeyboard();
    if (showDatePicker())
        setShowDatePicker(false);
    else
        openDatePicker();
}

void AssignFormRules::endEditing()
{
    setKeyboardHeight(0);
    hideKeyboard();
}

void AssignFormRules::keyboardFrameChanged(qreal height)
{
    if (height > 0)
        m_keyboard->keyboardWillShow(QRectF(0, 0, 0, height));
    else
        m_keyboard->keyboardWillHide();
}

void AssignFormRules::setKeyboardHeight(qreal height)
{
    if (qFuzzyCompare(m_keyboardHeight + 1, height + 1))
        return;
    m_keyboardHeight = height;
    emit changed();
}

void AssignFormRules::save()
{
    if (!m_vm || m_loadingAPI)
        return;
    const QList<qint64> users = m_vm->selectedIds();
    m_tagValidation = !users.isEmpty();
    emit changed();
    if (users.isEmpty())
        return;
    if (m_kind != Kind::course && m_textFlag)
        return;
    bool sent = false;
    switch (m_kind) {
    case Kind::course:
        sent = m_vm->assignCourse(m_itemId, users, dueDateForApi(), hasDueDate() && m_isDeadLineMandatory,
                                  m_isMandatory);
        break;
    case Kind::event:
        sent = m_vm->assignEvent(m_itemId, noteForApi(), priorityForApi(), users);
        break;
    case Kind::snippet:
        sent = m_vm->assignSnippet(m_itemId, noteForApi(), priorityForApi(), users, dueDateForApi());
        break;
    }
    if (!sent)
        return;
    m_sent = true;
    m_loadingAPI = true;
    m_message.clear();
    m_showFailureToast = false;
    emit changed();
}

void AssignFormRules::answered(bool accepted, const QString &message)
{
    if (!m_sent)
        return;
    m_sent = false;
    if (accepted) {
        QPointer<AssignFormRules> self(this);
        clock()->singleShot(closeDelayMilliseconds, this, [self] {
            if (self)
                emit self->closeRequested();
        });
        return;
    }
    showRefusal(message);
}

void AssignFormRules::showRefusal(const QString &message)
{
    m_loadingAPI = false;
    m_message = message;
    m_showFailureToast = true;
    emit changed();
}

void AssignFormRules::showSaving()
{
    m_loadingAPI = true;
    emit changed();
}

void AssignFormRules::cancel()
{
    emit closeRequested();
}

void AssignFormRules::escape()
{
    if (showDatePicker()) {
        cancelPicker();
        return;
    }
    if (m_priority->closeList())
        return;
    if (suggestionsShown() && m_vm) {
        m_vm->chips()->setInputText(QString());
        return;
    }
    emit closeRequested();
}
