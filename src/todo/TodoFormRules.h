#pragma once

#include "controls/TodoDayPicker.h"

#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// What the two to-do forms share beyond their calendar: one Save at a time, the answer to this form's
// own Save (the view models are shared by every form), the refusal's message kept on the form, and
// the form's closing.
class TodoFormRules : public TodoDayPicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rules belong to a form")

    // The server's refusal of the last Save, for the learner; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    using TodoDayPicker::TodoDayPicker;

    QString message() const { return m_message; }
    bool sending() const { return m_sending; }

    // Closes the form without a request.
    Q_INVOKABLE void cancel();
    // The due day button: hides the keyboard, then opens the calendar, or closes it when open.
    Q_INVOKABLE void dueDateTapped();

signals:
    void messageChanged();
    // The form is to close; after an accepted add the add menu closes too (`closesMenu`).
    void closeRequested(bool closesMenu);

protected:
    // A Save goes out: its earlier refusal's message goes.
    void startSending();
    // The answer to this form's own Save, nothing for another form's: a refusal keeps the form with
    // its message; an acceptance closes it at once (`closes`) or leaves the closing to the caller.
    // Answers whether it was this form's.
    bool answered(bool accepted, const QString &message, bool closes = true, bool closesMenu = false);

private:
    bool m_sending = false;
    QString m_message;
};
