#include "media/LoadingRequest.h"

#include "media/RelayServerFace.h"

void LoadingRequest::fillContentInformation(const QByteArray &contentType, qint64 contentLength,
                                            bool byteRangeAccessSupported)
{
    {
        std::lock_guard lock(m_mutex);
        if (!open() || m_informed)
            return;
        m_informed = true;
    }
    post([id = m_connection, contentType, contentLength, byteRangeAccessSupported](RelayServerFace &server) {
        server.informed(id, contentType, contentLength, byteRangeAccessSupported);
    });
}

void LoadingRequest::respond(const QByteArray &bytes)
{
    QByteArray slice = bytes;
    {
        std::lock_guard lock(m_mutex);
        if (!open())
            return;
        if (m_length >= 0)
            slice.truncate(qMax<qint64>(0, m_offset + m_length - m_current));
        m_current += slice.size();
    }
    if (slice.isEmpty())
        return;
    post([id = m_connection, slice](RelayServerFace &server) { server.answered(id, slice); });
}

void LoadingRequest::finishLoading()
{
    {
        std::lock_guard lock(m_mutex);
        if (!open())
            return;
        m_finished = true;
    }
    post([id = m_connection](RelayServerFace &server) { server.finished(id, std::nullopt); });
}

void LoadingRequest::finishLoadingWithError(const QString &error)
{
    {
        std::lock_guard lock(m_mutex);
        if (!open())
            return;
        m_finished = true;
    }
    post([id = m_connection, error](RelayServerFace &server) { server.finished(id, error); });
}
