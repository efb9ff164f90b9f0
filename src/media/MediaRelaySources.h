#pragma once

#include "media/MediaLoadingRequest.h"
#include "media/RelayCredentials.h"
#include "media/ThreadGate.h"

#include <QByteArray>
#include <QHash>
#include <QRandomGenerator>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>

// The registered sources, shared by the relay's thread and every handle.
struct RelayEntry {
    QUrl url;
    relaydetail::Credentials credentials;
    MediaRangeSource *rangeSource = nullptr;
    // The range source's own thread.
    std::shared_ptr<ThreadGate> context;
};

class MediaRelaySources {
public:
    std::shared_ptr<const RelayEntry> find(const QByteArray &id) const
    {
        std::lock_guard lock(m_mutex);
        return m_entries.value(id);
    }
    QByteArray insert(std::shared_ptr<const RelayEntry> entry)
    {
        std::lock_guard lock(m_mutex);
        QByteArray id;
        do {
            quint64 words[2];
            QRandomGenerator::system()->fillRange(words);
            id = QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
        } while (m_entries.contains(id));
        m_entries.insert(id, std::move(entry));
        return id;
    }
    void remove(const QByteArray &id)
    {
        std::function<void(const QByteArray &)> forgotten;
        {
            std::lock_guard lock(m_mutex);
            if (!m_entries.remove(id))
                return;
            forgotten = m_forgotten;
        }
        if (forgotten)
            forgotten(id);
    }
    int count() const
    {
        std::lock_guard lock(m_mutex);
        return int(m_entries.size());
    }
    // The source, if still registered, with other credentials from now on.
    std::shared_ptr<const RelayEntry> withCredentials(const QByteArray &id,
                                                      const relaydetail::Credentials &credentials)
    {
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<const RelayEntry> entry = m_entries.value(id);
        if (!entry)
            return nullptr;
        auto changed = std::make_shared<RelayEntry>(*entry);
        changed->credentials = credentials;
        m_entries.insert(id, changed);
        return changed;
    }
    // Told of each source forgotten (on the thread that forgets it).
    void setForgotten(std::function<void(const QByteArray &)> forgotten)
    {
        std::lock_guard lock(m_mutex);
        m_forgotten = std::move(forgotten);
    }

private:
    mutable std::mutex m_mutex;
    QHash<QByteArray, std::shared_ptr<const RelayEntry>> m_entries;
    std::function<void(const QByteArray &)> m_forgotten;
};
