#pragma once

// Puts a new root into the existing window: new view models for the root, the process-wide singletons
// kept. The start-up code installs the real one; until then, and in tests that do not install a
// double, a rebuild does nothing.
class RootRebuilder {
public:
    virtual ~RootRebuilder() = default;

    virtual void setContentViewAsRoot() {}

    // The process-wide instance: the one installed by setShared(), else one that does nothing.
    static RootRebuilder &shared();
    // The caller keeps ownership; nullptr goes back to the one that does nothing.
    static void setShared(RootRebuilder *rebuilder);
    // Whether a real rebuilder is installed: without one there is no root to rebuild.
    static bool hasShared();
};
