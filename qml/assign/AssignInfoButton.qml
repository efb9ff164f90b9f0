import QtQuick
import Velmora

// The info icon beside an assign-course switch: a tap, Enter or Space shows its toast.
Item {
    id: root

    property string accessibleName

    signal tapped()

    implicitWidth: 16
    implicitHeight: 16
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    AssetImage {
        anchors.fill: parent
        name: "infoAssignCourse"
        template: true
        tint: Theme.neutrals500
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -8
        onClicked: root.tapped()
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 8 }
}
