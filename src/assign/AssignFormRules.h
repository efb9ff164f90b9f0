#pragma once

#include "assign/UserListingRules.h"
#include "controls/TodoDayPicker.h"

#include <QDate>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AssignTodoUserListViewModel;
class KeyboardHeightPublisher;
class PriorityFlagRules;

// The rules of one assign form (AssignAsTodoCourseView, AssignAsTodoEventView,
// AssignAsTodoSnippetView), its `kind` choosing which fields it has: the recipients (the shared view
// model's chip input, with the suggestion list under it), the note of up to 200 user-perceived
// characters (event and snippet), the priority (event and snippet), the due day (course and snippet)
// and the course's two switches.
//
// Save refuses an empty selection (the chip border turns to the error colour until the next Save) and
// a note over the limit; otherwise it sends once: a second Save while the assignment is out does
// nothing. The form closes only when its own assignment succeeded, 2.0 s later on the form's clock; a
// refusal or failure keeps everything entered, ends the loading animation and shows the message as a
// toast. The note starts empty (its placeholder is drawn, never stored), so an untouched note sends "".
// The due day goes as "yyyy-MM-dd" of the Gregorian calendar with ASCII digits whatever the language,
// and shows as "MM/dd/yyyy" of that calendar day. Without a due day the deadline switch is not shown
// and is sent false.
class AssignFormRules : public TodoDayPicker {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY inputsChanged)
    Q_PROPERTY(AssignTodoUserListViewModel *userListViewModel READ userListViewModel WRITE
                   setUserListViewModel NOTIFY inputsChanged)
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY inputsChanged)
    Q_PROPERTY(PriorityFlagRules *priorityPicker READ priorityPicker CONSTANT)

    Q_PROPERTY(bool tagValidation READ tagValidation NOTIFY changed)
    Q_PROPERTY(bool loadingAPI READ loadingAPI NOTIFY changed)
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY changed)
    // The not-authorised toast of a muted entry, the course's two info toasts and the failure toast.
    Q_PROPERTY(bool showUserToast READ showUserToast WRITE setShowUserToast NOTIFY changed)
    Q_PROPERTY(bool showDeadlineInfo READ showDeadlineInfo WRITE setShowDeadlineInfo NOTIFY changed)
    Q_PROPERTY(bool showCourseDeadlineInfo READ showCourseDeadlineInfo WRITE setShowCourseDeadlineInfo NOTIFY
                   changed)
    Q_PROPERTY(bool showFailureToast READ showFailureToast WRITE setShowFailureToast NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString userToastText READ userToastText NOTIFY inputsChanged)

    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(bool textFlag READ textFlag NOTIFY noteChanged)
    Q_PROPERTY(int noteCount READ noteCount NOTIFY noteChanged)
    Q_PROPERTY(QString limitCountText READ limitCountText NOTIFY noteChanged)

    Q_PROPERTY(bool isMandatory READ isMandatory WRITE setIsMandatory NOTIFY changed)
    Q_PROPERTY(bool isDeadLineMandatory READ isDeadLineMandatory WRITE setIsDeadLineMandatory NOTIFY changed)
    Q_PROPERTY(bool hasDueDate READ hasDueDate NOTIFY changed)
    Q_PROPERTY(QString dueDateText READ dueDateText NOTIFY changed)

    // The suggestion list: shown while text is typed; its rows ({fullName, email, allowed, element}),
    // the row Enter takes, and whether nothing matched.
    Q_PROPERTY(bool suggestionsShown READ suggestionsShown NOTIFY suggestionsChanged)
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(bool noResults READ noResults NOTIFY suggestionsChanged)
    Q_PROPERTY(int currentSuggestion READ currentSuggestion NOTIFY suggestionsChanged)

public:
    enum class Kind { course, event, snippet };
    Q_ENUM(Kind)

    static constexpr int textLimit = 200;
    static constexpr int closeDelayMilliseconds = 2000;

    explicit AssignFormRules(QObject *parent = nullptr, Clock *clock = nullptr);
    ~AssignFormRules() override;

    // The note check: over `upper` characters, unless empty.
    static bool overLimit(const QString &note, int upper = textLimit);
    static QString apiDate(const QDate &day);
    static QString viewDate(const QDate &day);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    AssignTodoUserListViewModel *userListViewModel() const;
    void setUserListViewModel(AssignTodoUserListViewModel *vm);
    int itemId() const { return m_itemId; }
    void setItemId(int id);
    PriorityFlagRules *priorityPicker() const { return m_priority; }
    KeyboardHeightPublisher *keyboardPublisher() const { return m_keyboard; }

    bool tagValidation() const { return m_tagValidation; }
    bool loadingAPI() const { return m_loadingAPI; }
    qreal keyboardHeight() const { return m_keyboardHeight; }
    bool showUserToast() const { return m_showUserToast; }
    void setShowUserToast(bool shown);
    bool showDeadlineInfo() const { return m_showDeadlineInfo; }
    void setShowDeadlineInfo(bool shown);
    bool showCourseDeadlineInfo() const { return m_showCourseDeadlineInfo; }
    void setShowCourseDeadlineInfo(bool shown);
    bool showFailureToast() const { return m_showFailureToast; }
    void setShowFailureToast(bool shown);
    QString message() const { return m_message; }
    QString userToastText() const;

    QString note() const { return m_note; }
    void setNote(const QString &note);
    bool textFlag() const { return m_textFlag; }
    int noteCount() const;
    QString limitCountText() const;

    bool isMandatory() const { return m_isMandatory; }
    void setIsMandatory(bool value);
    bool isDeadLineMandatory() const { return m_isDeadLineMandatory; }
    void setIsDeadLineMandatory(bool value);
    bool hasDueDate() const { return savedDate().has_value(); }
    QString dueDateText() const;
    // What Save sends as the due day: "" without one.
    QString dueDateForApi() const;
    // What Save sends as the note and the priority.
    QString noteForApi() const;
    int priorityForApi() const;

    bool suggestionsShown() const;
    QVariantList suggestions() const { return m_suggestions; }
    bool noResults() const { return suggestionsShown() && m_matches.isEmpty(); }
    int currentSuggestion() const { return m_current; }
    const QList<int> &matches() const { return m_matches; }

    // A tap on a suggestion row: an allowed entry becomes a chip (unless chosen already), a muted one
    // raises the not-authorised toast and leaves the text.
    Q_INVOKABLE void chooseSuggestion(int row);
    // Up and Down in the chip input; Enter takes the current row. Each answers whether it acted.
    Q_INVOKABLE bool moveSuggestion(int delta);
    Q_INVOKABLE bool takeCurrentSuggestion();
    Q_INVOKABLE void toggleMandatory() { setIsMandatory(!m_isMandatory); }
    Q_INVOKABLE void toggleDeadLineMandatory() { setIsDeadLineMandatory(!m_isDeadLineMandatory); }
    // The date field: ends editing, then opens or closes the calendar.
    Q_INVOKABLE void dueDateTapped();
    // A tap on the form's background: the keyboard goes.
    Q_INVOKABLE void endEditing();
    // The input method's keyboard rectangle changed (0: hidden).
    Q_INVOKABLE void keyboardFrameChanged(qreal height);
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    // Escape: the calendar, then the priority list, then the suggestions, then the form.
    Q_INVOKABLE void escape();
    // The loading animation over the form, as while an assignment is out, without one (a tour's scene).
    void showSaving();
    // The refusal's message as a toast over the kept form.
    void showRefusal(const QString &message);

signals:
    void inputsChanged();
    void changed();
    void noteChanged();
    void suggestionsChanged();
    // The form is to close.
    void closeRequested();

private:
    void setKeyboardHeight(qreal height);
    void typedChanged();
    void rebuildSuggestions();
    void answered(bool accepted, const QString &message);

    Kind m_kind = Kind::event;
    QPointer<AssignTodoUserListViewModel> m_vm;
    QList<QMetaObject::Connection> m_vmConnections;
    int m_itemId = 0;
    PriorityFlagRules *m_priority;
    KeyboardHeightPublisher *m_keyboard;
    bool m_tagValidation = true;
    bool m_loadingAPI = false;
    bool m_sent = false;
    qreal m_keyboardHeight = 0;
    bool m_showUserToast = false;
    bool m_showDeadlineInfo = false;
    bool m_showCourseDeadlineInfo = false;
    bool m_showFailureToast = false;
    QString m_message;
    QString m_note;
    bool m_textFlag = false;
    bool m_isMandatory = false;
    bool m_isDeadLineMandatory = false;
    UserListingSnapshot m_snapshot;
    QString m_typed;
    QList<int> m_matches;
    QVariantList m_suggestions;
    int m_current = 0;
};
