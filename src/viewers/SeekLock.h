#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class MediaPlayer;

// What the seek rules of the file players read: the panel's position, the watched times and the
// material's lock. Times are seconds.
struct SeekContext {
    // Material.isScrubbingLocked present and true: no seeking past the furthest point played.
    bool locked = false;
    // The furthest point played and the last observed position.
    double elapsedVideoTime = 0;
    double recentWatchedTime = 0;
    // The learner wants playback to run.
    bool isplaying = false;
    // The item's duration; 0 while it is not known (the player reports none yet, or cannot play).
    double duration = 0;
    // The player's position now.
    double currentTime = 0;
    // The slider position the panel shows, a fraction of the duration.
    float value = 0;

    // The time at a fraction of the duration, to the millisecond: a 32-bit slider fraction carries
    // an error of its own (0.2 of 600 s is 120.0000029 s), which must not count as past a furthest
    // point of 120 s.
    double secondsAt(float fraction) const;
    // The position the panel shows and the skip buttons count from: value × duration.
    double getSeconds() const { return secondsAt(value); }
};

// What a rule asks of the player, in this order: pause, seek, play. A seek is to a whole second
// (rounded to the nearest) or exact to the millisecond.
struct SeekAction {
    enum class Precision { wholeSecond, exact };

    bool pause = false;
    std::optional<double> seekTo;
    Precision precision = Precision::wholeSecond;
    bool play = false;
    // The rule kept playback from going past the furthest point played on a locked material: the
    // learner is told why the seek did not go where asked.
    bool refused = false;
    // Diagnostics: positions only.
    QStringList traces;

    bool isNone() const { return !pause && !seekTo && !play; }
    // The seek in milliseconds as the player is asked for it; nothing without a seek.
    std::optional<qint64> seekMilliseconds() const;
    // Carries it out on `player` (nothing without one) and writes the traces.
    void apply(MediaPlayer *player) const;
};

// The seek rules of a file player: a slider change (while the finger is on the slider, or its
// release) and the two skip buttons, which move 10 seconds from the position the panel shows.
//
// Both players share the skip buttons: back acts only once 10 seconds have been played (a target
// below 0 goes to the player, which keeps it at 0); forward on a locked material goes to the last
// observed position when 10 seconds on would pass the furthest point. Every rule does nothing while
// the duration is not known.
class SeekLock {
public:
    virtual ~SeekLock() = default;

    virtual SeekAction changed(const SeekContext &context, float sliderValue, bool tracking) const = 0;
    SeekAction back(const SeekContext &context) const;
    SeekAction forward(const SeekContext &context) const;

    static constexpr double skipSeconds = 10;
    static QString refusalTrace();
};

// The uploaded-file player's rules. A locked slider follows the thumb up to the furthest point
// played and snaps there beyond it, at whole seconds, while dragging and on release. A free slider
// pauses and holds the picture while the thumb moves, and seeks exactly where it is released. The
// release resumes playback when the learner wants it to run.
class UploadedVideoSeekLock : public SeekLock {
public:
    SeekAction changed(const SeekContext &context, float sliderValue, bool tracking) const override;
    // The lock: to the slider time when it is not past the furthest point, else to the furthest
    // point.
    SeekAction videoScrubbingBlocker(double sliderTime, double elapsedVideoTime) const;
};

// The video-service file player's rules. Every seek is to a whole second; dragging pauses and
// follows the thumb, the release resumes playback when the learner wants it to run. A locked
// target past the furthest point goes back to the last observed position, so playback stays where
// it was.
class VimeoFileSeekLock : public SeekLock {
public:
    SeekAction changed(const SeekContext &context, float sliderValue, bool tracking) const override;
    SeekAction videoScrubbingBlocker(double sliderTime, const SeekContext &context) const;
};
