import QtQuick
import Velmora

// Hosts its content at the view's size and lets the learner zoom it between 1× and 20× (pinch, or
// Ctrl+wheel on the desktop; a double tap zooms in around the finger and back out) and pan it while
// zoomed (drag). The rules live in the controller; each view has its own, so its zoom stays while the
// view lives.
Item {
    id: root

    default property alias content: hosted.data
    // Drawn over the content at the view's own scale, not zoomed: what draws the visible part itself
    // at the zoom's scale (a picture, sharp at any zoom) goes here.
    property alias viewportContent: viewportLayer.data
    readonly property alias controller: controller
    readonly property bool zoomed: controller.zoomed
    readonly property bool zooming: controller.zooming

    clip: true

    ZoomableScrollController {
        id: controller
        viewportSize: Qt.size(root.width, root.height)
    }

    Rectangle {
        id: hosted
        objectName: "hosted"
        width: root.width
        height: root.height
        x: -controller.contentOffset.x
        y: -controller.contentOffset.y
        color: Theme.base0
        transform: Scale {
            xScale: controller.zoomScale
            yScale: controller.zoomScale
        }
    }

    Item {
        id: viewportLayer
        anchors.fill: parent
    }

    PinchHandler {
        target: null
        // Two fingers zoom, even over a view that pages with one.
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: active ? controller.beginZoom(centroid.position) : controller.endZoom()
        // activeScale is this pinch's own: the fingers' distance over their distance at the start.
        onUpdated: if (active) controller.updateZoom(activeScale, centroid.position)
    }

    DragHandler {
        property vector2d last
        target: null
        enabled: controller.zoomed
        onActiveChanged: last = Qt.vector2d(0, 0)
        onTranslationChanged: {
            if (!active)
                return
            controller.pan(Qt.point(translation.x - last.x, translation.y - last.y))
            last = translation
        }
    }

    TapHandler {
        objectName: "doubleTap"
        target: null
        onDoubleTapped: function(eventPoint) { controller.doubleTap(eventPoint.position) }
    }

    WheelHandler {
        target: null
        acceptedModifiers: Qt.ControlModifier
        onWheel: function(event) { controller.zoomByWheel(event.angleDelta.y, Qt.point(event.x, event.y)) }
    }
}
