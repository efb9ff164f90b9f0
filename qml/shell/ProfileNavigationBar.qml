import QtQuick
import QtQuick.Layouts
import Velmora

// The top bar of the profile screens: back button, the title looked up in the catalogue, and the
// language capsule unless the screen turns it off.
Rectangle {
    id: root

    // The profile screens pass their own language model.
    required property LocalizationViewModel localizationVm
    // A catalogue key, or a text with no entry, which is shown as it is.
    property string text: qsTrId("profile")
    property bool isShowLocalizationButton: true

    signal leftButton()

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 16
    color: Theme.base0

    function appeared() {
        if (root.visible)
            ScreenTopBarRules.applyStoredLanguage(root.localizationVm)
    }
    Component.onCompleted: appeared()
    onVisibleChanged: appeared()

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 16
        spacing: 8

        TopBarBackButton {
            Layout.topMargin: 5
            Layout.bottomMargin: 5
            onTapped: root.leftButton()
        }
        TopBarTitle {
            text: qsTrId(root.text)
            Layout.topMargin: 5
            Layout.bottomMargin: 5
        }
        Item {
            objectName: "spacer"
            Layout.fillWidth: true
        }
        LanguageCapsule {
            localizationVm: root.localizationVm
            visible: root.isShowLocalizationButton
            contentInset: 0
        }
    }
}
