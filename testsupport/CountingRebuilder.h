#pragma once

#include "base/RootRebuilder.h"

// A root rebuilder that only counts how often the root was rebuilt.
class CountingRebuilder : public RootRebuilder {
public:
    void setContentViewAsRoot() override { ++rebuilds; }
    int rebuilds = 0;
};
