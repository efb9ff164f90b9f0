import QtQuick
import QtQuick.Layouts
import Velmora

// The page of a session that is not valid: the denial texts without any session, on the screen's own
// background, and the close button at the very bottom.
Item {
    id: root
    objectName: "invalidSessionView"

    signal closeRequested()

    // The close button takes the keys as soon as the page shows (the host's loaders pass no focus down).
    Component.onCompleted: closeButton.forceActiveFocus()

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 20

        Item { Layout.fillHeight: true }
        AssetImage {
            objectName: "picture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100
            name: "accessDenied"
        }
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("accessDenied")
            font: TextStyle.heading3
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "message"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("accessDeniedMsg")
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item { Layout.fillHeight: true }
        AuthButton {
            id: closeButton
            objectName: "closeButton"
            title: "close"
            focus: true
            onAction: root.closeRequested()
        }
    }
}
