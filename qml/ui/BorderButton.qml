import QtQuick
import Velmora

// An outlined button: the title at its full natural width, then an optional 20-point icon drawn in its
// own colours. `disabledMark` blocks taps and changes nothing on screen.
GradientBackgroundStyle {
    id: root

    property string title
    // The asset name of the icon; empty for none.
    property string image
    property bool disabledMark: false

    signal action()

    accessibleName: root.title

    interactive: !disabledMark
    onClicked: action()

    Row {
        spacing: 10
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font: TextStyle.contentRegular16
            color: root.contentColor
            horizontalAlignment: Text.AlignHCenter
        }
        AssetImage {
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.image !== ""
            name: root.image
            width: 20
            height: 20
            fillMode: Image.PreserveAspectFit
        }
    }
}
