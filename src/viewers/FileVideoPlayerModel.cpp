#include "viewers/FileVideoPlayerModel.h"

#include "kit/Console.h"
#include "media/ImageViewerModel.h"
#include "ui/ClockText.h"
#include "viewers/PlaybackActivityFeed.h"

#include <cmath>

namespace {
// Only the web's own schemes are played: an address from the server never opens a local file.
QUrl playableSource(const QString &url)
{
    const QUrl source(url.trimmed(), QUrl::StrictMode);
    const QString scheme = source.scheme().toLower();
    if (!source.isValid() || source.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return source;
}
} // namespace

FileVideoPlayerModel::FileVideoPlayerModel(std::unique_ptr<SeekLock> lock, QObject *parent)
    : QObject(parent), m_lock(std::move(lock)), m_activity(new PlaybackActivityFeed(this)),
      m_rateMenu(new PlaybackRateMenu(this))
{
    // A rate chosen while paused starts playback: the play/pause symbol says so.
    connect(m_rateMenu, &PlaybackRateMenu::playbackStarted, this, [this] { setIsplaying(true); });
    connect(m_rateMenu, &PlaybackRateMenu::showRateOptionsChanged, this,
            &FileVideoPlayerModel::showRateOptionsChanged);
}

FileVideoPlayerModel::~FileVideoPlayerModel()
{
    if (m_player) {
        // The player stops as it goes; nothing of that reaches the watched times.
        disconnect(m_player.get(), nullptr, this, nullptr);
        m_player.reset();
    }
}

void FileVideoPlayerModel::setUrl(const QString &url)
{
    // The player is made once, from the first address.
    if (m_player || url == m_url)
        return;
    m_url = url;
    makePlayer();
    emit playerChanged();
}

bool FileVideoPlayerModel::mayMakePlayer(const QUrl &) const
{
    return true;
}

void FileVideoPlayerModel::makePlayer()
{
    const QUrl source = playableSource(m_url);
    if (!source.isValid()) {
        if (!m_url.isEmpty())
            Console::print(lcViewers,
                           QStringLiteral("The video address is no http or https address: no player."));
        return;
    }
    if (!mayMakePlayer(source))
        return;
    m_player = MediaPlayer::make();
    MediaPlayer *player = m_player.get();
    connect(player, &MediaPlayer::timeObserved, this, &FileVideoPlayerModel::positionObserved);
    connect(player, &MediaPlayer::endOfMedia, this, &FileVideoPlayerModel::endReached);
    connect(player, &MediaPlayer::durationChanged, this, &FileVideoPlayerModel::timeTextsChanged);
    connect(player, &MediaPlayer::seekableChanged, this, &FileVideoPlayerModel::resumeOnceSeekable);
    connect(player, &MediaPlayer::failed, this, &FileVideoPlayerModel::playbackFailed);
    m_rateMenu->setPlayer(player);
    if (feedsLearningTime())
        m_activity->follow(player);
    player->loadUrl(source);
    followPanel();
}

void FileVideoPlayerModel::positionObserved(qint64 positionMs)
{
    followResume(positionMs);
    observeWatchedTime(double(positionMs) / 1000.0);
}

void FileVideoPlayerModel::endReached()
{
    // A real player may stop a little short of the duration it announced: its end counts as the end.
    if (!(m_recentWatchedTime == 0 && m_isControllEnabled))
        observeWatchedTime(duration());
}

void FileVideoPlayerModel::playbackFailed(const QString &description)
{
    Console::print(lcViewers, QStringLiteral("The video cannot be played: ") + description);
}

void FileVideoPlayerModel::reloadSource()
{
    const QUrl source = playableSource(m_url);
    if (m_player && source.isValid())
        m_player->loadUrl(source);
}

void FileVideoPlayerModel::setStartAt(int seconds)
{
    if (seconds == m_startAt)
        return;
    m_startAt = seconds;
    emit startAtChanged();
}

void FileVideoPlayerModel::setMaterial(const QVariant &material)
{
    m_givenMaterial = material;
    m_material = ImageViewerModel::materialFrom(material);
    emit materialChanged();
}

bool FileVideoPlayerModel::isScrubbingLocked() const
{
    return m_material && m_material->isScrubbingLocked.value_or(false);
}

bool FileVideoPlayerModel::showRateOptions() const
{
    return m_rateMenu->showRateOptions();
}

void FileVideoPlayerModel::setShowRateOptions(bool show)
{
    m_rateMenu->setShowRateOptions(show);
}

void FileVideoPlayerModel::setIsplaying(bool playing)
{
    if (playing == m_isplaying)
        return;
    m_isplaying = playing;
    emit isplayingChanged();
}

void FileVideoPlayerModel::setShowcontrols(bool show)
{
    if (show == m_showcontrols)
        return;
    m_showcontrols = show;
    if (show) {
        Console::print(lcViewers,
                       QStringLiteral("elapsed Time --on appear ") + QString::number(m_elapsedVideoTime));
        Console::print(lcViewers, QStringLiteral("recentWatchedTime --on appear ") +
                                      QString::number(m_recentWatchedTime));
    }
    followPanel();
    emit showcontrolsChanged();
}

void FileVideoPlayerModel::followPanel()
{
    const bool wanted = m_showcontrols && m_player && followsPanelWithSliderObserver();
    if (wanted == bool(m_sliderObserver))
        return;
    if (!wanted) {
        disconnect(m_sliderObserver);
        m_sliderObserver = {};
        return;
    }
    m_sliderObserver = connect(m_player.get(), &MediaPlayer::timeObserved, this,
                               &FileVideoPlayerModel::observeSliderPosition);
    // The panel shows the true position from its first frame, not from the next tick.
    setValue(getSliderValue());
}

void FileVideoPlayerModel::observeSliderPosition()
{
    ++m_sliderObservations;
    setValue(getSliderValue());
}

void FileVideoPlayerModel::observeWatchedTime(double seconds)
{
    Console::print(lcViewers, QStringLiteral("recent video time....... ") + QString::number(seconds));
    setRecentWatchedTime(seconds);
    if (seconds > m_elapsedVideoTime) {
        Console::print(lcViewers,
                       QStringLiteral("maximum video time.... ") + QString::number(m_elapsedVideoTime));
        setElapsedVideoTime(seconds);
    }
    const double end = duration();
    if (end > 0 && end <= m_recentWatchedTime) {
        setRecentWatchedTime(0);
        setIsControllEnabled(true);
        Console::print(
            lcViewers,
            QStringLiteral("Video duration matches elapsed time. Resetting recentWatchedTime to 00:00:00"));
    }
}

void FileVideoPlayerModel::setValue(float value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
    emit timeTextsChanged();
}

void FileVideoPlayerModel::setElapsedVideoTime(double seconds)
{
    if (seconds == m_elapsedVideoTime)
        return;
    m_elapsedVideoTime = seconds;
    emit elapsedVideoTimeChanged();
}

void FileVideoPlayerModel::setRecentWatchedTime(double seconds)
{
    if (seconds == m_recentWatchedTime)
        return;
    m_recentWatchedTime = seconds;
    emit recentWatchedTimeChanged();
}

void FileVideoPlayerModel::setIsControllEnabled(bool enabled)
{
    if (enabled == m_isControllEnabled)
        return;
    m_isControllEnabled = enabled;
    emit isControllEnabledChanged();
}

double FileVideoPlayerModel::duration() const
{
    return m_player ? double(m_player->duration()) / 1000.0 : 0.0;
}

double FileVideoPlayerModel::getSeconds() const
{
    return seekContext().getSeconds();
}

float FileVideoPlayerModel::getSliderValue() const
{
    const double end = duration();
    if (!(end > 0))
        return m_value;
    return float(double(m_player->position()) / 1000.0 / end);
}

QString FileVideoPlayerModel::currentTimeText() const
{
    const double end = duration();
    if (!(end > 0))
        return asString(std::nan(""));
    return end >= 3600 ? asString(getSeconds())
                       : asString(getSeconds(), ClockUnit::minutes | ClockUnit::seconds);
}

QString FileVideoPlayerModel::durationText() const
{
    const double end = duration();
    if (!(end > 0))
        return asString(std::nan(""));
    return end >= 3600 ? asString(end) : asString(end, ClockUnit::minutes | ClockUnit::seconds);
}

int FileVideoPlayerModel::timeLabelWidth() const
{
    return duration() >= 3600 ? 100 : 45;
}

SeekContext FileVideoPlayerModel::seekContext() const
{
    SeekContext context;
    context.locked = isScrubbingLocked();
    context.elapsedVideoTime = m_elapsedVideoTime;
    context.recentWatchedTime = m_recentWatchedTime;
    context.isplaying = m_isplaying;
    context.duration = duration();
    context.currentTime = m_player ? double(m_player->position()) / 1000.0 : 0.0;
    context.value = m_value;
    return context;
}

void FileVideoPlayerModel::run(const SeekAction &action)
{
    // A seek of the learner's own comes after the resume: a late resume must not undo it.
    if (action.seekTo)
        m_resume.reset();
    action.apply(m_player.get());
    if (action.refused)
        setShowScrubbingAlert(true);
}

void FileVideoPlayerModel::setShowScrubbingAlert(bool show)
{
    if (show == m_showScrubbingAlert)
        return;
    m_showScrubbingAlert = show;
    emit showScrubbingAlertChanged();
}

void FileVideoPlayerModel::appear()
{
    if (!m_player)
        return;
    m_player->seekToSecond(m_startAt);
    // A source still loading may drop that position (a real player's first source of a run has been
    // seen to start at 0:00): the resume stays wanted until playback is seen going on from there.
    m_resume = m_startAt > 0 ? std::optional<Resume>(Resume{}) : std::nullopt;
    m_player->play();
    setIsplaying(true);
}

void FileVideoPlayerModel::resumeOnceSeekable()
{
    if (!m_resume || !m_player || !m_player->isSeekable())
        return;
    ++m_resume->asked;
    m_player->seekToSecond(m_startAt);
}

void FileVideoPlayerModel::followResume(qint64 positionMs)
{
    // Only what a source that can seek plays counts: before that, a player may report the position
    // it was asked for without being there.
    if (!m_resume || !m_player || !m_player->isSeekable() || !m_player->isPlaying())
        return;
    const qint64 target = qint64(m_startAt) * 1000;
    if (positionMs + Resume::toleranceMs >= target) {
        // Two observations there: playback went on from the start position.
        if (++m_resume->seenThere >= 2)
            m_resume.reset();
        return;
    }
    m_resume->seenThere = 0;
    if (m_resume->asked >= Resume::maximumAsks) {
        Console::print(lcViewers,
                       QStringLiteral("The video did not go to its start position: it plays from ") +
                           QString::number(double(positionMs) / 1000.0));
        m_resume.reset();
        return;
    }
    ++m_resume->asked;
    m_player->seekToSecond(m_startAt);
}

void FileVideoPlayerModel::disappear()
{
    if (m_player)
        m_player->pause();
    setIsplaying(false);
}

void FileVideoPlayerModel::playPause()
{
    if (!m_player)
        return;
    if (m_isplaying)
        m_player->pause();
    else
        m_player->play();
    setIsplaying(!m_isplaying);
}

void FileVideoPlayerModel::back()
{
    run(m_lock->back(seekContext()));
}

void FileVideoPlayerModel::forward()
{
    run(m_lock->forward(seekContext()));
}

void FileVideoPlayerModel::sliderChanged(double sliderValue, bool tracking)
{
    run(m_lock->changed(seekContext(), float(sliderValue), tracking));
}

void FileVideoPlayerModel::tapPicture()
{
    m_controlsAnimated = true;
    setShowcontrols(!m_showcontrols);
}

void FileVideoPlayerModel::tapPanel()
{
    m_controlsAnimated = false;
    setShowcontrols(false);
}
