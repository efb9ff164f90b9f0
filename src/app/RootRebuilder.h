#pragma once

// Rebuilds the window's root: a fresh root screen with fresh app-wide view models, so that every screen
// starts over from the process-wide state. The start-up screens install the real one; until then
// nothing happens.
class RootRebuilder {
public:
    virtual ~RootRebuilder() = default;
    virtual void setContentViewAsRoot() = 0;

    // The installed rebuilder, or one that does nothing.
    static RootRebuilder &instance();
    // Not owned; nullptr puts the do-nothing one back.
    static void setInstance(RootRebuilder *rebuilder);
};
