#pragma once

#include <functional>
#include <mutex>

class RelayServerFace;

// A way to reach the relay's server from any thread while it exists.
struct ServerLink {
    std::mutex mutex;
    RelayServerFace *server = nullptr;

    // Runs `action` on the relay's thread, unless the server is gone.
    void post(std::function<void(RelayServerFace &)> action);
};
