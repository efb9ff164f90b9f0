#include "auth/KeychainViewModel.h"

KeychainViewModel &KeychainViewModel::sharedInstance()
{
    static KeychainViewModel *const instance = new KeychainViewModel;
    return *instance;
}

KeychainViewModel::KeychainViewModel(QObject *parent) : QObject(parent) {}

void KeychainViewModel::setShowAlert(bool showAlert)
{
    if (m_showAlert == showAlert)
        return;
    m_showAlert = showAlert;
    emit showAlertChanged();
}

void KeychainViewModel::setActiveAlert(ActiveAlert activeAlert)
{
    if (m_activeAlert == activeAlert)
        return;
    m_activeAlert = activeAlert;
    emit activeAlertChanged();
}

void KeychainViewModel::raiseAlert(ActiveAlert alert)
{
    setActiveAlert(alert);
    setShowAlert(true);
}
