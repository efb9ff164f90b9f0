#include "base/RootRebuilder.h"

namespace {
RootRebuilder *installed = nullptr;
}

RootRebuilder &RootRebuilder::shared()
{
    static RootRebuilder none;
    return installed ? *installed : none;
}

void RootRebuilder::setShared(RootRebuilder *rebuilder)
{
    installed = rebuilder;
}

bool RootRebuilder::hasShared()
{
    return installed != nullptr;
}
