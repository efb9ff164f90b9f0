#pragma once

#include "controls/SheetSpring.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

// A sheet's way in from the bottom edge and out to it again, on a spring. `shown` is where the sheet
// is going; `offset` is where it is, as a fraction of its height below its place (0 in place, 1 gone
// below the edge). A change of `shown` while the sheet is still moving starts a new motion from where
// it is, blended in from the running one over `blendDuration` seconds, so the sheet turns without a
// jump. `present` holds while the sheet is shown or still on its way out: its owner keeps it until
// then. Without a spring the sheet is in place or gone at once. The motions are closed forms of the
// time alone; the object's own clock drives them frame by frame, and a caller with a clock of its own
// (a test) drives them with `setShownAt` and `advanceTo`.
class SheetMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SheetSpring *spring READ spring WRITE setSpring NOTIFY springChanged)
    Q_PROPERTY(qreal blendDuration READ blendDuration WRITE setBlendDuration NOTIFY springChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(qreal offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool present READ present NOTIFY presentChanged)

public:
    explicit SheetMotion(QObject *parent = nullptr);

    SheetSpring *spring() const { return m_spring; }
    void setSpring(SheetSpring *spring);
    qreal blendDuration() const { return m_blendSeconds; }
    void setBlendDuration(qreal seconds);

    bool shown() const { return m_shown; }
    // On the object's own clock.
    void setShown(bool shown);
    qreal offset() const { return m_offset; }
    bool running() const { return m_running; }
    bool present() const { return m_shown || m_running; }

    // On the caller's clock, in milliseconds: `shown` changes at `ms` (which is also the time now).
    void setShownAt(bool shown, double ms);
    // The time is now `ms`: offset, running and present follow.
    void advanceTo(double ms);
    // Where the sheet is at `ms` (not before the last change).
    double offsetAt(double ms) const;
    // When the sheet comes to rest, in milliseconds on the clock of the last change.
    double restsAtMs() const;

signals:
    void springChanged();
    void shownChanged();
    void offsetChanged();
    void runningChanged();
    void presentChanged();

private:
    // One motion: from `from` to `to`, set off at `startMs`.
    struct Leg {
        double startMs = 0;
        double from = 1;
        double to = 1;
    };
    // Ticks once a frame while the sheet moves.
    class Ticks : public QAbstractAnimation {
    public:
        explicit Ticks(SheetMotion *motion) : QAbstractAnimation(motion), m_motion(motion) {}
        int duration() const override { return -1; }

    protected:
        void updateCurrentTime(int) override;

    private:
        SheetMotion *m_motion;
    };

    double legAt(const Leg &leg, double ms) const;
    double blendMs() const { return m_blendSeconds * 1000.0; }
    bool moves() const;
    double clockMs() const;
    void publish(double offset, bool running);

    QPointer<SheetSpring> m_spring;
    qreal m_blendSeconds = 0.25;
    bool m_shown = false;
    qreal m_offset = 1.0;
    bool m_running = false;
    // `present` as last told.
    bool m_present = false;
    // Oldest first; each later leg blends in over the one before it from its start.
    std::vector<Leg> m_legs{Leg{}};
    QElapsedTimer m_clock;
    Ticks m_ticks{this};
};
