import QtQuick
import Velmora

// The tour's view of the main top bar: the bar at the head of an empty screen.
Rectangle {
    id: root

    required property MainViewModel viewModel
    required property CourseListNavigationBarModel bar
    property string title

    color: Theme.neutrals100

    CourseListNavigationBarView {
        objectName: "previewedTopBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
        viewModel: root.viewModel
        bar: root.bar
        title: root.title
    }
}
