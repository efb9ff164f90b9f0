#pragma once

#include "course/Material.h"
#include "media/MediaPlayer.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

// The inline player of an uploaded audio file: play and pause, the progress with seeking, the volume
// and mute, fed by the player's 1 s observer. It owns its player for as long as it lives, so the page
// keeps its own playback state while it is shown; a network address plays through the media relay,
// which alone decides whether the sign-in token goes with the request.
//
// It keeps the recent and the maximum listened time for the page and reports neither: it makes no
// server call. While it plays, it tells the learning-time tracker (LearningActivity).
class AudioPlayerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The file's address as the page was given it; empty is no address.
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY sourceChanged)
    // The audio material: a Material or its JSON object (server or record keys); may be none.
    Q_PROPERTY(QVariant material READ material WRITE setMaterial NOTIFY materialChanged)
    // The material's name, else its file's name, else empty.
    Q_PROPERTY(QString title READ title NOTIFY materialChanged)
    // False when there is nothing to play: the page shows the message instead of dead controls.
    Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY sourceChanged)
    // The catalogue key of what the page says instead of playing (no address, or the file cannot be
    // played); empty while there is nothing to say.
    Q_PROPERTY(QString messageKey READ messageKey NOTIFY messageKeyChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    // Seconds; the observer moves them while playing, a seek at once.
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    // The player's length once it knows it; until then the length the material states (an MP3's is
    // known to the player only once it plays, if at all), else 0.
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    // The position over the duration, 0 to 1 (0 while the duration is not known).
    Q_PROPERTY(double progress READ progress NOTIFY positionChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationChanged)
    // 0 to 1; muting keeps it.
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool isMuted READ isMuted WRITE setMuted NOTIFY isMutedChanged)
    // Seconds: where the learner is now (the latest observation), and the furthest point reached by
    // listening (seeking ahead does not count).
    Q_PROPERTY(double recentListenedTime READ recentListenedTime NOTIFY listenedTimeChanged)
    Q_PROPERTY(double maxListenedTime READ maxListenedTime NOTIFY listenedTimeChanged)

public:
    // Two observations further apart than this (in the player's time) are a jump, not listening.
    static constexpr qint64 listeningStepLimitMs = 2 * MediaPlayer::observerIntervalMs;

    explicit AudioPlayerViewModel(QObject *parent = nullptr);
    ~AudioPlayerViewModel() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QVariant material() const { return m_givenMaterial; }
    void setMaterial(const QVariant &material);
    QString title() const;
    bool hasAddress() const { return m_source.isValid(); }
    QString messageKey() const { return m_messageKey; }
    bool isPlaying() const { return m_isPlaying; }
    double position() const { return m_positionMs / 1000.0; }
    double duration() const;
    double progress() const;
    QString positionText() const;
    QString durationText() const;
    double volume() const;
    void setVolume(double volume);
    bool isMuted() const;
    void setMuted(bool muted);
    double recentListenedTime() const { return m_recentMs / 1000.0; }
    double maxListenedTime() const { return m_maxMs / 1000.0; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void playPause();
    // Moves to `seconds` from the start (kept within the file).
    Q_INVOKABLE void seek(double seconds);
    Q_INVOKABLE void toggleMute() { setMuted(!isMuted()); }

    // The address the page was given, read as a URL: empty for none, for text that is no URL, for a
    // relative address (no host to fetch it from) and for any scheme but http and https.
    static QUrl sourceUrl(const QString &url);
    // The length the material states, in milliseconds: its details' duration, else its "time"
    // (hours:minutes:seconds); 0 when it states none.
    static qint64 statedDurationMs(const std::optional<Material> &material);
    MediaPlayer *player() const { return m_player.get(); }

signals:
    void sourceChanged();
    void materialChanged();
    void messageKeyChanged();
    void isPlayingChanged();
    void positionChanged();
    void durationChanged();
    void volumeChanged();
    void isMutedChanged();
    void listenedTimeChanged();

private:
    void ensurePlayer();
    void dropPlayer();
    void load();
    void observe(qint64 positionMs);
    void updatePlaying();
    void setMessageKey(const QString &key);
    void setPositionMs(qint64 positionMs);
    // The player's length when it knows one, else the stated one.
    qint64 lengthMs() const;

    QString m_url;
    QUrl m_source;
    QVariant m_givenMaterial;
    std::optional<Material> m_material;
    std::unique_ptr<MediaPlayer> m_player;
    QString m_messageKey;
    bool m_isPlaying = false;
    bool m_loaded = false;
    qint64 m_positionMs = 0;
    qint64 m_recentMs = 0;
    qint64 m_maxMs = 0;
    // The position listening continues from; absent after a seek, until the next observation.
    std::optional<qint64> m_listeningFrom;
};
