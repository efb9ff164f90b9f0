#pragma once

#include <QObject>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>

// The zoom and pan of one zoomable page, kept the way a platform scroll view keeps them: the hosted
// content is the viewport's size at 1×, a pinch scales it between the minimum and maximum zoom around
// the fingers, and the offset (the content point at the viewport's top-left corner) stays inside the
// zoomed content, so there is nothing to pan at 1×. While a pinch runs the scale may go past a limit
// against growing resistance; when the fingers lift it settles back to the limit. Each page owns one
// controller, so a page keeps its zoom when the learner swipes away and back.
class ZoomableScrollController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal minimumZoomScale READ minimumZoomScale CONSTANT)
    Q_PROPERTY(qreal maximumZoomScale READ maximumZoomScale CONSTANT)
    Q_PROPERTY(bool bouncesZoom READ bouncesZoom WRITE setBouncesZoom NOTIFY bouncesZoomChanged)
    // Where a double tap on a page at 1× zooms to (brought within the limits).
    Q_PROPERTY(qreal doubleTapScale READ doubleTapScale WRITE setDoubleTapScale NOTIFY doubleTapScaleChanged)
    Q_PROPERTY(QSizeF viewportSize READ viewportSize WRITE setViewportSize NOTIFY geometryChanged)
    Q_PROPERTY(qreal zoomScale READ zoomScale NOTIFY geometryChanged)
    Q_PROPERTY(QPointF contentOffset READ contentOffset NOTIFY geometryChanged)
    Q_PROPERTY(QSizeF contentSize READ contentSize NOTIFY geometryChanged)
    // Past 1×: the content can be panned (and a drag pans it rather than turning the page).
    Q_PROPERTY(bool zoomed READ isZoomed NOTIFY geometryChanged)
    Q_PROPERTY(bool zooming READ isZooming NOTIFY zoomingChanged)
    // The zoom the content is drawn for: follows the zoom only when a gesture has ended, so a running
    // pinch scales what is drawn instead of drawing it again on every step.
    Q_PROPERTY(qreal renderScale READ renderScale NOTIFY renderScaleChanged)

public:
    static constexpr qreal defaultMinimumZoomScale = 1.0;
    static constexpr qreal defaultMaximumZoomScale = 20.0;
    // Where a double tap on a page at 1× zooms to unless a page says otherwise.
    static constexpr qreal doubleTapZoomScale = 3.0;
    // The longest side of a drawn page, in pixels; a deeper zoom scales that drawing.
    static constexpr int maximumTextureSide = 2048;

    explicit ZoomableScrollController(QObject *parent = nullptr);

    qreal minimumZoomScale() const { return defaultMinimumZoomScale; }
    qreal maximumZoomScale() const { return defaultMaximumZoomScale; }
    bool bouncesZoom() const { return m_bouncesZoom; }
    qreal doubleTapScale() const { return m_doubleTapScale; }
    void setDoubleTapScale(qreal scale);
    void setBouncesZoom(bool bounces);
    QSizeF viewportSize() const { return m_viewport; }
    // Keeps the zoom; the offset is brought back inside the content.
    void setViewportSize(const QSizeF &size);
    qreal zoomScale() const { return m_zoomScale; }
    QPointF contentOffset() const { return m_offset; }
    QSizeF contentSize() const { return m_viewport * m_zoomScale; }
    bool isZoomed() const;
    bool isZooming() const { return m_zooming; }
    qreal renderScale() const { return m_renderScale; }

    // A pinch: `anchor` is the fingers' centre in viewport coordinates and `scale` the ratio of the
    // fingers' distance to their distance at the start. Moving the centre moves the content with it.
    Q_INVOKABLE void beginZoom(const QPointF &anchor);
    Q_INVOKABLE void updateZoom(qreal scale, const QPointF &anchor);
    Q_INVOKABLE void endZoom();
    // Ctrl+wheel on the desktop: one notch (120) zooms by 2^(1/4) around the pointer, within the limits.
    Q_INVOKABLE void zoomByWheel(qreal angleDelta, const QPointF &anchor);
    // A one-finger (or mouse) drag by `delta`; does nothing at 1×.
    Q_INVOKABLE void pan(const QPointF &delta);
    // A double tap at `anchor`: a page at 1× zooms to doubleTapScale with the tapped point kept
    // under the finger; a zoomed page goes back to 1×. Ignored while a pinch runs.
    Q_INVOKABLE void doubleTap(const QPointF &anchor);
    // Zooms to `scale` (brought within the limits) around `anchor` at once, as a page that opens at a
    // given zoom does. Ignored while a pinch runs.
    Q_INVOKABLE void zoomTo(qreal scale, const QPointF &anchor);

    // The texture size for drawing a picture of `pictureSize`, fitted into the viewport, at
    // `renderScale`: no finer than the picture's own pixels and no side above maximumTextureSide.
    Q_INVOKABLE static QSize textureSize(const QSizeF &viewport, qreal renderScale, const QSize &pictureSize);

signals:
    void bouncesZoomChanged();
    void doubleTapScaleChanged();
    void geometryChanged();
    void zoomingChanged();
    void renderScaleChanged();

private:
    qreal limited(qreal scale) const;
    qreal resisted(qreal scale) const;
    void zoomAround(qreal scale, const QPointF &anchor);
    void clampOffset();
    void settleRenderScale();

    bool m_bouncesZoom = true;
    qreal m_doubleTapScale = doubleTapZoomScale;
    QSizeF m_viewport;
    qreal m_zoomScale = defaultMinimumZoomScale;
    QPointF m_offset;
    bool m_zooming = false;
    qreal m_startScale = defaultMinimumZoomScale;
    QPointF m_lastAnchor;
    qreal m_renderScale = defaultMinimumZoomScale;
};
