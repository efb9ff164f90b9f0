#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The forward-seek lock of the YouTube player of a video material, apart from any player: what one
// played-time report does to the watched times.
//
// The lock applies while seeking is not free yet (`isControllEnabled` false) and the material asks
// for it. A report more than 3 s ahead of the last accepted position is a jump: accepted when it
// lands at most 3 s past the furthest point watched, otherwise the player is taken back to that
// point. A jump back is accepted when it lands at least 3 s before the furthest point. Anything
// within 3 s either way (bounds included) is regular progress, which raises the furthest point. The
// lock lifts when regular progress comes within 1 s of the end.
//
// Two mends over the first form of this rule:
// - The end is only known once the player has reported a duration above 0. Until then neither the
//   lift nor the reset of the recent position to 0 happens, so a late or failed duration cannot
//   unlock the video or lose the resume position.
// - Without the lock, regular progress raises the furthest point too, so that what an unlocked
//   learner watched reaches the server. A jump does not raise it; the regular report after it does.
//
// The jump tests compare in single precision (the players' positions are Floats); the furthest point
// and the end are compared as Doubles.
namespace YTScrubbingPolicy {

inline constexpr float jumpTolerance = 3.0f;
inline constexpr double endTolerance = 1.0;

struct State {
    // The last position the lock accepted (the coordinator's `videoTimer`).
    float videoTimer = 0;
    // The duration the player reported; 0 until it has.
    float totalVideoDuration = 0;
    // The furthest point watched and the latest position played (the page's two watched times).
    double elapsedVideoTime = 0;
    double recentWatchTime = 0;
    // Seeking is free.
    bool isControllEnabled = false;

    bool operator==(const State &) const = default;
};

struct Outcome {
    State state;
    // Where the player is sent (always with seek-ahead), if anywhere.
    std::optional<float> seekTo;
    // The decisions, for the console.
    QStringList traces;
};

// Whether a report is judged under the lock.
bool isLocked(const State &state, bool isScrubbingLocked);

// One played-time report at `seconds`, with the material's lock flag as it is now.
Outcome playedTime(const State &state, bool isScrubbingLocked, float seconds);

} // namespace YTScrubbingPolicy
