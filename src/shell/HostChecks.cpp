#include "shell/HostChecks.h"

namespace {

// Installed on the main thread at start-up and by tests; read on the main thread.
LearningTimeUploader *installedUploader = nullptr;
UpdateCheck *installedUpdateCheck = nullptr;
ResumeCheck *installedResumeCheck = nullptr;

} // namespace

LearningTimeUploader &LearningTimeUploader::shared()
{
    static LearningTimeUploader none;
    return installedUploader ? *installedUploader : none;
}

void LearningTimeUploader::setShared(LearningTimeUploader *instance)
{
    installedUploader = instance;
}

UpdateCheck &UpdateCheck::shared()
{
    static UpdateCheck none;
    return installedUpdateCheck ? *installedUpdateCheck : none;
}

void UpdateCheck::setShared(UpdateCheck *instance)
{
    installedUpdateCheck = instance;
}

ResumeCheck &ResumeCheck::shared()
{
    static ResumeCheck none;
    return installedResumeCheck ? *installedResumeCheck : none;
}

void ResumeCheck::setShared(ResumeCheck *instance)
{
    installedResumeCheck = instance;
}
