import QtQuick
import Velmora

// The partner hand-off's waiting animation with its caption over the lower part of the animation.
LoadingAnimationView {
    id: root

    Text {
        objectName: "caption"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.player.y + root.player.height - 65
        text: root.loadingText
        color: "#FF3B30"
        font: FontBook.system(15, true)
        horizontalAlignment: Text.AlignHCenter
    }
}
