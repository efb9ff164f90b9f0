#pragma once

#include <QtGlobal>

// How much the media relay takes on: connections, request size, what it holds per connection, the
// redirects it follows and how long it waits for a player's request.
struct RelayLimits {
    int maxConnections = 16;
    // The request line and header fields of a player's request.
    int maxHeaderBytes = 16 * 1024;
    // Bytes held for one connection before the fetch is slowed down.
    qint64 bufferBytes = 1024 * 1024;
    int maxRedirects = 8;
    // A player that sends no complete request within this is closed.
    int requestTimeoutMs = 30000;
};
