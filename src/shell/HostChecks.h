#pragma once

#include <functional>

class MainViewModel;

// What the signed-in host starts each time it comes on screen, once its token check has completed,
// on behalf of screens other areas build. Each follows the form of the narrow navigation interfaces:
// virtual calls that do nothing until the owning area installs the real one, with shared() and
// setShared().

// Uploads the learning-time records waiting on this device. The course player installs the real one.
class LearningTimeUploader {
public:
    virtual ~LearningTimeUploader() = default;

    virtual void processPendingAPICalls() {}

    static LearningTimeUploader &shared();
    // The caller keeps ownership; nullptr goes back to the one that does nothing.
    static void setShared(LearningTimeUploader *instance);
};

// Asks the server whether a newer build is offered; `isUpdateAvailable` runs (on the main thread)
// only when one is. The update prompt installs the real one.
class UpdateCheck {
public:
    virtual ~UpdateCheck() = default;

    virtual void checkForUpdate(std::function<void()> /*isUpdateAvailable*/) {}

    static UpdateCheck &shared();
    static void setShared(UpdateCheck *instance);
};

// Offers to resume the course visited last. The resume page installs the real one.
class ResumeCheck {
public:
    virtual ~ResumeCheck() = default;

    virtual void checkLastCourseVisited(MainViewModel & /*mainViewModel*/) {}

    static ResumeCheck &shared();
    static void setShared(ResumeCheck *instance);
};
