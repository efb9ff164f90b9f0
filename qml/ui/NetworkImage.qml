import QtQuick
import Velmora

// The signed-in user's round picture in the top bar: the picture the stored user names when the view
// appears (`url` is not used), the avatar until it has loaded or when it cannot be. Drawn 44 points
// across and scaled to 80 %.
Item {
    id: root

    property url url
    readonly property alias picture: picture

    implicitWidth: 44
    implicitHeight: 44

    RemotePicture {
        id: picture
        storedUserPicture: true
    }
    Component.onCompleted: picture.load()

    Item {
        anchors.centerIn: parent
        width: 44
        height: 44
        scale: 0.8

        AssetImage {
            objectName: "placeholder"
            anchors.fill: parent
            name: "avatar.jpg"
            visible: !picture.loaded
        }
        PictureItem {
            objectName: "picture"
            anchors.fill: parent
            image: picture.image
            cornerRadius: 22
            visible: picture.loaded
        }
    }
}
