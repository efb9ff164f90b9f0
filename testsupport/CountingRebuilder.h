#pragma once

#include "base/RootRebuilder.h"

// A root rebuilder that only counts how often the root was rebuilt.
class CountingRebuilder : public RootRebuilder {
public:
    void setContentViewAsRoot() override { ++rebuilds; }
    int rebuilds = 0;
};

// A counting rebuilder that is the shared one while it lives.
class InstalledCountingRebuilder : public CountingRebuilder {
public:
    InstalledCountingRebuilder() { RootRebuilder::setShared(this); }
    ~InstalledCountingRebuilder() override { RootRebuilder::setShared(nullptr); }
};
