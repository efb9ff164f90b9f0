import QtQuick
import QtQuick.Layouts
import Velmora

// The message of a finished learning path: the completed tick and the caller's text.
ColumnLayout {
    id: root
    objectName: "lpCompletedCertificate"

    property string message

    spacing: 5

    AssetImage {
        objectName: "completedTick"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 64
        Layout.preferredHeight: 64
        name: "successTick"
    }
    Text {
        objectName: "message"
        Layout.fillWidth: true
        text: root.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: TextStyle.heading4
        color: Theme.neutralsBase1
    }
}
