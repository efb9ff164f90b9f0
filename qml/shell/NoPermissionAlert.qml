import QtQuick
import QtQuick.Controls
import Velmora

// The single alert of a refused action: no title, the no-permission message and one "okayy"
// button that only dismisses it. Open while `shown` is true; closing it reports dismissed().
Popup {
    id: root

    property bool shown: false
    property string message

    signal dismissed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 64, 300) : 300
    modal: true
    closePolicy: Popup.CloseOnEscape
    visible: root.shown
    onClosed: if (root.shown) root.dismissed()
    padding: 16

    background: Rectangle {
        radius: 14
        color: Theme.base0
    }

    contentItem: Column {
        spacing: 12

        Accessible.role: Accessible.AlertMessage
        Accessible.description: root.message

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
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: root.dismissed()

            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                onClicked: root.dismissed()
            }
        }
    }
}
