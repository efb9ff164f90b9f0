import QtQuick
import QtQuick.Layouts
import Velmora

// The congratulation above the items of a completed path.
ColumnLayout {
    id: root
    objectName: "lpCompletedView"

    property string message

    spacing: 5

    AssetImage {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 60
        Layout.preferredHeight: 60
        name: "completedTick"
        template: true
        tint: Theme.named("success")
    }
    Text {
        objectName: "congratulations"
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        text: qsTrId("congratulations")
        font: TextStyle.heading3
        color: Theme.neutralsBase1
    }
    Text {
        objectName: "completedMessage"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.message
        font: TextStyle.captionRegular12
        color: Theme.named("neutrals700")
        wrapMode: Text.Wrap
    }
}
