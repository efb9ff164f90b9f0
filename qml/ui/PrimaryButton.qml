import QtQuick
import Velmora

// The main filled button, as wide as its title; a long title wraps with each line centred. `disabled`
// dims it and blocks taps; `disabledMark` blocks taps at full opacity.
BorderBackgroundStyle {
    id: root

    property string title
    property bool disabled: false
    property bool disabledMark: false

    signal action()

    accessibleName: root.title

    interactive: !disabled && !disabledMark
    opacity: disabled ? 0.5 : 1
    onClicked: action()

    WrappingTitle {
        objectName: "title"
        availableWidth: root.labelWidthAvailable
        text: root.title
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase0
        horizontalAlignment: Text.AlignHCenter
    }
}
