#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

class MediaPlayer;

// The playback-rate menu of the file players: one row per rate, the chosen one highlighted, and a
// cancel row. Choosing a row plays the player at that rate and closes the menu at once; cancel closes
// it with its own animation. Rates are 32-bit floats, as the rates the platform plays.
class PlaybackRateMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each player makes its own menu")
    Q_PROPERTY(QList<double> rateValues READ rateValues NOTIFY rateValuesChanged)
    // One label per rate: "playerNormal" for 1, else the rate and "x" (0.25x, 2x).
    Q_PROPERTY(QStringList labels READ labels NOTIFY rateValuesChanged)
    Q_PROPERTY(double selectedRate READ selectedRate NOTIFY selectedRateChanged)
    // The row of the chosen rate; -1 when no row has it.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedRateChanged)
    Q_PROPERTY(
        bool showRateOptions READ showRateOptions WRITE setShowRateOptions NOTIFY showRateOptionsChanged)
    // How the menu last closed: true after cancel (the menu leaves with its animation), false after a
    // choice (it goes at once).
    Q_PROPERTY(bool closesAnimated READ closesAnimated NOTIFY showRateOptionsChanged)

public:
    explicit PlaybackRateMenu(QObject *parent = nullptr);

    // 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75 and 2, in this order.
    static QList<float> defaultRateValues();
    // The label of one rate: the text of "playerNormal" for 1; otherwise the rate in the shortest
    // decimal form that reads back as the same float ("%.0f" for a whole rate), then "x".
    static QString label(float rate);

    QList<double> rateValues() const;
    void setRateValues(const QList<float> &rates);
    QStringList labels() const;
    double selectedRate() const { return double(m_selectedRate); }
    int selectedIndex() const;
    bool showRateOptions() const { return m_showRateOptions; }
    void setShowRateOptions(bool show);
    bool closesAnimated() const { return m_closesAnimated; }

    // The player whose rate the menu sets; none makes a choice only close the menu.
    void setPlayer(MediaPlayer *player) { m_player = player; }

    // The rate button: opens or closes the menu, without animation.
    Q_INVOKABLE void toggle();
    // A row: plays the player at the row's rate, highlights the row and closes the menu at once.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void cancel();

signals:
    void rateValuesChanged();
    void selectedRateChanged();
    void showRateOptionsChanged();
    // A row started the player at `rate`: the owner shows playback as running.
    void playbackStarted(double rate);

private:
    QList<float> m_rateValues;
    float m_selectedRate = 1.0F;
    bool m_showRateOptions = false;
    bool m_closesAnimated = false;
    QPointer<MediaPlayer> m_player;
};
