#include "media/AudioPlayerViewModel.h"

#include "course/RecordTexts.h"
#include "kit/Console.h"
#include "media/ImageViewerModel.h"
#include "player/LearningActivity.h"
#include "ui/ClockText.h"

#include <algorithm>
#include <cmath>

namespace {
const QString noAddressKey = QStringLiteral("audioNoAddress");
const QString cannotPlayKey = QStringLiteral("audioCannotPlay");

QString clockText(qint64 milliseconds)
{
    const double seconds = double(milliseconds / 1000);
    return milliseconds >= 3600 * 1000 ? asString(seconds)
                                       : asString(seconds, ClockUnit::minutes | ClockUnit::seconds);
}
} // namespace

AudioPlayerViewModel::AudioPlayerViewModel(QObject *parent) : QObject(parent)
{
    setMessageKey(noAddressKey);
}

AudioPlayerViewModel::~AudioPlayerViewModel()
{
    dropPlayer();
    if (m_isPlaying)
        LearningActivity::shared().setPlaying(this, false);
}

void AudioPlayerViewModel::dropPlayer()
{
    if (!m_player)
        return;
    // A player stopping as it goes reports nothing more here.
    disconnect(m_player.get(), nullptr, this, nullptr);
    m_player.reset();
}

QUrl AudioPlayerViewModel::sourceUrl(const QString &url)
{
    const QString text = url.trimmed();
    if (text.isEmpty())
        return QUrl();
    const QUrl source(text, QUrl::StrictMode);
    const QString scheme = source.scheme().toLower();
    // Only the web's own schemes are fetched: an address from the server never opens a local file.
    if (!source.isValid() || source.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return source;
}

void AudioPlayerViewModel::setUrl(const QString &url)
{
    if (url == m_url && (m_loaded || url.isEmpty()))
        return;
    m_url = url;
    m_source = sourceUrl(url);
    load();
    emit sourceChanged();
}

void AudioPlayerViewModel::setMaterial(const QVariant &material)
{
    m_givenMaterial = material;
    m_material = ImageViewerModel::materialFrom(material);
    emit materialChanged();
    // The stated length stands in until the player knows its own.
    emit durationChanged();
    emit positionChanged();
}

qint64 AudioPlayerViewModel::statedDurationMs(const std::optional<Material> &material)
{
    if (!material)
        return 0;
    if (material->details && material->details->duration) {
        const qint64 seconds = material->details->duration->totalSeconds();
        if (seconds > 0)
            return seconds * 1000;
    }
    return std::max<qint64>(0, RecordTexts::secondsFromClockText(material->time)) * 1000;
}

qint64 AudioPlayerViewModel::lengthMs() const
{
    if (m_player && m_player->duration() > 0)
        return m_player->duration();
    // A file that cannot be played has no length to show.
    if (!m_loaded || !m_messageKey.isEmpty())
        return 0;
    return statedDurationMs(m_material);
}

QString AudioPlayerViewModel::title() const
{
    return m_material ? m_material->updatedFileName() : QString();
}

void AudioPlayerViewModel::ensurePlayer()
{
    if (m_player)
        return;
    m_player = MediaPlayer::make();
    MediaPlayer *player = m_player.get();
    connect(player, &MediaPlayer::stateChanged, this, &AudioPlayerViewModel::updatePlaying);
    connect(player, &MediaPlayer::timeObserved, this, &AudioPlayerViewModel::observe);
    connect(player, &MediaPlayer::durationChanged, this, [this] {
        // A length that comes late (an MP3's) moves the progress that depends on it, too.
        emit durationChanged();
        emit positionChanged();
    });
    connect(player, &MediaPlayer::volumeChanged, this, &AudioPlayerViewModel::volumeChanged);
    connect(player, &MediaPlayer::mutedChanged, this, &AudioPlayerViewModel::isMutedChanged);
    connect(player, &MediaPlayer::failed, this, [this](const QString &description) {
        Console::print(lcMedia, QStringLiteral("The audio cannot be played: ") + description);
        setMessageKey(cannotPlayKey);
        updatePlaying();
        emit durationChanged();
    });
}

void AudioPlayerViewModel::load()
{
    m_loaded = false;
    m_listeningFrom.reset();
    m_recentMs = 0;
    m_maxMs = 0;
    setPositionMs(0);
    emit listenedTimeChanged();
    if (!m_source.isValid()) {
        dropPlayer();
        updatePlaying();
        setMessageKey(noAddressKey);
        emit durationChanged();
        return;
    }
    setMessageKey(QString());
    ensurePlayer();
    m_loaded = true;
    m_player->loadUrl(m_source);
    emit durationChanged();
}

void AudioPlayerViewModel::play()
{
    if (m_player && m_loaded && m_messageKey.isEmpty())
        m_player->play();
}

void AudioPlayerViewModel::pause()
{
    if (m_player)
        m_player->pause();
}

void AudioPlayerViewModel::playPause()
{
    if (m_isPlaying)
        pause();
    else
        play();
}

void AudioPlayerViewModel::seek(double seconds)
{
    if (!m_player || !m_loaded || !std::isfinite(seconds))
        return;
    qint64 target = std::max<qint64>(0, qint64(std::llround(seconds * 1000)));
    if (const qint64 length = lengthMs(); length > 0)
        target = std::min(target, length);
    m_listeningFrom.reset();
    setPositionMs(target);
    m_player->seek(target);
}

double AudioPlayerViewModel::duration() const
{
    return lengthMs() / 1000.0;
}

double AudioPlayerViewModel::progress() const
{
    const qint64 length = lengthMs();
    if (length <= 0)
        return 0;
    return std::clamp(double(m_positionMs) / double(length), 0.0, 1.0);
}

QString AudioPlayerViewModel::positionText() const
{
    return clockText(m_positionMs);
}

QString AudioPlayerViewModel::durationText() const
{
    const qint64 length = lengthMs();
    // A real player learns an MP3's length only once it plays: until then, without a length the
    // material states, the length is not known, and 0:00 would say it is nothing.
    if (length <= 0 && m_loaded && m_messageKey.isEmpty())
        return QStringLiteral("--:--");
    return clockText(length);
}

double AudioPlayerViewModel::volume() const
{
    return m_player ? m_player->volume() : 1.0;
}

void AudioPlayerViewModel::setVolume(double volume)
{
    if (!m_player || !std::isfinite(volume))
        return;
    m_player->setVolume(std::clamp(volume, 0.0, 1.0));
}

bool AudioPlayerViewModel::isMuted() const
{
    return m_player && m_player->isMuted();
}

void AudioPlayerViewModel::setMuted(bool muted)
{
    if (m_player)
        m_player->setMuted(muted);
}

void AudioPlayerViewModel::observe(qint64 positionMs)
{
    setPositionMs(positionMs);
    const qint64 before = m_maxMs;
    const qint64 recentBefore = m_recentMs;
    m_recentMs = positionMs;
    // Listening moves forward a step at a time; a jump (a seek, or the player catching up after a
    // stall) starts a new stretch instead of counting as listened.
    if (m_player && m_player->isPlaying() && m_listeningFrom && positionMs >= *m_listeningFrom &&
        positionMs - *m_listeningFrom <= listeningStepLimitMs)
        m_maxMs = std::max(m_maxMs, positionMs);
    m_listeningFrom = positionMs;
    if (m_maxMs != before || m_recentMs != recentBefore)
        emit listenedTimeChanged();
}

void AudioPlayerViewModel::updatePlaying()
{
    const bool playing = m_player && m_player->isPlaying();
    if (playing == m_isPlaying)
        return;
    m_isPlaying = playing;
    LearningActivity::shared().setPlaying(this, playing);
    emit isPlayingChanged();
}

void AudioPlayerViewModel::setMessageKey(const QString &key)
{
    if (m_messageKey == key)
        return;
    m_messageKey = key;
    emit messageKeyChanged();
}

void AudioPlayerViewModel::setPositionMs(qint64 positionMs)
{
    if (m_positionMs == positionMs)
        return;
    m_positionMs = positionMs;
    emit positionChanged();
}
