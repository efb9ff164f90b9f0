#pragma once

#include <functional>

// Reloads the home feed from its first page; `completion` runs when that fetch has completed. The home
// feed installs the real one; until then nothing happens and `completion` never runs.
class FeedRefresher {
public:
    virtual ~FeedRefresher() = default;
    virtual void refresh(std::function<void()> completion) = 0;

    // The installed refresher, or one that does nothing.
    static FeedRefresher &instance();
    // Not owned; nullptr puts the do-nothing one back.
    static void setInstance(FeedRefresher *refresher);
};
