import QtQuick
import Velmora

// A tag chip of the instructor-led course screens: the tag in the caption style with 10 points of
// padding.
Item {
    id: root

    property string tagName

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 20
    baselineOffset: label.y + label.baselineOffset

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.tagbackground
    }
    Text {
        id: label
        objectName: "label"
        x: 10
        y: 10
        text: root.tagName
        font: TextStyle.captionRegular
        color: Theme.neutrals700
    }
}
