import QtQuick
import Velmora

// What stands where a picture did not load: the retry picture, a short message and a button that
// loads the picture again. A frame too small for all three shows only the refresh icon, which is
// the button.
Rectangle {
    id: root

    readonly property bool compact: width < 160 || height < 160

    signal retry()

    implicitWidth: 240
    implicitHeight: 240
    color: Theme.base0

    Column {
        objectName: "fullPlaceholder"
        visible: !root.compact
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 280)
        spacing: 12

        AssetImage {
            objectName: "placeholderPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            name: "retry"
            template: true
            tint: Theme.neutrals700
        }
        Text {
            objectName: "placeholderMessage"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTrId("somethingWentWrong")
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        RetryButton {
            objectName: "retryButton"
            width: parent.width
            title: qsTrId("refresh")
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("refresh")
            onAction: root.retry()
        }
    }

    Item {
        objectName: "compactRetry"
        visible: root.compact
        anchors.centerIn: parent
        width: Math.min(root.width, root.height, 44)
        height: width
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("refresh")

        AssetImage {
            anchors.centerIn: parent
            width: Math.min(parent.width, 16)
            height: width
            name: "refreshBtn"
            template: true
            tint: Theme.neutrals700
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.retry()
        }
    }
}
