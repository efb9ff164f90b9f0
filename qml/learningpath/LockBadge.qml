import QtQuick
import Velmora

// The lock badge over a locked item's top-leading corner; a tap asks the page to toggle its lock
// message.
Item {
    id: root

    property color discColor: Theme.named("lpItemDescription")
    // The preview draws the lock in its own colours, the learn card as a template in iconTint.
    property bool template: false
    property color iconTint: Theme.named("neutralsBase0")

    signal tapped()

    width: 20
    height: 20

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.discColor
    }
    AssetImage {
        anchors.centerIn: parent
        width: 14
        height: 14
        name: "learningPathLockIcon"
        template: root.template
        tint: root.iconTint
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -8
        onClicked: root.tapped()
    }
}
