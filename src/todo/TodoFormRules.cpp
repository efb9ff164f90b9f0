#include "todo/TodoFormRules.h"

#include "base/LocalizationManager.h"
#include "ui/KeyboardHandling.h"

void TodoFormRules::cancel()
{
    emit closeRequested(false);
}

void TodoFormRules::dueDateTapped()
{
    hideKeyboard();
    if (showDatePicker())
        cancelPicker();
    else
        openDatePicker();
}

void TodoFormRules::startSending()
{
    m_sending = true;
    if (!m_message.isEmpty()) {
        m_message.clear();
        emit messageChanged();
    }
}

bool TodoFormRules::answered(bool accepted, const QString &message, bool closes, bool closesMenu)
{
    if (!m_sending)
        return false;
    m_sending = false;
    if (!accepted) {
        m_message = message.isEmpty() ? localized(QStringLiteral("somethingWentWrong")) : message;
        emit messageChanged();
        return true;
    }
    if (closes)
        emit closeRequested(closesMenu);
    return true;
}
