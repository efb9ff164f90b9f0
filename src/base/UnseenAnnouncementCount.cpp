#include "base/UnseenAnnouncementCount.h"

namespace {
// Installed on the main thread at start-up and by tests; read on the main thread.
UnseenAnnouncementCount *installedCount = nullptr;
} // namespace

UnseenAnnouncementCount &UnseenAnnouncementCount::shared()
{
    static UnseenAnnouncementCount none;
    return installedCount ? *installedCount : none;
}

void UnseenAnnouncementCount::setShared(UnseenAnnouncementCount *instance)
{
    installedCount = instance;
    emit announcer().installed();
}

UnseenAnnouncementCount &UnseenAnnouncementCount::announcer()
{
    static UnseenAnnouncementCount announcing;
    return announcing;
}
