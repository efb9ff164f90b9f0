import QtQuick
import Velmora

// A single tag pill: the tag in the caption style, wrapping onto as many lines as it needs, padded by
// 10 on "neutrals100" in a capsule of corner radius 20. The pill grows with its text rather than
// cutting it to a fixed height.
Item {
    id: root

    property string tagName
    // The widest the pill grows before its text wraps.
    property real maximumWidth: Infinity

    implicitWidth: Math.min(label.implicitWidth, root.maximumWidth - 20) + 20
    implicitHeight: Math.max(5, label.implicitHeight) + 20
    baselineOffset: label.y + label.baselineOffset

    Accessible.role: Accessible.StaticText
    Accessible.name: root.tagName

    Rectangle {
        objectName: "pill"
        anchors.fill: parent
        radius: 20
        color: Theme.named("neutrals100")
    }
    Text {
        id: label
        objectName: "label"
        textFormat: Text.PlainText
        x: 10
        y: 10
        width: root.width - 20
        text: root.tagName
        font: TextStyle.captionRegular
        color: Theme.neutrals700
        wrapMode: Text.Wrap
        maximumLineCount: 2147483647
    }
}
