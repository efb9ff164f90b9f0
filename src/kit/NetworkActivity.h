#pragma once

#include <memory>

// How many requests of this process are still waiting for their answer: the request kit's calls and
// the picture fetches. A request counts from the moment it is handed over until its completion has
// run (or has been dropped). The tour and the gallery take a screen only once none is left, so a
// screen that loads something is drawn with its answer rather than half-way.
namespace NetworkActivity {

// Counts one request until the last copy of the returned token is gone. Any thread.
using Token = std::shared_ptr<void>;
Token begin();

// Requests counted now.
int pending();

} // namespace NetworkActivity
