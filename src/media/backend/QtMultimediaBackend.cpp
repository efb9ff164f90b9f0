// The media player's Qt Multimedia end (see media/MediaBackend.h): the small library that links Qt
// Multimedia, loaded by QtMediaPlayer with its first player, so that the program's start does not pay
// for Qt Multimedia and the sound and codec libraries it brings.

#include "media/MediaBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>

#include <utility>

namespace {

class QtMultimediaBackend final : public MediaBackend {
public:
    explicit QtMultimediaBackend(Listener listener) : m_listener(std::move(listener))
    {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, &m_context,
                         [this](QMediaPlayer::PlaybackState state) {
                             if (!m_listener.playbackChanged)
                                 return;
                             switch (state) {
                             case QMediaPlayer::PlayingState:
                                 m_listener.playbackChanged(Playback::playing);
                                 break;
                             case QMediaPlayer::PausedState:
                                 m_listener.playbackChanged(Playback::paused);
                                 break;
                             case QMediaPlayer::StoppedState:
                                 m_listener.playbackChanged(Playback::stopped);
                                 break;
                             }
                         });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_context,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (m_listener.statusChanged)
                                 m_listener.statusChanged(statusOf(status));
                         });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_context,
                         [this](QMediaPlayer::Error, const QString &text) {
                             if (m_listener.failed)
                                 m_listener.failed(text);
                         });
        QObject::connect(&m_player, &QMediaPlayer::seekableChanged, &m_context, [this](bool seekable) {
            if (m_listener.seekableChanged)
                m_listener.seekableChanged(seekable);
        });
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_context, [this](qint64 duration) {
            if (m_listener.durationChanged)
                m_listener.durationChanged(duration);
        });
        forward(&m_player, &QMediaPlayer::playbackRateChanged, &Listener::rateChanged);
        forward(&m_output, &QAudioOutput::volumeChanged, &Listener::volumeChanged);
        forward(&m_output, &QAudioOutput::mutedChanged, &Listener::mutedChanged);
    }

    ~QtMultimediaBackend() override
    {
        // What the player says while it goes reaches nobody.
        QObject::disconnect(&m_player, nullptr, &m_context, nullptr);
        QObject::disconnect(&m_output, nullptr, &m_context, nullptr);
        m_player.stop();
    }

    void setSource(const QUrl &source) override { m_player.setSource(source); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    Status status() const override { return statusOf(m_player.mediaStatus()); }
    QString errorString() const override { return m_player.errorString(); }
    bool isSeekable() const override { return m_player.isSeekable(); }
    qint64 position() const override { return m_player.position(); }
    void setPosition(qint64 position) override { m_player.setPosition(position); }
    qint64 duration() const override { return m_player.duration(); }
    double rate() const override { return m_player.playbackRate(); }
    void setRate(double rate) override { m_player.setPlaybackRate(rate); }
    double volume() const override { return m_output.volume(); }
    void setVolume(double volume) override { m_output.setVolume(float(volume)); }
    bool isMuted() const override { return m_output.isMuted(); }
    void setMuted(bool muted) override { m_output.setMuted(muted); }
    void setVideoOutput(QObject *output) override { m_player.setVideoOutput(output); }

private:
    static Status statusOf(QMediaPlayer::MediaStatus status)
    {
        switch (status) {
        case QMediaPlayer::BufferedMedia:
            return Status::buffered;
        case QMediaPlayer::StalledMedia:
            return Status::stalled;
        case QMediaPlayer::EndOfMedia:
            return Status::endOfMedia;
        case QMediaPlayer::InvalidMedia:
            return Status::invalid;
        default:
            return Status::other;
        }
    }

    template <typename Sender, typename Signal>
    void forward(Sender *sender, Signal signal, std::function<void()> Listener::*call)
    {
        QObject::connect(sender, signal, &m_context, [this, call] {
            if (m_listener.*call)
                (m_listener.*call)();
        });
    }

    Listener m_listener;
    // The output outlives the player that plays into it.
    QAudioOutput m_output;
    QMediaPlayer m_player;
    // The receiver of every connection above.
    QObject m_context;
};

} // namespace

extern "C" Q_DECL_EXPORT MediaBackend *velmoraMakeMediaBackend(MediaBackend::Listener listener)
{
    return new QtMultimediaBackend(std::move(listener));
}
