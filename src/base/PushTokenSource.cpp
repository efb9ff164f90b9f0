#include "base/PushTokenSource.h"

#include <atomic>

namespace {
std::atomic<PushTokenSource *> installedSource{nullptr};
} // namespace

PushTokenSource &PushTokenSource::shared()
{
    if (PushTokenSource *source = installedSource.load())
        return *source;
    static PushTokenSource withoutToken;
    return withoutToken;
}

void PushTokenSource::setShared(PushTokenSource *source)
{
    installedSource.store(source);
}
