import QtQuick
import Velmora

// A 150-point banner picture, filling the width it is given and cut to its frame, under a black veil
// at half opacity; the course-item picture until it has loaded or when it cannot be.
Item {
    id: root

    property url url
    readonly property alias picture: view.picture

    implicitWidth: 300
    implicitHeight: 150
    height: 150
    clip: true

    WebPicture {
        id: view
        anchors.fill: parent
        source: root.url
        placeholderName: "courseItem"
        placeholderFillMode: Image.PreserveAspectCrop
        fillMode: PictureItem.PreserveAspectCrop
    }
    Rectangle {
        objectName: "veil"
        anchors.fill: parent
        color: "black"
        opacity: 0.5
    }
}
