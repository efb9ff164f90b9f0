import QtQuick
import Velmora

// The audio player as a learning page shows it, inline near the top of a page. `startAt` (seconds)
// and `autoPlay` put it in a state worth a picture.
Rectangle {
    id: root

    property string url
    property var material
    property bool autoPlay: false
    property real startAt: 0
    readonly property alias player: player

    implicitWidth: 390
    implicitHeight: 844
    color: Theme.viewBackground

    AudioPlayerMainView {
        id: player
        objectName: "audioPlayer"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        url: root.url
        material: root.material
    }

    Component.onCompleted: {
        if (startAt > 0)
            player.vm.seek(startAt)
        if (autoPlay)
            player.vm.play()
    }
}
