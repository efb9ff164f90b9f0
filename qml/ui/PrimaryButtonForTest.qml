import QtQuick
import Velmora

// The course player's filled test button: wide padding, and a transparent 20-point margin around the
// drawn button that belongs to its layout. Dims to 70 % when disabled.
Item {
    id: root

    property string title
    property bool disabled: false
    property bool disabledMark: false
    readonly property bool pressed: style.pressed
    readonly property real margin: 20

    signal action()

    implicitWidth: style.implicitWidth + 2 * margin
    implicitHeight: style.implicitHeight + 2 * margin
    opacity: disabled ? 0.7 : 1

    PrimaryBackgroundStyle {
        id: style
        objectName: "style"
        x: root.margin
        y: root.margin
        width: Math.min(naturalWidth, root.width - 2 * root.margin)
        interactive: !root.disabled && !root.disabledMark
        accessibleName: root.title
        onClicked: root.action()

        WrappingTitle {
            objectName: "title"
            availableWidth: style.labelWidthAvailable
            text: root.title
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase0
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
