import QtQuick
import Velmora

// The scrubbing explanation as the player places it: above the page's bottom, 80 points up and 16 in
// from either side.
Rectangle {
    id: root

    property bool showScrubbingAlert: true

    color: Theme.base0
    implicitWidth: 390
    implicitHeight: 640

    ScrubbingAlertBanner {
        objectName: "banner"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 80
        visible: root.showScrubbingAlert
        lockTapped: root.showScrubbingAlert
        onLockTappedChanged: root.showScrubbingAlert = lockTapped
    }
}
