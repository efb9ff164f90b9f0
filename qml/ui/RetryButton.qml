import QtQuick
import Velmora

// The filled retry button of the error screen: the title, then the refresh icon to its right.
ActionButtonBase {
    id: root

    property string title

    background: Rectangle {
        objectName: "buttonFill"
        anchors.fill: parent
        radius: root.cornerRadius
        color: Theme.primary
    }

    Row {
        spacing: 10
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase0
        }
        AssetImage {
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            name: "refreshBtn"
            template: true
            tint: Theme.neutralsBase0
            width: 13
            height: 13
        }
    }
}
