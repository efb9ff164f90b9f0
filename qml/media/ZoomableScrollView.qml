import QtQuick
import Velmora

// Hosts its content at the view's size and lets the learner zoom it between 1× and 20× (pinch, or
// Ctrl+wheel on the desktop) and pan it while zoomed (drag). The rules live in the controller; each
// view has its own, so its zoom stays while the view lives.
Item {
    id: root

    default property alias content: hosted.data
    readonly property alias controller: controller
    readonly property bool zoomed: controller.zoomed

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

    PinchHandler {
        id: pinch
        // Qt 6.4 keeps the scale of earlier pinches in `scale`; the ratio to its value at the start
        // is this pinch's own.
        property real startScale: 1
        target: null
        onActiveChanged: {
            if (active) {
                startScale = scale
                controller.beginZoom(centroid.position)
            } else {
                controller.endZoom()
            }
        }
        onScaleChanged: if (active && startScale > 0) controller.updateZoom(scale / startScale, centroid.position)
        onCentroidChanged: if (active && startScale > 0) controller.updateZoom(scale / startScale, centroid.position)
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

    WheelHandler {
        target: null
        acceptedModifiers: Qt.ControlModifier
        onWheel: function(event) { controller.zoomByWheel(event.angleDelta.y, Qt.point(event.x, event.y)) }
    }
}
