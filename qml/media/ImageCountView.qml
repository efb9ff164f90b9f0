import QtQuick
import Velmora

// The page counter of a picture strip ("2 / 5"): the page counted from 1 over the total, in white on
// the blurred dark capsule.
Rectangle {
    id: root

    property int totalCount: 0
    // The page index, counted from 0.
    property int currentCount: 0

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 8
    radius: Math.min(57, width / 2, height / 2)
    color: Theme.base1Blur
    clip: true

    Text {
        id: label
        objectName: "countLabel"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: MediaRules.imageCountText(root.currentCount, root.totalCount)
        color: "white"
        font: TextStyle.captionRegular12
    }
}
