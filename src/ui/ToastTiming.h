#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// When a toast is on screen: it comes `delay` ms after it is raised, stays `duration` ms unless tapped,
// and then reports `dismissed()` so that its owner lowers the flag. The times run on the app's clock
// (Clock::shared()), so a test moves them on by hand; a timer still waiting when the toast goes away
// does nothing.
class ToastTiming : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    // Raised and not yet shown: the delay is running.
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit ToastTiming(QObject *parent = nullptr);

    int delay() const { return m_delay; }
    void setDelay(int milliseconds);
    int duration() const { return m_duration; }
    void setDuration(int milliseconds);
    bool pending() const { return m_pending; }
    bool shown() const { return m_shown; }

    // The owner raised the toast: it shows after the delay. Raising it again while it waits or shows
    // changes nothing.
    Q_INVOKABLE void present();
    // Raised again while it shows: its time starts again from now (while it waits, or when it is not
    // on screen, the same as present()).
    Q_INVOKABLE void restart();
    // A tap: the toast ends now and reports it.
    Q_INVOKABLE void finish();
    // The owner lowered the flag itself: the toast goes without a report.
    Q_INVOKABLE void cancel();

signals:
    void delayChanged();
    void durationChanged();
    void pendingChanged();
    void shownChanged();
    void dismissed();

private:
    void show(quint64 generation);
    void setPending(bool pending);
    void setShown(bool shown);

    int m_delay = 0;
    int m_duration = 2000;
    bool m_pending = false;
    bool m_shown = false;
    // Each presentation has its own number; a timer of an earlier one finds a newer number and stops.
    quint64 m_generation = 0;
};
