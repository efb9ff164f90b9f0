import QtQuick
import QtQuick.Layouts
import Velmora

// The older profile screen's settings tab: the sign-out button, which asks the screen for its
// sign-out confirmation.
Rectangle {
    id: root
    objectName: "profileSettings"

    signal logoutTapped()

    color: Theme.named("backgroundNew")

    Rectangle {
        width: root.width
        height: button.implicitHeight + 32
        color: Theme.base0
        Item {
            id: button
            objectName: "logoutButton"
            x: 16
            y: 16
            implicitWidth: label.implicitWidth
            implicitHeight: label.implicitHeight
            width: label.implicitWidth
            height: label.implicitHeight
            RowLayout {
                id: label
                spacing: 8
                AssetImage {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "logout_Green"
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    textFormat: Text.PlainText
                    text: qsTrId("logout")
                    font: TextStyle.contentRegular16
                    color: Theme.neutrals700
                }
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
