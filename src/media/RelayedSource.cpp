#include "media/RelayedSource.h"

#include "media/MediaRelaySources.h"

RelayedSource::~RelayedSource()
{
    release();
}

RelayedSource::RelayedSource(RelayedSource &&other) noexcept
    : m_sources(std::move(other.m_sources)), m_id(std::move(other.m_id)), m_url(std::move(other.m_url))
{
    other.m_url.clear();
    other.m_id.clear();
}

RelayedSource &RelayedSource::operator=(RelayedSource &&other) noexcept
{
    if (this != &other) {
        release();
        m_sources = std::move(other.m_sources);
        m_id = std::move(other.m_id);
        m_url = std::move(other.m_url);
        other.m_url.clear();
        other.m_id.clear();
    }
    return *this;
}

void RelayedSource::release()
{
    if (m_sources)
        m_sources->remove(m_id);
    m_sources.reset();
    m_id.clear();
    m_url.clear();
}
