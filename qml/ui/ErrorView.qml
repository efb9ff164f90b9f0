import QtQuick
import QtQuick.Layouts
import Velmora

// The failure screen of a list or detail: the retry picture, a heading and a message, and one retry
// button. The error is kept but never shown, so every failure reads the same.
Rectangle {
    id: root

    property string title: qsTrId("refresh")
    property var error
    property string heading: qsTrId("somethingWentWrong")
    property string message: qsTrId("retyLater")
    // False where trying again cannot help: the page then offers no retry.
    property bool canRetry: true

    signal action()

    color: Theme.base0

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 35

        Item { Layout.fillHeight: true }
        AssetImage {
            objectName: "picture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            Layout.bottomMargin: 35
            name: "retry"
            template: true
            tint: Theme.neutralsBase1
        }
        Column {
            Layout.fillWidth: true
            spacing: 5
            Text {
                objectName: "heading"
                textFormat: Text.PlainText
                width: parent.width
                text: root.heading
                font: TextStyle.heading3
                color: Theme.neutrals700
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "message"
                textFormat: Text.PlainText
                width: parent.width
                // A heading that says it all comes without a message.
                visible: text !== ""
                text: root.message
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Item { Layout.fillHeight: true }
        RetryButton {
            objectName: "retryButton"
            Layout.fillWidth: true
            visible: root.canRetry
            title: root.title
            onAction: root.action()
        }
    }
}
