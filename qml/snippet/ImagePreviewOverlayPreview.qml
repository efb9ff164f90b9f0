import QtQuick
import Velmora

// The picture preview over a page, for the tour.
Rectangle {
    id: preview

    property ImagePreviewOverlay overlay: null

    color: Theme.base0

    ImagePreviewOverlayView {
        objectName: "overlayView"
        overlay: preview.overlay
    }
}
