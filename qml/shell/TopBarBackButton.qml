import QtQuick
import Velmora

// The back button of the top bars: the "activityBackButton" picture at 24 × 24, in its own colours
// unless the bar tints it.
TopBarButton {
    id: root

    property bool tinted: false

    objectName: "backButton"
    accessibleName: qsTrId("goBack")
    implicitWidth: 24
    implicitHeight: 24

    AssetImage {
        anchors.fill: parent
        name: "activityBackButton"
        template: root.tinted
        tint: Theme.neutralsBase1
    }
}
