import QtQuick
import QtQuick.Layouts
import Velmora

// The general top bar of a pushed screen: back button, title, and on the right the language capsule
// and the edit button. The screen says which buttons show and handles their taps.
Rectangle {
    id: root

    // The app's language model, which the screen passes down.
    required property LocalizationViewModel localizationVm
    property string title
    property bool showLeftButton: true
    property bool showRightButton: false
    property bool showLanguagePicker: false

    signal leftButton()
    // No handler: the edit button stays on screen and a tap does nothing.
    signal rightButton()

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 32
    color: Theme.base0

    // The stored language becomes the capsule's code each time the bar comes on screen.
    function appeared() {
        if (root.visible)
            ScreenTopBarRules.applyStoredLanguage(root.localizationVm)
    }
    Component.onCompleted: appeared()
    onVisibleChanged: appeared()

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 5

        TopBarBackButton {
            visible: root.showLeftButton
            Layout.topMargin: 5
            Layout.bottomMargin: 5
            onTapped: root.leftButton()
        }
        TopBarTitle {
            text: root.title
            Layout.topMargin: 5
            Layout.bottomMargin: 5
        }
        Item {
            objectName: "spacer"
            Layout.fillWidth: true
        }
        LanguageCapsule {
            localizationVm: root.localizationVm
            // With neither flag the capsule has no face, and so takes no room.
            visible: ScreenTopBarRules.showsLanguageFace(root.showRightButton, root.showLanguagePicker)
        }
        TopBarButton {
            objectName: "editButton"
            accessibleName: qsTrId("edit")
            visible: root.showRightButton
            implicitWidth: 34
            implicitHeight: 34
            onTapped: root.rightButton()

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.neutrals001
            }
            AssetImage {
                anchors.centerIn: parent
                width: 18
                height: 18
                name: "editIcon"
                template: true
                tint: Theme.neutralsBase1
            }
        }
    }
}
