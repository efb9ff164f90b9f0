import QtQuick
import Velmora

// A post's picture strip as a screen shows it: full width near the top of a page.
Rectangle {
    id: root

    property var materials: []
    property int currentPage: 0

    implicitWidth: 390
    implicitHeight: 844
    color: Theme.viewBackground

    ImageTabViews {
        objectName: "imageStrip"
        anchors.top: parent.top
        anchors.topMargin: 24
        width: parent.width
        materials: root.materials
        currentPage: root.currentPage
        backgroundColor: Theme.base0
    }
}
