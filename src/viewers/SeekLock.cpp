#include "viewers/SeekLock.h"

#include "kit/Console.h"
#include "media/MediaPlayer.h"

#include <cmath>

namespace {
// The rules act only on a known duration: without one the slider time and the panel's position mean
// nothing.
bool knowsDuration(const SeekContext &context)
{
    return std::isfinite(context.duration) && context.duration > 0;
}

SeekAction seekTo(double secondsText, SeekAction::Precision precision = SeekAction::Precision::wholeSecond)
{
    SeekAction action;
    action.seekTo = secondsText;
    action.precision = precision;
    return action;
}

QString secondsText(double value)
{
    return QString::number(value);
}
} // namespace

double SeekContext::secondsAt(float fraction) const
{
    return std::round(double(fraction) * duration * 1000.0) / 1000.0;
}

std::optional<qint64> SeekAction::seekMilliseconds() const
{
    if (!seekTo || !std::isfinite(*seekTo))
        return std::nullopt;
    if (precision == Precision::wholeSecond)
        return std::llround(*seekTo) * 1000;
    return std::llround(*seekTo * 1000);
}

void SeekAction::apply(MediaPlayer *player) const
{
    for (const QString &line : traces)
        Console::print(lcViewers, line);
    if (!player)
        return;
    if (pause)
        player->pause();
    if (const std::optional<qint64> target = seekMilliseconds())
        player->seek(*target);
    if (play)
        player->play();
}

QString SeekLock::refusalTrace()
{
    return QStringLiteral("Seeked beyond lastPlayedTime after interaction. Snapping back.");
}

SeekAction SeekLock::back(const SeekContext &context) const
{
    if (!knowsDuration(context) || context.elapsedVideoTime < skipSeconds)
        return {};
    return seekTo(context.getSeconds() - skipSeconds);
}

SeekAction SeekLock::forward(const SeekContext &context) const
{
    if (!knowsDuration(context))
        return {};
    const double target = context.getSeconds() + skipSeconds;
    if (context.locked && target > context.elapsedVideoTime) {
        SeekAction action = seekTo(context.recentWatchedTime);
        action.refused = true;
        return action;
    }
    return seekTo(target);
}

SeekAction UploadedVideoSeekLock::videoScrubbingBlocker(double sliderTime, double elapsedVideoTime) const
{
    if (sliderTime <= elapsedVideoTime)
        return seekTo(sliderTime);
    SeekAction action = seekTo(elapsedVideoTime);
    action.refused = true;
    action.traces.append(refusalTrace());
    return action;
}

SeekAction UploadedVideoSeekLock::changed(const SeekContext &context, float sliderValue, bool tracking) const
{
    if (!knowsDuration(context))
        return {};
    const double sliderTime = context.secondsAt(sliderValue);
    const double played = context.currentTime;
    SeekAction action;
    if (context.locked)
        action = videoScrubbingBlocker(sliderTime, context.elapsedVideoTime);
    else if (tracking)
        // The picture stays where it is while the thumb moves; the real seek comes on release.
        action = seekTo(played, SeekAction::Precision::exact);
    else
        action = seekTo(sliderTime, SeekAction::Precision::exact);
    action.pause = tracking;
    action.play = !tracking && context.isplaying;
    action.traces.append((tracking ? QStringLiteral("While Tracking - Slider Time: ")
                                   : QStringLiteral("After Tracking - Slider Time: ")) +
                         secondsText(sliderTime) + QStringLiteral(", Played Time: ") + secondsText(played));
    return action;
}

SeekAction VimeoFileSeekLock::videoScrubbingBlocker(double sliderTime, const SeekContext &context) const
{
    if (sliderTime <= context.elapsedVideoTime)
        return seekTo(sliderTime);
    SeekAction action = seekTo(context.recentWatchedTime);
    action.refused = true;
    action.traces.append(refusalTrace());
    return action;
}

SeekAction VimeoFileSeekLock::changed(const SeekContext &context, float sliderValue, bool tracking) const
{
    if (!knowsDuration(context))
        return {};
    const double target = context.secondsAt(sliderValue);
    SeekAction action = context.locked ? videoScrubbingBlocker(target, context) : seekTo(target);
    action.pause = tracking;
    action.play = !tracking && context.isplaying;
    return action;
}
