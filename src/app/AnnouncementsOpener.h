#pragma once

#include <functional>

// Shows the announcement list (with its all and unread tabs) over the current screen, seeded with the
// latest list of announcements, as reached from a deleted announcement. `closed` runs when the learner
// leaves it. The announcement screens install the real one; until then nothing happens.
class AnnouncementsOpener {
public:
    virtual ~AnnouncementsOpener() = default;
    virtual void openAnnouncements(std::function<void()> closed) = 0;

    // The installed opener, or one that does nothing.
    static AnnouncementsOpener &instance();
    // Not owned; nullptr puts the do-nothing one back.
    static void setInstance(AnnouncementsOpener *opener);
};
