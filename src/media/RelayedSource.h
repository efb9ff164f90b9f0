#pragma once

#include <QByteArray>
#include <QUrl>

#include <memory>

class MediaRelay;
class MediaRelaySources;

// A source registered with the relay, served on its loopback address while this handle lives. Move
// only; the last handle going (or release()) forgets the source, and later requests for its address
// get 404. Made and dropped on any thread.
class RelayedSource {
public:
    RelayedSource() = default;
    ~RelayedSource();
    RelayedSource(RelayedSource &&other) noexcept;
    RelayedSource &operator=(RelayedSource &&other) noexcept;
    RelayedSource(const RelayedSource &) = delete;
    RelayedSource &operator=(const RelayedSource &) = delete;

    bool isValid() const { return !m_url.isEmpty(); }
    // http://127.0.0.1:PORT/<32 hex digits>[/<file name>]; empty for an invalid handle.
    QUrl url() const { return m_url; }
    void release();

private:
    friend class MediaRelay;
    std::shared_ptr<MediaRelaySources> m_sources;
    QByteArray m_id;
    QUrl m_url;
};
