#include "media/FragmentHeights.h"

double FragmentHeights::height(const QString &tag, double fallback) const
{
    const auto found = m_heights.constFind(tag);
    return found == m_heights.cend() ? fallback : found->toDouble();
}

void FragmentHeights::setHeight(const QString &tag, double height)
{
    const auto found = m_heights.constFind(tag);
    if (found != m_heights.cend() && found->toDouble() == height)
        return;
    m_heights.insert(tag, height);
    emit heightsChanged();
}
