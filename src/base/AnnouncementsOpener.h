#pragma once

#include <functional>

// Shows the announcement list (with its all and unread tabs) over the current screen, seeded with the
// latest list of announcements, as reached from a deleted announcement. `closed` runs when the learner
// leaves it. The announcement screens install the real one; until then nothing happens.
class AnnouncementsOpener {
public:
    virtual ~AnnouncementsOpener() = default;

    virtual void openAnnouncements(std::function<void()> /*closed*/) {}

    // The process-wide instance: the one installed by setShared(), else one that does nothing.
    static AnnouncementsOpener &shared();
    // The caller keeps ownership; nullptr goes back to the one that does nothing.
    static void setShared(AnnouncementsOpener *instance);
};
