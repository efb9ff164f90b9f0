#include "auth/ArchiveObserver.h"

#include "ui/PublishedValue.h"

ArchiveObserver &ArchiveObserver::sharedInstance()
{
    static ArchiveObserver *const instance = new ArchiveObserver;
    return *instance;
}

ArchiveObserver::ArchiveObserver(QObject *parent) : QObject(parent) {}

void ArchiveObserver::setShowAlert(bool showAlert)
{
    assignAndNotify(this, m_showAlert, showAlert, &ArchiveObserver::showAlertChanged);
}

void ArchiveObserver::setShowIsCompleted(bool showIsCompleted)
{
    assignAndNotify(this, m_showIsCompleted, showIsCompleted, &ArchiveObserver::showIsCompletedChanged);
}

void ArchiveObserver::setActiveAlert(ActiveAlert activeAlert)
{
    assignAndNotify(this, m_activeAlert, activeAlert, &ArchiveObserver::activeAlertChanged);
}
