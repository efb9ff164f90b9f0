import QtQuick

// A button title that keeps its natural width until the button is given less, then wraps. Its natural
// width is measured on an unwrapped copy, so that the wrapping never feeds back into the button's size.
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property real availableWidth: Infinity
    readonly property alias lineCount: label.lineCount

    implicitWidth: measure.implicitWidth
    implicitHeight: label.contentHeight
    width: Math.min(implicitWidth, availableWidth)
    height: implicitHeight

    Text {
        id: measure
        textFormat: Text.PlainText
        visible: false
        text: label.text
        font: label.font
    }
    Text {
        id: label
        textFormat: Text.PlainText
        width: root.width
        wrapMode: Text.Wrap
    }
}
