import QtQuick
import Velmora

// A 150-point banner picture, filling the width it is given and cut to its frame, under a black veil
// at half opacity; the course-item picture until it has loaded or when it cannot be.
Item {
    id: root

    property url url
    readonly property alias picture: picture

    implicitWidth: 300
    implicitHeight: 150
    height: 150
    clip: true

    RemotePicture {
        id: picture
        url: root.url
        onUrlChanged: load()
    }
    Component.onCompleted: picture.load()

    AssetImage {
        objectName: "placeholder"
        anchors.fill: parent
        name: "courseItem"
        fillMode: Image.PreserveAspectCrop
        visible: !picture.loaded
    }
    PictureItem {
        objectName: "picture"
        anchors.fill: parent
        image: picture.image
        fillMode: PictureItem.PreserveAspectCrop
        visible: picture.loaded
    }
    Rectangle {
        objectName: "veil"
        anchors.fill: parent
        color: "black"
        opacity: 0.5
    }
}
