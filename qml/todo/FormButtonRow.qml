import QtQuick
import QtQuick.Layouts
import Velmora

// The to-do forms' Cancel and Save.
RowLayout {
    id: root

    signal cancel()
    signal save()

    spacing: 12

    DiscardButton {
        objectName: "cancelButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.margins: 16
        Layout.rightMargin: 0
        title: qsTrId("cancelBtn")
        color: Theme.neutrals200
        foregroundClr: Theme.neutrals700
        Accessible.name: qsTrId("cancelBtn")
        onAction: root.cancel()
    }
    AuthButton {
        objectName: "saveButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.margins: 16
        Layout.leftMargin: 0
        title: "save"
        onAction: root.save()
    }
}
