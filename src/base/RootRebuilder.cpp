#include "base/RootRebuilder.h"

namespace {

RootRebuilder *installedRebuilder = nullptr;

RootRebuilder &noRebuilder()
{
    static RootRebuilder none;
    return none;
}

} // namespace

RootRebuilder &RootRebuilder::shared()
{
    return installedRebuilder ? *installedRebuilder : noRebuilder();
}

void RootRebuilder::setShared(RootRebuilder *rebuilder)
{
    // The one that does nothing, handed back (as a test's SharedOverride does), is no rebuilder.
    installedRebuilder = rebuilder == &noRebuilder() ? nullptr : rebuilder;
}

bool RootRebuilder::hasShared()
{
    return installedRebuilder != nullptr;
}
