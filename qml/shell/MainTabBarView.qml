pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The bottom tab bar of the signed-in main screen. It keeps nothing of its own: the selection and the
// re-tap flag are the main view model's, the alert flag is the host's (bind showAlert both ways).
// Which tabs show and what a tap does are MainTabBarModel's rules.
Item {
    id: root
    objectName: "mainTabBar"

    required property MainViewModel viewModel
    // The host's alert flag; bind it both ways.
    property bool showAlert: false
    // The rules; a scene may hand in its own (a tour's learner without a stored user).
    property MainTabBarModel tabs: MainTabBarModel {}

    implicitHeight: row.implicitHeight + 26
    implicitWidth: row.implicitWidth

    // The list is read again each time the bar is drawn anew.
    Component.onCompleted: {
        root.tabs.viewModel = root.viewModel
        root.tabs.showAlert = root.showAlert
        root.tabs.refresh()
    }
    onVisibleChanged: if (visible) root.tabs.refresh()
    onViewModelChanged: root.tabs.viewModel = root.viewModel
    onShowAlertChanged: root.tabs.showAlert = root.showAlert

    Connections {
        target: root.tabs
        function onShowAlertChanged() { root.showAlert = root.tabs.showAlert }
    }

    // Rounded at the top only: the lower half is a square-cornered rectangle over the rounded one.
    Rectangle {
        id: background
        anchors.fill: parent
        radius: 20
        color: Theme.base0
        layer.enabled: true
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height / 2
        color: Theme.base0
    }
    Rectangle {
        // A soft edge where the bar meets the screen above it.
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: background.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.shadow }
        }
        opacity: 0.5
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 10
        spacing: 0

        Repeater {
            model: root.tabs
            // Equal cells with each face in the middle of its own: the tabs spread evenly over the width.
            delegate: Item {
                id: cell
                required property string rawValue
                required property string image
                required property bool isSelected
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: face.implicitHeight

                MainTabBarItemView {
                    id: face
                    objectName: "tab_" + cell.rawValue
                    anchors.horizontalCenter: parent.horizontalCenter
                    item: cell.rawValue
                    image: cell.image
                    isSelected: cell.isSelected
                    language: root.tabs.language

                    // A Tab stop of its own: Space, Enter and Return tap it, as a finger does.
                    activeFocusOnTab: true
                    Keys.onSpacePressed: root.tabs.tap(cell.rawValue)
                    Keys.onReturnPressed: root.tabs.tap(cell.rawValue)
                    Keys.onEnterPressed: root.tabs.tap(cell.rawValue)

                    Accessible.role: Accessible.PageTab
                    Accessible.name: qsTrId(cell.rawValue)
                    Accessible.focusable: true
                    Accessible.selected: cell.isSelected
                    Accessible.onPressAction: root.tabs.tap(cell.rawValue)

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.tabs.tap(cell.rawValue)
                    }
                    FocusRing {
                        shown: face.activeFocus
                        cornerRadius: 8
                        gap: 4
                    }
                }
            }
        }
    }

    NoPermissionAlert {
        objectName: "noPermissionAlert"
        shown: root.tabs.showAlert
        message: root.tabs.noPermissionMessage
        onDismissed: root.tabs.showAlert = false
    }
}
