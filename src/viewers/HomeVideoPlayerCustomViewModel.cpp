#include "viewers/HomeVideoPlayerCustomViewModel.h"

#include "kit/Console.h"
#include "ui/ClockText.h"

#include <cmath>

double HomeVideoRules::durationFor(qint64 declared, double playerSeconds)
{
    if (declared > 0)
        return double(declared);
    return std::isfinite(playerSeconds) && playerSeconds > 0 ? playerSeconds : 0.0;
}

float HomeVideoRules::fraction(double positionSeconds, double duration)
{
    if (!(std::isfinite(duration) && duration > 0) || !std::isfinite(positionSeconds))
        return 0.0F;
    return float(qBound(0.0, positionSeconds / duration, 1.0));
}

double HomeVideoRules::secondsAt(float fraction, double duration)
{
    return std::round(double(fraction) * duration * 1000.0) / 1000.0;
}

QString HomeVideoRules::timeText(double seconds, double duration)
{
    return duration >= 3600 ? asString(seconds) : asString(seconds, ClockUnit::minutes | ClockUnit::seconds);
}

HomeVideoPlayerCustomViewModel::HomeVideoPlayerCustomViewModel(QObject *parent)
    : VideoPlayerCustomViewModel(parent)
{
    connect(this, &FileVideoPlayerModel::playerChanged, this, &FileVideoPlayerModel::timeTextsChanged);
}

void HomeVideoPlayerCustomViewModel::setTotalDuration(int seconds)
{
    if (seconds == m_totalDuration)
        return;
    m_totalDuration = seconds;
    emit totalDurationChanged();
    emit timeTextsChanged();
}

double HomeVideoPlayerCustomViewModel::countedDuration() const
{
    return HomeVideoRules::durationFor(m_totalDuration, duration());
}

QString HomeVideoPlayerCustomViewModel::elapsedText() const
{
    const double counted = countedDuration();
    return HomeVideoRules::timeText(HomeVideoRules::secondsAt(float(value()), counted), counted);
}

QString HomeVideoPlayerCustomViewModel::totalText() const
{
    const double counted = countedDuration();
    return HomeVideoRules::timeText(counted, counted);
}

float HomeVideoPlayerCustomViewModel::getSliderValue() const
{
    if (!player())
        return 0.0F;
    return HomeVideoRules::fraction(double(player()->position()) / 1000.0, countedDuration());
}

void HomeVideoPlayerCustomViewModel::pauseHere()
{
    if (player())
        player()->pause();
    setIsplaying(false);
}

void HomeVideoPlayerCustomViewModel::appear()
{
    if (player() && !m_wentToStart) {
        m_wentToStart = true;
        player()->seekToSecond(startAt());
    }
    pauseHere();
}

void HomeVideoPlayerCustomViewModel::playPause()
{
    if (player()) {
        FileVideoPlayerModel::playPause();
        return;
    }
    setIsplaying(!isplaying());
}

void HomeVideoPlayerCustomViewModel::expand()
{
    if (player())
        player()->pause();
    setNavigateFromFeed(true);
}

void HomeVideoPlayerCustomViewModel::retry()
{
    if (!m_loadFailed)
        return;
    setLoadFailed(false);
    pauseHere();
    reloadSource();
}

void HomeVideoPlayerCustomViewModel::positionObserved(qint64 positionMs)
{
    ++m_observations;
    const double seconds = double(positionMs) / 1000.0;
    const float fraction = HomeVideoRules::fraction(seconds, countedDuration());
    setValue(fraction);
    setElapsedVideoTime(HomeVideoRules::isPastEnd(fraction) ? 0.0 : seconds);
    Console::print(lcViewers, QStringLiteral("snippet video at ") + QString::number(seconds));
}

void HomeVideoPlayerCustomViewModel::endReached()
{
    setIsplaying(false);
    setValue(0.0F);
    setElapsedVideoTime(0);
}

void HomeVideoPlayerCustomViewModel::playbackFailed(const QString &description)
{
    Console::print(lcViewers, QStringLiteral("The snippet video cannot be played: ") + description);
    pauseHere();
    setLoadFailed(true);
}

void HomeVideoPlayerCustomViewModel::setLoadFailed(bool failed)
{
    if (failed == m_loadFailed)
        return;
    m_loadFailed = failed;
    emit loadFailedChanged();
}
