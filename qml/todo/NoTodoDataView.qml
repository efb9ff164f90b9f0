import QtQuick
import Velmora

// The empty state of the to-do forms' lists: the text of "noCoursesFound" on the surface colour.
Rectangle {
    color: Theme.base0

    Text {
        objectName: "message"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: parent.width - 32
        text: qsTrId("noCoursesFound")
        font: TextStyle.contentRegular16
        color: Theme.neutrals700
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
