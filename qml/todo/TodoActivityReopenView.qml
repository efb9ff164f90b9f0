import QtQuick
import QtQuick.Layouts
import Velmora

// The record of an activity's last reopening: who and on which day, then the reason.
Rectangle {
    id: root
    objectName: "todoActivityReopenView"

    property TodoActivityDetailRules rules: null

    implicitHeight: column.implicitHeight + 20
    radius: 6
    color: Theme.neutralsBase0

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: root.width - 20
        spacing: 8

        Text {
            objectName: "reopenedLine"
            Layout.fillWidth: true
            text: root.rules ? root.rules.reopenedLine : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextStyle.captionRegular
            color: Theme.warning
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.neutrals100
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            AssetImage {
                name: "document"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTrId("reopeningReason")
                font: TextStyle.captionSemiBold
                color: Theme.neutrals700
            }
        }
        Text {
            objectName: "reopenReasonText"
            Layout.fillWidth: true
            text: root.rules ? root.rules.reopenReason : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
        }
    }
}
