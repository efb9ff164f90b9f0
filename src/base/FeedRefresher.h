#pragma once

#include <functional>

// Reloads the home feed from its first page; `completion` runs when that fetch has completed. The home
// feed installs the real one; until then, and in tests that do not install a double, nothing happens
// and `completion` never runs.
class FeedRefresher {
public:
    virtual ~FeedRefresher() = default;

    virtual void refresh(std::function<void()> /*completion*/) {}

    // The process-wide instance: the one installed by setShared(), else one that does nothing.
    static FeedRefresher &shared();
    // The caller keeps ownership; nullptr goes back to the one that does nothing.
    static void setShared(FeedRefresher *instance);
};
