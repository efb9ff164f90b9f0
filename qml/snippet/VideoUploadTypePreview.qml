import QtQuick
import Velmora

// The video-link panel over a page, for the tour: on its choice or entry step, with the link the
// share intake handed over, or after Add refused the box's text.
Rectangle {
    id: preview

    property bool uploadVideoUrl: true
    property QtObject shareExtension: null
    // Add is pressed once the panel shows (the refused-link picture).
    property bool pressAdd: false

    color: Theme.base0

    VideoUploadType {
        id: panel
        objectName: "panel"
        uploadVideoUrl: preview.uploadVideoUrl
        shareExtension: preview.shareExtension
        Component.onCompleted: if (preview.pressAdd) panel.sheet.add()
    }
}
