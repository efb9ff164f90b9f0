import QtQuick
import Velmora

// The way to the forgot-password page, at the trailing edge. Where the edition does not offer the
// page it has no label and cannot be reached.
Item {
    id: root

    property bool shown: true

    signal clicked()

    width: parent ? parent.width : implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "label"
        anchors.right: parent.right
        text: root.shown ? qsTrId("forgotPassword") : ""
        font: TextStyle.contentSemiBold16
        color: Theme.neutrals700

        MouseArea {
            anchors.fill: parent
            enabled: root.shown
            onClicked: root.clicked()
        }
    }
}
