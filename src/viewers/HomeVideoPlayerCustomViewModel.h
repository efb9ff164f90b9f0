#pragma once

#include "viewers/VideoPlayerCustomViewModel.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The rules of the snippet's file player over the player's state, apart so that tests reach them.
// Durations and positions are seconds.
struct HomeVideoRules {
    // The duration the bar counts in: the declared one, else the player's own once it knows one
    // (0 until then).
    static double durationFor(qint64 declared, double playerSeconds);
    // The position as a fraction of that duration, within 0 and 1; 0 while no duration is known.
    static float fraction(double positionSeconds, double duration);
    // The seconds a fraction of the duration stands for, to the millisecond: a 32-bit fraction carries
    // an error of its own (59 s of 3599 s would read 58.99999 s, shown as 0:58).
    static double secondsAt(float fraction, double duration);
    // Past 99 % of the duration the played time the card keeps goes back to 0.
    static bool isPastEnd(float fraction) { return fraction > 0.99F; }
    // The bar's time text: minutes and seconds below an hour of duration, hours too from an hour on
    // (the duration chooses, for the elapsed and the total text alike).
    static QString timeText(double seconds, double duration);
};

// The snippet's file player (HomeVideoPlayerCustomView): uploaded files and the video service's file
// links, in a snippet card, under a bar of its own. The uploaded-file player with these changes:
//
// - nothing plays until the learner presses play: each appearance, each disappearance and the
//   application leaving the active state pause it; the picture goes to `startAt` once;
// - no lock and no rate menu; the slider pauses while dragged and seeks where it is let go, going on
//   only when the learner wants playback to run;
// - one 1 s observer for the player's whole life writes the position's fraction of the duration
//   (`value`) and the seconds played (`elapsedVideoTime`, 0 past 99 %); the end of the media shows
//   the play symbol and puts both back to 0;
// - the declared duration (`totalDuration`) counts, else the player's own;
// - a source that cannot be played shows "sorryThisVideoCannotBePlayed" (`loadFailed`) until a retry;
// - it reports no learning time.
class HomeVideoPlayerCustomViewModel : public VideoPlayerCustomViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int totalDuration READ totalDuration WRITE setTotalDuration NOTIFY totalDurationChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY timeTextsChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY timeTextsChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    // The rate it plays at: always the normal one (it offers no choice).
    Q_PROPERTY(double selectedRate READ selectedRate CONSTANT)

public:
    explicit HomeVideoPlayerCustomViewModel(QObject *parent = nullptr);

    int totalDuration() const { return m_totalDuration; }
    void setTotalDuration(int seconds);
    bool loadFailed() const { return m_loadFailed; }
    double selectedRate() const { return 1.0; }
    // The duration the bar counts in (see HomeVideoRules::durationFor).
    double countedDuration() const;
    QString elapsedText() const;
    QString totalText() const;
    float getSliderValue() const override;

    // Pauses (the picture goes to `startAt` the first time).
    Q_INVOKABLE void appear() override;
    // Without a player only the symbol changes.
    Q_INVOKABLE void playPause() override;
    // Pauses and opens the full-screen preview (navigateFromFeed); the symbol stays.
    Q_INVOKABLE void expand();
    // Loads the source again after a failure.
    Q_INVOKABLE void retry();

    // For tests: the ticks the position observer has handled.
    int observations() const { return m_observations; }

signals:
    void totalDurationChanged();
    void loadFailedChanged();

protected:
    void positionObserved(qint64 positionMs) override;
    void endReached() override;
    void playbackFailed(const QString &description) override;
    bool followsPanelWithSliderObserver() const override { return false; }
    bool feedsLearningTime() const override { return false; }

private:
    void pauseHere();
    void setLoadFailed(bool failed);

    int m_totalDuration = 0;
    bool m_loadFailed = false;
    bool m_wentToStart = false;
    int m_observations = 0;
};
