import QtQuick
import Velmora

// One centred message for a screen with nothing to show; no background of its own.
Item {
    id: root

    property string message: qsTrId("noCoursesFound")
    // On a dark background (a video area) the message is drawn light.
    property color textColor: Theme.neutrals700

    Text {
        objectName: "message"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: parent.width
        text: root.message
        font: TextStyle.contentRegular16
        color: root.textColor
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
