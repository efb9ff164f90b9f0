import QtQuick
import Velmora

// The partner hand-off's waiting animation with its caption over the lower part of the animation, in
// the learner's language and the theme's normal text style.
LoadingAnimationView {
    id: root

    Text {
        objectName: "caption"
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.player.y + root.player.height - 65
        text: root.loadingText
        color: Theme.neutralsBase1
        font: TextStyle.contentRegular16
        horizontalAlignment: Text.AlignHCenter
    }
}
