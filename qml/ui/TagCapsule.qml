import QtQuick
import Velmora

// A tag in a capsule: the text as given, on one line, cut with an ellipsis when it does not fit. The
// fill is the one the capsule was first placed with.
Item {
    id: root

    property string tags
    property color fillColor: Theme.neutrals100
    property real maximumWidth: Infinity
    property color initialFill

    Component.onCompleted: initialFill = fillColor

    implicitWidth: Math.min(label.implicitWidth + 20, maximumWidth)
    implicitHeight: label.implicitHeight + 12

    Rectangle {
        objectName: "capsule"
        anchors.fill: parent
        radius: height / 2
        color: root.initialFill
    }
    Text {
        id: label
        objectName: "label"
        textFormat: Text.PlainText
        x: 10
        y: 6
        width: root.width - 20
        text: root.tags
        font: TextStyle.captionRegular
        color: Theme.neutrals700
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
