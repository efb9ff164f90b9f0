import QtQuick
import Velmora

// The app's version line; a press held 2 seconds (moving at most 10 points) asks for the log alert.
Item {
    id: root
    objectName: "versionView"

    signal longPressed()

    implicitHeight: line.implicitHeight + 32

    Text {
        id: line
        objectName: "versionText"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: ProfileScreens.versionText()
        font: TextStyle.captionRegular
        color: Theme.neutrals500
    }
    TapHandler {
        objectName: "versionPress"
        longPressThreshold: 2.0
        dragThreshold: 10
        onLongPressed: root.longPressed()
    }
}
