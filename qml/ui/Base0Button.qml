import QtQuick
import Velmora

// The light full-width button on the surface colour.
Base0BackgroundStyle {
    id: root

    property string title
    property bool disabled: false

    signal action()

    accessibleName: root.title

    interactive: !disabled
    opacity: disabled ? 0.5 : 1
    onClicked: action()

    WrappingTitle {
        objectName: "title"
        availableWidth: root.labelWidthAvailable
        text: root.title
        font: TextStyle.contentRegular16
        color: Theme.neutrals700
        horizontalAlignment: Text.AlignLeft
    }
}
