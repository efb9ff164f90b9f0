import QtQuick
import Velmora

// The tour's view of the bottom tab bar: the bar at the foot of an empty screen.
Rectangle {
    id: root

    required property MainViewModel viewModel
    required property MainTabBarModel tabs

    color: Theme.neutrals100

    MainTabBarView {
        objectName: "previewedTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: implicitHeight
        viewModel: root.viewModel
        tabs: root.tabs
    }
}
