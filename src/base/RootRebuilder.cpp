#include "base/RootRebuilder.h"

namespace {
RootRebuilder *installedRebuilder = nullptr;
}

RootRebuilder &RootRebuilder::shared()
{
    static RootRebuilder none;
    return installedRebuilder ? *installedRebuilder : none;
}

void RootRebuilder::setShared(RootRebuilder *rebuilder)
{
    installedRebuilder = rebuilder;
}

bool RootRebuilder::hasShared()
{
    return installedRebuilder != nullptr;
}
