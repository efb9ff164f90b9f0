import QtQuick
import QtQuick.Layouts
import Velmora

// The language button of the language bars: a tap raises the language list of `localizationVm`.
// Its face is a 60 × 34 capsule outline with the globe and the current language code over it.
TopBarButton {
    id: root

    required property LocalizationViewModel localizationVm
    // Left and right inset of the globe and code inside the outline.
    property real contentInset: 8

    objectName: "languageCapsule"
    accessibleName: qsTrId("changeLanguage")
    implicitWidth: Math.max(60, faceRow.implicitWidth + 2 * root.contentInset)
    implicitHeight: 34

    onTapped: root.localizationVm.showList = true

    Rectangle {
        objectName: "capsuleOutline"
        anchors.centerIn: parent
        width: 60
        height: 34
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Theme.neutrals001
    }
    RowLayout {
        id: faceRow
        anchors.centerIn: parent
        spacing: 2

        Item {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            AssetImage {
                objectName: "globe"
                anchors.centerIn: parent
                name: "globe"
                template: true
                tint: Theme.neutralsBase1
            }
        }
        Text {
            objectName: "capsuleText"
            textFormat: Text.PlainText
            text: root.localizationVm ? root.localizationVm.selectedText : ""
            font: TextStyle.captionRegular12
            color: Theme.neutralsBase1
        }
    }
}
