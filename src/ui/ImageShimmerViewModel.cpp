#include "ui/ImageShimmerViewModel.h"

void ImageShimmerViewModel::setImageIndex(int index)
{
    if (m_imageIndex == index)
        return;
    m_imageIndex = index;
    emit imageIndexChanged();
}

void ImageShimmerViewModel::initializeShimmer(int count)
{
    if (m_showShimmer.size() == count)
        return;
    m_showShimmer = QList<bool>(qMax(count, 0), true);
    emit showShimmerChanged();
}

void ImageShimmerViewModel::markLoaded(int at)
{
    if (at < 0 || at >= m_showShimmer.size())
        return;
    m_showShimmer[at] = false;
    emit showShimmerChanged();
}

bool ImageShimmerViewModel::shouldShowShimmer(int at) const
{
    if (at < 0 || at >= m_showShimmer.size())
        return true;
    return m_showShimmer.at(at);
}
