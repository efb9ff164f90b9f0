#include "viewers/YTPlayerCoordinators.h"

#include "base/Clock.h"
#include "kit/Console.h"
#include "player/LearningActivity.h"

#include <QRegularExpression>

#include <cmath>

YTPlayerCoordinator::YTPlayerCoordinator(QObject *parent) : QObject(parent) {}

YTPlayerCoordinator::~YTPlayerCoordinator()
{
    stopPlaying();
}

bool YTPlayerCoordinator::isVideoId(const QString &text)
{
    static const QRegularExpression videoId(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return videoId.match(text).hasMatch();
}

void YTPlayerCoordinator::setVideoId(const QString &videoId)
{
    if (m_videoId == videoId)
        return;
    m_videoId = videoId;
    emit videoIdChanged();
}

void YTPlayerCoordinator::setStartAt(int seconds)
{
    if (m_startAt == seconds)
        return;
    m_startAt = seconds;
    emit startAtChanged();
}

void YTPlayerCoordinator::setPlayer(YTPlayerBridge *player)
{
    if (m_player == player)
        return;
    // The player is the one set up; a later one is not taken.
    if (m_isSetUp) {
        Console::print(lcViewers,
                       QStringLiteral("YouTube player: already set up, the new player is not used"));
        return;
    }
    m_player = player;
    emit playerChanged();
}

bool YTPlayerCoordinator::setUp()
{
    if (m_isSetUp || !m_player)
        return false;
    if (!hasVideoId()) {
        Console::print(lcViewers, QStringLiteral("YouTube player: no video id, nothing loads"));
        return false;
    }
    connect(m_player, &YTPlayerBridge::ready, this, [this] { playerReady(); });
    connect(m_player, &YTPlayerBridge::playedTime, this, &YTPlayerCoordinator::handlePlayedTime);
    connect(m_player, &YTPlayerBridge::errorReported, this, &YTPlayerCoordinator::handleError);
    m_player->loadVideoById(m_videoId, {{QStringLiteral("playsinline"), 1},
                                        {QStringLiteral("rel"), 0},
                                        {QStringLiteral("start"), m_startAt}});
    m_isSetUp = true;
    emit isSetUpChanged();
    return true;
}

void YTPlayerCoordinator::handlePlayedTime(float seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return;
    if (!m_playing) {
        m_playing = true;
        LearningActivity::shared().setPlaying(this, true);
    }
    const quint64 generation = ++m_reportGeneration;
    Clock::shared().singleShot(playingSilenceMs, this, [this, generation] {
        if (generation == m_reportGeneration)
            stopPlaying();
    });
    playerPlayedTime(seconds);
}

void YTPlayerCoordinator::handleError(const QString &code)
{
    Console::print(lcViewers, QStringLiteral("error: %1").arg(code));
}

void YTPlayerCoordinator::stopPlaying()
{
    if (!m_playing)
        return;
    m_playing = false;
    LearningActivity::shared().setPlaying(this, false);
}

YTVideoPlayerViewCoordinator::YTVideoPlayerViewCoordinator(QObject *parent) : YTPlayerCoordinator(parent) {}

void YTVideoPlayerViewCoordinator::setElapsedVideoTime(double seconds)
{
    if (m_elapsedVideoTime == seconds)
        return;
    m_elapsedVideoTime = seconds;
    emit elapsedVideoTimeChanged();
}

void YTVideoPlayerViewCoordinator::playerPlayedTime(float seconds)
{
    if (double(seconds) == m_elapsedVideoTime)
        return;
    setElapsedVideoTime(seconds);
    emit elapsedVideoTimeWritten(seconds);
}

YTVideoPlayerScrubbingBlockerCoordinator::YTVideoPlayerScrubbingBlockerCoordinator(QObject *parent)
    : YTPlayerCoordinator(parent)
{
}

void YTVideoPlayerScrubbingBlockerCoordinator::setElapsedVideoTime(double seconds)
{
    if (m_state.elapsedVideoTime == seconds)
        return;
    m_state.elapsedVideoTime = seconds;
    emit elapsedVideoTimeChanged();
}

void YTVideoPlayerScrubbingBlockerCoordinator::setRecentWatchTime(double seconds)
{
    if (m_state.recentWatchTime == seconds)
        return;
    m_state.recentWatchTime = seconds;
    emit recentWatchTimeChanged();
}

void YTVideoPlayerScrubbingBlockerCoordinator::setIsControllEnabled(bool enabled)
{
    if (m_state.isControllEnabled == enabled)
        return;
    m_state.isControllEnabled = enabled;
    emit isControllEnabledChanged();
}

void YTVideoPlayerScrubbingBlockerCoordinator::setIsScrubbingLocked(bool locked)
{
    if (m_isScrubbingLocked == locked)
        return;
    m_isScrubbingLocked = locked;
    emit isScrubbingLockedChanged();
}

void YTVideoPlayerScrubbingBlockerCoordinator::playerReady()
{
    askDuration();
}

void YTVideoPlayerScrubbingBlockerCoordinator::askDuration()
{
    if (m_durationAsked || !player())
        return;
    m_durationAsked = true;
    player()->requestDuration(this, [this](const Result<double, QString> &duration) {
        m_durationAsked = false;
        if (duration.isFailure()) {
            Console::print(lcViewers, QStringLiteral("Error fetching duration: %1").arg(duration.error()));
            return;
        }
        const double seconds = duration.value();
        if (!std::isfinite(seconds) || seconds < 0) {
            Console::print(lcViewers, QStringLiteral("Error fetching duration: not a duration"));
            return;
        }
        Console::print(lcViewers, QStringLiteral("Total video duration: %1").arg(seconds));
        YTScrubbingPolicy::State next = m_state;
        next.totalVideoDuration = float(seconds);
        apply(next);
    });
}

void YTVideoPlayerScrubbingBlockerCoordinator::playerPlayedTime(float seconds)
{
    const YTScrubbingPolicy::Outcome outcome =
        YTScrubbingPolicy::playedTime(m_state, m_isScrubbingLocked, seconds);
    for (const QString &trace : outcome.traces)
        Console::print(lcViewers, trace);
    if (outcome.seekTo && player())
        player()->seekTo(*outcome.seekTo, true);
    apply(outcome.state);
    if (m_state.totalVideoDuration <= 0)
        askDuration();
}

void YTVideoPlayerScrubbingBlockerCoordinator::apply(const YTScrubbingPolicy::State &next)
{
    const YTScrubbingPolicy::State before = m_state;
    m_state = next;
    if (before.videoTimer != next.videoTimer || before.totalVideoDuration != next.totalVideoDuration)
        emit stateChanged();
    if (before.elapsedVideoTime != next.elapsedVideoTime) {
        emit elapsedVideoTimeChanged();
        emit elapsedVideoTimeWritten(next.elapsedVideoTime);
    }
    if (before.recentWatchTime != next.recentWatchTime) {
        emit recentWatchTimeChanged();
        emit recentWatchTimeWritten(next.recentWatchTime);
    }
    if (before.isControllEnabled != next.isControllEnabled) {
        emit isControllEnabledChanged();
        emit isControllEnabledWritten(next.isControllEnabled);
    }
}
