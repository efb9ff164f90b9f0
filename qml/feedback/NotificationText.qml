import QtQuick
import Velmora

// A discussion card's text: at most two lines, padded 12 left and right and 3 above and below.
Item {
    id: root

    property string title
    property real size: 17
    property color color: "black"
    readonly property alias lineCount: label.lineCount
    readonly property alias truncated: label.truncated

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 6

    Text {
        id: label
        objectName: "label"
        textFormat: Text.PlainText
        x: 12
        y: 3
        width: root.width > 0 ? root.width - 24 : implicitWidth
        text: root.title
        font.family: TextStyle.contentRegular16.family
        font.pixelSize: root.size
        color: root.color
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
