#pragma once

#include "ui/Alerts.h"

#include <QObject>

// Flags through which a screen asks the root view for a short toast about a course that cannot be
// opened: an archived one (`showAlert`) or one already completed (`showIsCompleted`). The root view
// shows the toast while its flag is true and clears the flag when the toast ends.
class ArchiveObserver : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(
        bool showIsCompleted READ showIsCompleted WRITE setShowIsCompleted NOTIFY showIsCompletedChanged)
    Q_PROPERTY(AlertSelectors::ActiveAlert activeAlert READ activeAlert WRITE setActiveAlert NOTIFY
                   activeAlertChanged)

public:
    // The one instance, made on first use and kept for the process.
    static ArchiveObserver &sharedInstance();

    explicit ArchiveObserver(QObject *parent = nullptr);

    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool showAlert);
    bool showIsCompleted() const { return m_showIsCompleted; }
    void setShowIsCompleted(bool showIsCompleted);
    ActiveAlert activeAlert() const { return m_activeAlert; }
    void setActiveAlert(ActiveAlert activeAlert);

signals:
    void showAlertChanged();
    void showIsCompletedChanged();
    void activeAlertChanged();

private:
    bool m_showAlert = false;
    bool m_showIsCompleted = false;
    ActiveAlert m_activeAlert = ActiveAlert::noAccounts;
};
