import QtQuick
import Velmora

// A picture by its address through the response cache, stretched to the frame it is given; an empty
// picture until the bytes are there.
Item {
    id: root

    property string address
    readonly property alias loader: loader

    clip: true

    PictureBytes {
        id: loader
        address: root.address
    }
    PictureItem {
        objectName: "picture"
        anchors.fill: parent
        bytes: loader.imageData
        antialiasing: false
    }
}
