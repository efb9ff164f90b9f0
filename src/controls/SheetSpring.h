#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The spring a sheet comes in from the bottom edge with, given as a response (the period of the
// undamped spring, in seconds) and a damping fraction (1 is critically damped, below it the sheet
// overshoots a little and settles). The motion is the spring's own closed form, so it depends on the
// time alone, not on the frame rate; the sheet's offset is (1 - progressAt(t)) times its height.
class SheetSpring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal response READ response WRITE setResponse NOTIFY springChanged)
    Q_PROPERTY(qreal dampingFraction READ dampingFraction WRITE setDampingFraction NOTIFY springChanged)
    // How long the motion runs: until the spring has settled.
    Q_PROPERTY(int durationMs READ durationMs NOTIFY springChanged)

public:
    // Within this fraction of the travel the spring counts as settled.
    static constexpr double settledWithin = 0.001;

    explicit SheetSpring(QObject *parent = nullptr);

    // The fraction of the travel covered `seconds` after the start: 0 at the start, 1 at rest; 1 for
    // a response of 0 or less.
    static double progress(double seconds, double response, double dampingFraction);
    // The time after which the spring stays within `settledWithin` of its rest.
    static double settleSeconds(double response, double dampingFraction);

    qreal response() const { return m_response; }
    void setResponse(qreal response);
    qreal dampingFraction() const { return m_dampingFraction; }
    void setDampingFraction(qreal fraction);
    int durationMs() const;

    // The fraction of the travel covered `ms` milliseconds after the start; 1 from `durationMs` on.
    Q_INVOKABLE qreal progressAt(qreal ms) const;

signals:
    void springChanged();

private:
    qreal m_response = 0.15;
    qreal m_dampingFraction = 0.85;
};
