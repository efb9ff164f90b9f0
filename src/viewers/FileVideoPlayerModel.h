#pragma once

#include "course/Material.h"
#include "media/MediaPlayer.h"
#include "viewers/PlaybackRateMenu.h"
#include "viewers/SeekLock.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

class PlaybackActivityFeed;

// What the two file players share: one player made once from the address, the panel's state, the
// watched times, the rate menu and the seek rules (the lock). The video material page lends it the
// watched times, the panel's visibility and the end flag as starting values, and hears of each change
// through their change signals.
//
// Two 1 s observers follow the player. The watched-time observer runs for the player's whole life,
// so hiding the panel never loses credit: each tick moves the last position, raises the furthest
// point and, at the end, sets the last position to 0 and enables the controls. The slider-position
// observer runs only while the panel is shown, since only the panel shows the position.
//
// Only http and https addresses are played, through the media relay (which alone decides about the
// sign-in token). Traces carry positions only.
class FileVideoPlayerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each player has its own model")
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY playerChanged)
    // Whole seconds; where playback starts when the view appears.
    Q_PROPERTY(int startAt READ startAt WRITE setStartAt NOTIFY startAtChanged)
    // The material played (a Material or its JSON object); only its lock is read.
    Q_PROPERTY(QVariant material READ material WRITE setMaterial NOTIFY materialChanged)
    Q_PROPERTY(bool isScrubbingLocked READ isScrubbingLocked NOTIFY materialChanged)
    // The player; none for an address that cannot be played (or, for the uploaded file, no sign-in).
    Q_PROPERTY(MediaPlayer *player READ player NOTIFY playerChanged)
    // The learner wants playback to run: the play/pause symbol.
    Q_PROPERTY(bool isplaying READ isplaying NOTIFY isplayingChanged)
    // The panel is shown; the page's top bar follows it.
    Q_PROPERTY(bool showcontrols READ showcontrols WRITE setShowcontrols NOTIFY showcontrolsChanged)
    // The last change of the panel's visibility is animated (a tap on the picture) or not (a tap on
    // the panel).
    Q_PROPERTY(bool controlsAnimated READ controlsAnimated NOTIFY showcontrolsChanged)
    // The slider position, a fraction of the duration; the panel's position observer moves it.
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    // Seconds: the furthest point played (never lowered here) and the last observed position.
    Q_PROPERTY(double elapsedVideoTime READ elapsedVideoTime WRITE setElapsedVideoTime NOTIFY
                   elapsedVideoTimeChanged)
    Q_PROPERTY(double recentWatchedTime READ recentWatchedTime WRITE setRecentWatchedTime NOTIFY
                   recentWatchedTimeChanged)
    // Raised when playback reaches the end; nothing here lowers it.
    Q_PROPERTY(bool isControllEnabled READ isControllEnabled WRITE setIsControllEnabled NOTIFY
                   isControllEnabledChanged)
    // The panel's time labels: the position it shows and the duration ("00:00" while not known),
    // with hours from a duration of an hour on, when a label is 100 wide instead of 45.
    Q_PROPERTY(QString currentTimeText READ currentTimeText NOTIFY timeTextsChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY timeTextsChanged)
    Q_PROPERTY(int timeLabelWidth READ timeLabelWidth NOTIFY timeTextsChanged)
    // The scrubbing explanation is wanted: a seek that the lock kept from passing the furthest point
    // raises it, so that the learner reads why; closing the explanation clears it.
    Q_PROPERTY(bool showScrubbingAlert READ showScrubbingAlert WRITE setShowScrubbingAlert NOTIFY
                   showScrubbingAlertChanged)
    Q_PROPERTY(PlaybackRateMenu *rateMenu READ rateMenu CONSTANT)
    // The rate menu is open (the menu's own flag).
    Q_PROPERTY(
        bool showRateOptions READ showRateOptions WRITE setShowRateOptions NOTIFY showRateOptionsChanged)

public:
    ~FileVideoPlayerModel() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    int startAt() const { return m_startAt; }
    void setStartAt(int seconds);
    QVariant material() const { return m_givenMaterial; }
    void setMaterial(const QVariant &material);
    bool isScrubbingLocked() const;
    MediaPlayer *player() const { return m_player.get(); }
    bool isplaying() const { return m_isplaying; }
    bool showcontrols() const { return m_showcontrols; }
    void setShowcontrols(bool show);
    bool controlsAnimated() const { return m_controlsAnimated; }
    double value() const { return double(m_value); }
    double elapsedVideoTime() const { return m_elapsedVideoTime; }
    void setElapsedVideoTime(double seconds);
    double recentWatchedTime() const { return m_recentWatchedTime; }
    void setRecentWatchedTime(double seconds);
    bool isControllEnabled() const { return m_isControllEnabled; }
    void setIsControllEnabled(bool enabled);
    QString currentTimeText() const;
    QString durationText() const;
    int timeLabelWidth() const;
    bool showScrubbingAlert() const { return m_showScrubbingAlert; }
    void setShowScrubbingAlert(bool show);
    PlaybackRateMenu *rateMenu() const { return m_rateMenu; }
    bool showRateOptions() const;
    void setShowRateOptions(bool show);

    // Seconds; 0 while the player knows no duration.
    double duration() const;
    // The position the panel shows: value × duration (0 without a duration).
    double getSeconds() const;
    // The player's position over the duration; the last value while no duration is known.
    virtual float getSliderValue() const;
    // What the seek rules read now.
    SeekContext seekContext() const;
    const SeekLock &seekLock() const { return *m_lock; }

    // The view came on screen: playback starts at `startAt` without a tap.
    Q_INVOKABLE virtual void appear();
    // The view went: playback pauses.
    Q_INVOKABLE void disappear();
    Q_INVOKABLE virtual void playPause();
    Q_INVOKABLE void back();
    Q_INVOKABLE void forward();
    // The slider moved to `sliderValue` while the finger is on it (tracking), or was let go.
    Q_INVOKABLE void sliderChanged(double sliderValue, bool tracking);
    // A tap on the picture toggles the panel (animated); one on the panel outside its buttons hides it.
    Q_INVOKABLE void tapPicture();
    Q_INVOKABLE void tapPanel();

    // For tests: the slider-position observers running now, and the ticks they have handled.
    int sliderObserverCount() const { return m_sliderObserver ? 1 : 0; }
    int sliderObservations() const { return m_sliderObservations; }

signals:
    void playerChanged();
    void startAtChanged();
    void materialChanged();
    void isplayingChanged();
    void showcontrolsChanged();
    void valueChanged();
    void elapsedVideoTimeChanged();
    void recentWatchedTimeChanged();
    void isControllEnabledChanged();
    void timeTextsChanged();
    void showRateOptionsChanged();
    void showScrubbingAlertChanged();

protected:
    FileVideoPlayerModel(std::unique_ptr<SeekLock> lock, QObject *parent);

    // Whether a player may be made for `source` (an http or https address); the uploaded-file player
    // makes none without a signed-in user with a token.
    virtual bool mayMakePlayer(const QUrl &source) const;
    // What a player's subclass changes of the file players' rules: each tick of the one 1 s observer
    // (the position in milliseconds), the end of the media, a source that cannot be played, whether
    // the slider-position observer follows the panel and whether playback feeds the learning time.
    virtual void positionObserved(qint64 positionMs);
    virtual void endReached();
    virtual void playbackFailed(const QString &description);
    virtual bool followsPanelWithSliderObserver() const { return true; }
    virtual bool feedsLearningTime() const { return true; }
    // Loads the address again into the same player (a retry after a failure).
    void reloadSource();
    void setIsplaying(bool playing);
    void setValue(float value);
    void run(const SeekAction &action);

private:
    void makePlayer();
    void observeWatchedTime(double seconds);
    void observeSliderPosition();
    void resumeOnceSeekable();
    void followResume(qint64 positionMs);
    void followPanel();

    std::unique_ptr<SeekLock> m_lock;
    QString m_url;
    int m_startAt = 0;
    QVariant m_givenMaterial;
    std::optional<Material> m_material;
    std::unique_ptr<MediaPlayer> m_player;
    PlaybackActivityFeed *m_activity;
    PlaybackRateMenu *m_rateMenu;
    bool m_isplaying = false;
    bool m_showcontrols = false;
    bool m_controlsAnimated = false;
    float m_value = 0.0F;
    double m_elapsedVideoTime = 0;
    double m_recentWatchedTime = 0;
    bool m_isControllEnabled = false;
    bool m_showScrubbingAlert = false;
    // The start position, while playback has not yet been seen going on from there: asked again once
    // the player can seek, and again (a few times at most) when it plays from elsewhere.
    struct Resume {
        static constexpr qint64 toleranceMs = 1500;
        static constexpr int maximumAsks = 3;
        int asked = 0;
        int seenThere = 0;
    };
    std::optional<Resume> m_resume;
    QMetaObject::Connection m_sliderObserver;
    int m_sliderObservations = 0;
};
