import QtQuick
import Velmora

// The full-width filled button of the test result page; lines of a long title start at the leading edge.
PrimaryBackgroundStyleTest {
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
        color: Theme.neutralsBase0
        horizontalAlignment: Text.AlignLeft
    }
}
