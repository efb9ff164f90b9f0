#pragma once

#include <QObject>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

// A source of repeating ticks, so that what counts seconds (the code resend countdown) can be driven
// by a test or a tour step without waiting.
class Ticker : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    using QObject::QObject;

    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void tick();
    void activeChanged();
};

// Ticks on the event loop's clock; it keeps ticking while the learner scrolls or types.
class TimerTicker : public Ticker {
    Q_OBJECT

public:
    explicit TimerTicker(QObject *parent = nullptr);

    void start(int intervalMs) override;
    void stop() override;
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

// Ticks only when told to: tests and the tour step a countdown with it.
class ManualTicker : public Ticker {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ManualTicker(QObject *parent = nullptr);

    void start(int intervalMs) override;
    void stop() override;
    bool isActive() const override { return m_active; }
    int interval() const { return m_interval; }

    // One tick, only while started.
    Q_INVOKABLE void fire();
    // `count` ticks, stopping early when the listener stops the ticker.
    Q_INVOKABLE void fire(int count);

private:
    bool m_active = false;
    int m_interval = 0;
};
