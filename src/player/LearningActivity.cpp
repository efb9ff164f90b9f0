#include "player/LearningActivity.h"

namespace {
LearningActivity *installedActivity = nullptr;
} // namespace

LearningActivity &LearningActivity::shared()
{
    static LearningActivity none;
    return installedActivity ? *installedActivity : none;
}

void LearningActivity::setShared(LearningActivity *instance)
{
    installedActivity = instance;
}
