import QtQuick
import Velmora

// The event and snippet sheets' foot: a failed Apply's line over Cancel and Apply.
Column {
    id: root

    property string applyError: ""

    signal cancelPressed()
    signal applyPressed()

    spacing: 8

    Text {
        objectName: "applyError"
        textFormat: Text.PlainText
        visible: root.applyError !== ""
        width: parent.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: root.applyError
        font: TextStyle.captionRegular
        color: Theme.error
    }
    Row {
        id: buttons
        width: parent.width
        spacing: 16
        DiscardButton {
            objectName: "cancelButton"
            width: (buttons.width - buttons.spacing) / 2
            title: qsTrId("cancelBtn")
            Accessible.name: qsTrId("cancelBtn")
            color: Theme.neutrals100
            foregroundClr: Theme.neutrals700
            onAction: root.cancelPressed()
        }
        AuthButton {
            objectName: "applyButton"
            width: (buttons.width - buttons.spacing) / 2
            title: "apply"
            forgoroundColor: Theme.base0
            color: Theme.primary
            fontStyle: TextStyle.contentRegular16
            onAction: root.applyPressed()
        }
    }
}
