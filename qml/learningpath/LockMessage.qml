import QtQuick
import QtQuick.Layouts
import Velmora

// The dismissible banner that explains why something is locked. The host shows it while its flag is
// true and lends the flag as `lockTapped`; the close mark clears it (the host hears
// lockTappedChanged). Text, background and close picture are the host's.
Rectangle {
    id: root

    property bool lockTapped: true
    // Already translated by the host.
    property string text
    property color backgroundColor: Theme.base1
    property string closeIcon: "learningPathLockClose"

    implicitWidth: 320
    implicitHeight: Math.max(row.implicitHeight + 24, 48)
    radius: 8
    color: backgroundColor

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 8

        Text {
            objectName: "message"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.text
            font: TextStyle.captionRegular
            color: Theme.neutralsBase0
            wrapMode: Text.Wrap
        }
        // A Tab stop with a ring that Space, Enter and Return press, as the pointer's tap does.
        TopBarButton {
            objectName: "closeButton"
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            Layout.alignment: Qt.AlignTop
            accessibleName: qsTrId("close")
            onTapped: root.lockTapped = false

            AssetImage {
                anchors.centerIn: parent
                width: 16
                height: 16
                name: root.closeIcon
            }
        }
    }
}
