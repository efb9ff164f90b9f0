import QtQuick
import Velmora

// A full-width outlined button: an optional 24-point icon, then the title in `fgColor`.
PrimoryBorderButtonStyle {
    id: root

    property string title
    // The asset name of the icon; empty for none.
    property string image

    signal action()

    accessibleName: root.title

    fgColor: Theme.primary
    onClicked: action()

    Row {
        spacing: 10
        AssetImage {
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.image !== ""
            name: root.image
            width: 24
            height: 24
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font: TextStyle.contentRegular16
            color: root.contentColor
        }
    }
}
