import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The course player's page of a content item: the item's name and, under it, every material by the
// page of its kind, with the loading animation under them while the page's view model loads. An
// item that dripping still closes shows its name over the drip-lock page instead, unless the player
// was opened from an instructor-led course.
Rectangle {
    id: root

    // The player (required in the player; the previews may leave it out).
    property ContainerViewModel vm: null
    // The item the page is built for (a Secondary, or its JSON object).
    property var secondary
    property bool isFromILT: false
    property bool showScrubbingAlert: false
    readonly property alias model: contents

    // A video page raised the scrubbing flag.
    signal showScrubbingAlertWritten(bool value)

    objectName: "contentsView"
    implicitWidth: 390
    implicitHeight: 844
    color: Theme.base0

    ContentsViewModel {
        id: contents
        isFromILT: root.isFromILT
        vm: root.vm
        secondary: root.secondary
    }

    // The list comes on screen: on being made, on being shown again, and when a page pushed over it
    // goes.
    function listAppeared() {
        if (list.visible && root.visible)
            contents.viewAppeared()
    }
    property StackView stack: null
    property int stackDepth: 0
    Component.onCompleted: {
        for (let item = root.parent; item; item = item.parent) {
            const found = item as StackView
            if (found) {
                stack = found
                stackDepth = found.depth
                break
            }
        }
        listAppeared()
    }
    onVisibleChanged: listAppeared()
    Connections {
        target: root.stack
        function onDepthChanged() {
            if (root.stack.depth === root.stackDepth)
                root.listAppeared()
        }
    }

    Flickable {
        id: list
        objectName: "contentsList"
        anchors.fill: parent
        visible: contents.showsMaterials
        contentWidth: width
        contentHeight: openColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onVisibleChanged: root.listAppeared()
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        FocusInView { flickable: list }

        Column {
            id: openColumn
            width: list.width

            Text {
                objectName: "contentsHeading"
                x: 16
                width: parent.width - 32
                topPadding: 16
                text: contents.heading
                font: TextStyle.heading2
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            MaterialsView {
                width: parent.width
                viewModel: contents.viewModel
                materials: contents.materials
                vm: root.vm
                showScrubbingAlert: root.showScrubbingAlert
                onShowScrubbingAlertWritten: value => {
                    root.showScrubbingAlert = value
                    root.showScrubbingAlertWritten(value)
                }
            }
            Loader {
                objectName: "contentsLoading"
                width: parent.width
                active: contents.isLoading
                visible: active
                sourceComponent: LoadingAnimationView {}
            }
        }
    }

    ColumnLayout {
        objectName: "contentsLocked"
        anchors.fill: parent
        visible: !contents.showsMaterials
        spacing: 8

        Text {
            objectName: "lockedHeading"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            text: contents.heading
            font: TextStyle.heading2
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        DrippingLockView {
            objectName: "drippingLock"
            Layout.fillWidth: true
            Layout.fillHeight: true
            canGoToOpenItem: root.vm !== null && root.vm.hasOpenItem
            onOpenItemRequested: if (root.vm) root.vm.jumpToOpenItem()
        }
    }
}
