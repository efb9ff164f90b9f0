import QtQuick
import Velmora

// The floating back button of a course screen: the white arrow, 16 × 16 with 16 around it, on a dark
// circle of 30 × 30 at half opacity. The screen handles the tap; Space, Enter and Return press it too.
Item {
    id: root
    objectName: "courseBackButton"

    signal tapped()

    implicitWidth: 30 + 32
    implicitHeight: 30 + 32

    activeFocusOnTab: visible
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("goBack")
    Accessible.focusable: true
    Accessible.onPressAction: root.tapped()
    Keys.onSpacePressed: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()

    Rectangle {
        id: circle
        x: 16
        y: 16
        width: 30
        height: 30
        radius: 15
        color: Qt.rgba(0, 0, 0, 0.5)

        AssetImage {
            anchors.centerIn: parent
            width: 16
            height: 16
            name: "whiteBack"
        }
    }
    TapHandler {
        onTapped: root.tapped()
    }
    FocusRing {
        anchors.fill: circle
        cornerRadius: 15
        shown: root.activeFocus
    }
}
