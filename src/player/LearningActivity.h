#pragma once

class QObject;

// What the learning-time tracker hears from the pages that play something. A player reports when it
// starts and stops playing; while any player plays, learning time counts without the learner touching
// anything. Input in the app's windows counts by itself: nobody has to report it.
//
// The calls do nothing until the course player installs its tracker (TimeTrackerManager), so a page
// may report whether or not a tracker listens. Players call it on the main thread.
class LearningActivity {
public:
    virtual ~LearningActivity() = default;

    // `source` starts (true) or stops (false) playing. A source that is destroyed while playing
    // counts as stopped. Reports while no course item is tracked are ignored.
    virtual void setPlaying(QObject * /*source*/, bool /*playing*/) {}
    // The learner did something the window does not see (a page's own gesture handling, a web view's
    // input); counts like window input.
    virtual void reportActivity() {}

    static LearningActivity &shared();
    // The caller keeps ownership; nullptr goes back to the one that does nothing.
    static void setShared(LearningActivity *instance);
};
