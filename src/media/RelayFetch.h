#pragma once

#include "media/MediaFetch.h"
#include "media/RelayCredentials.h"
#include "media/ThreadGate.h"

#include <QByteArray>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

class RelayServerFace;

// A caching item's fetch: the whole address, its reports on the receiver's thread.
class RelayFetch : public MediaFetch, public std::enable_shared_from_this<RelayFetch> {
public:
    RelayFetch(std::shared_ptr<ThreadGate> receiver, MediaFetchReports reports)
        : m_receiver(std::move(receiver)), m_reports(std::move(reports))
    {
    }

    void cancel() override { m_cancelled = true; }
    bool cancelled() const { return m_cancelled.load(); }

    // On the relay's thread.
    void start(RelayServerFace &server, const QUrl &url, const relaydetail::Credentials &credentials);

private:
    void deliverBytes(const QByteArray &bytes);
    // Runs the report on the receiver's thread, unless the fetch is cancelled by then.
    void deliver(std::function<void(const MediaFetchReports &)> report);

    std::shared_ptr<ThreadGate> m_receiver;
    MediaFetchReports m_reports;
    std::atomic<bool> m_cancelled{false};
    int m_status = 0;
};
