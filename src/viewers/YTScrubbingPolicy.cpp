#include "viewers/YTScrubbingPolicy.h"

namespace YTScrubbingPolicy {

namespace {
// The end is known and the position has reached `tolerance` before it.
bool reachedEnd(const State &state, double tolerance)
{
    return state.totalVideoDuration > 0 &&
           state.recentWatchTime >= double(state.totalVideoDuration) - tolerance;
}
} // namespace

bool isLocked(const State &state, bool isScrubbingLocked)
{
    return !state.isControllEnabled && isScrubbingLocked;
}

Outcome playedTime(const State &state, bool isScrubbingLocked, float seconds)
{
    Outcome outcome{state, std::nullopt, {}};
    State &next = outcome.state;
    const bool regular =
        seconds >= state.videoTimer - jumpTolerance && seconds <= state.videoTimer + jumpTolerance;

    if (!isLocked(state, isScrubbingLocked)) {
        outcome.traces.append(QStringLiteral("Normal playerrrrr.........."));
        if (regular && double(seconds) > next.elapsedVideoTime)
            next.elapsedVideoTime = seconds;
        next.videoTimer = seconds;
        next.recentWatchTime = seconds;
        if (reachedEnd(next, 0))
            next.recentWatchTime = 0;
        return outcome;
    }

    outcome.traces.append(QStringLiteral("Scrubbing playerrrrr.........."));
    const float furthest = float(state.elapsedVideoTime);
    if (seconds > state.videoTimer + jumpTolerance) {
        if (seconds > furthest + jumpTolerance) {
            outcome.seekTo = furthest;
            outcome.traces.append(QStringLiteral("Seeked forward more than last viewed"));
        } else {
            outcome.seekTo = seconds;
            next.videoTimer = seconds;
            next.recentWatchTime = seconds;
            outcome.traces.append(QStringLiteral("Seeked forward within the last viewed"));
        }
        return outcome;
    }
    if (seconds < state.videoTimer - jumpTolerance) {
        if (seconds <= furthest - jumpTolerance) {
            outcome.seekTo = seconds;
            next.videoTimer = seconds;
            next.recentWatchTime = seconds;
            outcome.traces.append(QStringLiteral("Seeked backward"));
        }
        return outcome;
    }
    if (double(seconds) > next.elapsedVideoTime)
        next.elapsedVideoTime = seconds;
    next.videoTimer = seconds;
    next.recentWatchTime = seconds;
    if (reachedEnd(next, endTolerance)) {
        next.recentWatchTime = 0;
        next.isControllEnabled = true;
    }
    return outcome;
}

} // namespace YTScrubbingPolicy
