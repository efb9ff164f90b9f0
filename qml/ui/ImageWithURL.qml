import QtQuick
import Velmora

// A picture by its address through the response cache, stretched to the frame it is given; an empty
// picture until the bytes are there, and a placeholder with a retry when they cannot be had.
Item {
    id: root

    property string address
    // Stretched unless a screen wants the picture fitted or cropped to its frame.
    property alias fillMode: picture.fillMode
    readonly property alias loader: loader

    clip: true

    PictureBytes {
        id: loader
        address: root.address
    }
    PictureItem {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        bytes: loader.imageData
        antialiasing: false
    }
    PicturePlaceholder {
        objectName: "picturePlaceholder"
        anchors.fill: parent
        visible: loader.failed
        onRetry: loader.retry()
    }
}
