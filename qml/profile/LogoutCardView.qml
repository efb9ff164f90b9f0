import QtQuick
import QtQuick.Layouts
import Velmora

// The sign-out entry: only its chevron asks for the sign-out question.
ProfileCardFrame {
    id: root
    objectName: "logoutCard"

    signal logoutTapped()

    implicitHeight: row.implicitHeight + 32

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 5
        AssetImage {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            name: "logout_Green"
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("logout")
            font: TextStyle.heading5
            color: Theme.neutralsBase1
        }
        Item {
            objectName: "logoutChevron"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            AssetImage {
                anchors.fill: parent
                name: "nav-right"
            }
            TapHandler { onTapped: root.logoutTapped() }
            KeyboardTap {
                objectName: "logoutKeys"
                accessibleName: qsTrId("logout")
                cornerRadius: 4
                onActivated: root.logoutTapped()
            }
        }
    }
}
