#pragma once

// The host's stored filters that a screen resets as it appears: the browse tab's filters (its course
// filter count and stored selections), the to-do filter's and the topic lists' stored selections. The
// signed-in host installs the real one; until then, and in tests that do not install a double, nothing
// happens.
class HostFilters {
public:
    virtual ~HostFilters() = default;

    virtual void clearBrowseFilterData() {}
    virtual void clearTodoFilter() {}
    virtual void clearTopicLandingFilter() {}

    // The process-wide instance: the one installed by setShared(), else one that does nothing.
    static HostFilters &shared();
    // The caller keeps ownership; nullptr goes back to the one that does nothing.
    static void setShared(HostFilters *instance);
};
