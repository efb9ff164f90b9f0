#include "media/ZoomableScrollController.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal epsilon = 1e-9;

// The offset along one axis: inside [0, content - viewport]; centred when the content is the smaller.
qreal clampAxis(qreal offset, qreal content, qreal viewport)
{
    if (content <= viewport)
        return (content - viewport) / 2;
    return std::clamp(offset, 0.0, content - viewport);
}
} // namespace

ZoomableScrollController::ZoomableScrollController(QObject *parent) : QObject(parent) {}

void ZoomableScrollController::setBouncesZoom(bool bounces)
{
    if (m_bouncesZoom == bounces)
        return;
    m_bouncesZoom = bounces;
    emit bouncesZoomChanged();
}

void ZoomableScrollController::setViewportSize(const QSizeF &size)
{
    const QSizeF viewport(std::max(0.0, size.width()), std::max(0.0, size.height()));
    if (viewport == m_viewport)
        return;
    m_viewport = viewport;
    clampOffset();
    emit geometryChanged();
}

bool ZoomableScrollController::isZoomed() const
{
    return m_zoomScale > minimumZoomScale() + epsilon;
}

qreal ZoomableScrollController::limited(qreal scale) const
{
    return std::clamp(scale, minimumZoomScale(), maximumZoomScale());
}

qreal ZoomableScrollController::resisted(qreal scale) const
{
    if (!m_bouncesZoom)
        return limited(scale);
    // Past a limit the zoom follows the fingers ever more slowly (the square root of the overshoot).
    if (scale > maximumZoomScale())
        return maximumZoomScale() * std::sqrt(scale / maximumZoomScale());
    if (scale < minimumZoomScale())
        return minimumZoomScale() * std::sqrt(std::max(scale, 0.0) / minimumZoomScale());
    return scale;
}

void ZoomableScrollController::zoomAround(qreal scale, const QPointF &anchor)
{
    if (m_zoomScale > 0 && scale > 0) {
        // The content point under the anchor stays under it.
        m_offset = (m_offset + anchor) * (scale / m_zoomScale) - anchor;
    }
    m_zoomScale = scale;
}

void ZoomableScrollController::clampOffset()
{
    const QSizeF content = contentSize();
    m_offset = QPointF(clampAxis(m_offset.x(), content.width(), m_viewport.width()),
                       clampAxis(m_offset.y(), content.height(), m_viewport.height()));
}

void ZoomableScrollController::settleRenderScale()
{
    if (qFuzzyCompare(m_renderScale, m_zoomScale))
        return;
    m_renderScale = m_zoomScale;
    emit renderScaleChanged();
}

void ZoomableScrollController::beginZoom(const QPointF &anchor)
{
    m_startScale = m_zoomScale;
    m_lastAnchor = anchor;
    if (!m_zooming) {
        m_zooming = true;
        emit zoomingChanged();
    }
}

void ZoomableScrollController::updateZoom(qreal scale, const QPointF &anchor)
{
    if (!m_zooming || !std::isfinite(scale) || scale <= 0)
        return;
    m_offset -= anchor - m_lastAnchor;
    m_lastAnchor = anchor;
    zoomAround(resisted(m_startScale * scale), anchor);
    clampOffset();
    emit geometryChanged();
}

void ZoomableScrollController::endZoom()
{
    if (!m_zooming)
        return;
    zoomAround(limited(m_zoomScale), m_lastAnchor);
    clampOffset();
    m_zooming = false;
    emit geometryChanged();
    emit zoomingChanged();
    settleRenderScale();
}

void ZoomableScrollController::zoomByWheel(qreal angleDelta, const QPointF &anchor)
{
    if (m_zooming || !std::isfinite(angleDelta) || angleDelta == 0)
        return;
    const qreal scale = limited(m_zoomScale * std::pow(2.0, angleDelta / (120.0 * 4)));
    if (qFuzzyCompare(scale, m_zoomScale))
        return;
    zoomAround(scale, anchor);
    clampOffset();
    emit geometryChanged();
    settleRenderScale();
}

void ZoomableScrollController::pan(const QPointF &delta)
{
    if (!isZoomed())
        return;
    const QPointF before = m_offset;
    m_offset -= delta;
    clampOffset();
    if (m_offset != before)
        emit geometryChanged();
}

void ZoomableScrollController::setDoubleTapScale(qreal scale)
{
    if (!std::isfinite(scale) || scale == m_doubleTapScale)
        return;
    m_doubleTapScale = scale;
    emit doubleTapScaleChanged();
}

void ZoomableScrollController::doubleTap(const QPointF &anchor)
{
    zoomTo(isZoomed() ? minimumZoomScale() : m_doubleTapScale, anchor);
}

void ZoomableScrollController::zoomTo(qreal scale, const QPointF &anchor)
{
    if (m_zooming || !std::isfinite(scale))
        return;
    const qreal target = limited(scale);
    if (qFuzzyCompare(target, m_zoomScale))
        return;
    zoomAround(target, anchor);
    clampOffset();
    emit geometryChanged();
    settleRenderScale();
}

QSize ZoomableScrollController::textureSize(const QSizeF &viewport, qreal renderScale,
                                            const QSize &pictureSize)
{
    if (viewport.isEmpty())
        return QSize();
    qreal scale = std::max(renderScale, 1.0);
    if (!pictureSize.isEmpty()) {
        // Viewport points per picture pixel when the picture is fitted at 1×.
        const qreal fit =
            std::min(viewport.width() / pictureSize.width(), viewport.height() / pictureSize.height());
        scale = std::min(scale, std::max(1.0, 1.0 / fit));
    }
    QSizeF texture = viewport * scale;
    const qreal longest = std::max(texture.width(), texture.height());
    if (longest > maximumTextureSide)
        texture *= maximumTextureSide / longest;
    return QSize(std::max(1, qRound(texture.width())), std::max(1, qRound(texture.height())));
}
