import QtQuick
import Velmora

// A picture that the learner zooms and moves as every zoomable picture of the app (the picture
// material's viewer, a picture opened as a document): between 1× and 20× by pinch, Ctrl+wheel or a
// double tap, moved by a drag while zoomed, the rules in its ZoomableScrollController. At 1× the whole
// picture is drawn as it fits; zoomed and settled, the part on screen is drawn from the source at the
// zoom's scale, so it stays sharp. What else it holds (a placeholder, a sign) lies over the picture.
ZoomableScrollView {
    id: root

    // The picture (a QImage) and its size in pixels; nothing is drawn without one.
    property var image
    property var imageSize
    property bool hasImage: false

    PictureItem {
        id: fitted
        objectName: "picture"
        anchors.fill: parent
        image: root.image
        visible: root.hasImage && !sharp.visible
        fillMode: PictureItem.PreserveAspectFit
        textureSize: root.controller.textureSize(root.controller.viewportSize, root.controller.renderScale,
                                                 root.imageSize)
    }
    // One drawing of the whole zoomed picture would have to be bounded, and blurred: the part on
    // screen is drawn instead, in a drawing no bigger than the view.
    viewportContent: PictureItem {
        id: sharp
        objectName: "sharpPicture"
        anchors.fill: parent
        image: root.image
        visible: root.hasImage && root.zoomed && !root.zooming
        fillMode: PictureItem.PreserveAspectFit
        visibleRect: {
            const zoom = root.controller.renderScale
            const offset = root.controller.contentOffset
            return Qt.rect(offset.x / zoom, offset.y / zoom, width / zoom, height / zoom)
        }
    }
}
