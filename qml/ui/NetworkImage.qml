import QtQuick
import Velmora

// The signed-in user's round picture in the top bar: the picture the stored user names when the view
// appears (`url` is not used), the avatar until it has loaded or when it cannot be. Drawn 44 points
// across and scaled to 80 %.
Item {
    id: root

    property url url
    readonly property alias picture: view.picture

    implicitWidth: 44
    implicitHeight: 44

    WebPicture {
        id: view
        anchors.centerIn: parent
        width: 44
        height: 44
        scale: 0.8
        storedUserPicture: true
        placeholderName: "avatar.jpg"
        cornerRadius: 22
    }
}
