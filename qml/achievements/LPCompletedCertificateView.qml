import QtQuick
import QtQuick.Layouts
import Velmora

// The message of a finished learning path: the completed tick, the congratulation and the caller's
// text.
ColumnLayout {
    id: root
    objectName: "lpCompletedCertificate"

    property string message

    spacing: 5

    AssetImage {
        objectName: "completedTick"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 80
        Layout.preferredHeight: 80
        name: "successTick"
    }
    Text {
        objectName: "congratulations"
        Layout.fillWidth: true
        //% "Congratulations!"
        text: qsTrId("congratulations")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: TextStyle.heading3
        color: Theme.neutralsBase1
    }
    Text {
        objectName: "message"
        Layout.fillWidth: true
        text: root.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: TextStyle.contentRegular16
        color: Theme.neutrals700
    }
}
