#pragma once

#include "media/MediaLoadingRequest.h"
#include "media/ServerLink.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

// A player's request for a source that answers ranges itself.
class LoadingRequest : public MediaLoadingRequest {
public:
    LoadingRequest(std::weak_ptr<ServerLink> link, quint64 connection, qint64 offset, qint64 length)
        : m_link(std::move(link)), m_connection(connection), m_offset(offset), m_length(length),
          m_current(offset)
    {
    }

    qint64 requestedOffset() const override { return m_offset; }
    qint64 requestedLength() const override { return m_length; }
    qint64 currentOffset() const override
    {
        std::lock_guard lock(m_mutex);
        return m_current;
    }
    bool wantsContentInformation() const override
    {
        std::lock_guard lock(m_mutex);
        return !m_informed;
    }
    void fillContentInformation(const QByteArray &contentType, qint64 contentLength,
                                bool byteRangeAccessSupported) override;
    void respond(const QByteArray &bytes) override;
    void finishLoading() override;
    void finishLoadingWithError(const QString &error) override;
    bool isFinished() const override
    {
        std::lock_guard lock(m_mutex);
        return m_finished;
    }
    bool isCancelled() const override
    {
        std::lock_guard lock(m_mutex);
        return m_cancelled;
    }

    void cancel()
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    quint64 connection() const { return m_connection; }

private:
    // Whether answers still go out.
    bool open() const { return !m_finished && !m_cancelled; }
    void post(std::function<void(RelayServerFace &)> action) const
    {
        if (const std::shared_ptr<ServerLink> link = m_link.lock())
            link->post(std::move(action));
    }

    std::weak_ptr<ServerLink> m_link;
    quint64 m_connection;
    qint64 m_offset;
    qint64 m_length;
    mutable std::mutex m_mutex;
    qint64 m_current;
    bool m_informed = false;
    bool m_finished = false;
    bool m_cancelled = false;
};
