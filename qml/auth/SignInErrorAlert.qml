import QtQuick
import Velmora

// The sign-in screens' one-button alert: the localised "error" over the view model's message.
Item {
    id: root

    property bool shown: false
    property string message

    signal dismissed()

    visible: shown
    z: 10

    Rectangle {
        anchors.fill: parent
        color: Theme.base1
        opacity: 0.4
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        objectName: "card"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 300)
        height: content.implicitHeight + 32
        radius: 14
        color: Theme.base0

        Column {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Text {
                objectName: "alertTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("error")
                font: TextStyle.contentBold16
                color: Theme.neutralsBase1
            }
            Text {
                objectName: "alertMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.message
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
            }
            Text {
                objectName: "alertButton"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("okayy")
                font: TextStyle.contentSemiBold16
                color: Theme.primary

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: root.dismissed()
                }
            }
        }
    }
}
