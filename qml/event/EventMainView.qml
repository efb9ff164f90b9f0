import QtQuick
import QtQuick.Controls
import Velmora

// The Browse tab's events category (registry kind `eventMain`). Each time it comes into view it takes
// the stored applied filter, loads, and removes the other lists' saved choices; tapping the Browse
// entry again reloads the unfiltered list. Its scroll view shows the loading, empty ("noEventFound")
// and failure pages as the list's state has it; a card opens the event's preview over the window.
Item {
    id: root
    objectName: "eventMain"

    required property EventViewmodel eventVM
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    readonly property alias scroll: scroll
    readonly property alias previewScreen: previewScreen

    function appear() { EventScreens.mainAppeared(root.eventVM) }

    function openPreview(kind, args) {
        previewScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "previewScreen",
            kind: kind,
            arguments: args
        })
        previewPopup.open()
    }
    function closePreview() {
        previewPopup.close()
        previewScreen.source = ""
        root.appear()
    }

    Component.onCompleted: if (visible) root.appear()
    onVisibleChanged: if (visible) root.appear()

    Connections {
        target: root.mainViewModel
        function onRefreshPageAsAgainClicked() { if (root.visible) EventScreens.mainReTapped(root.eventVM) }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    EventScrollView {
        id: scroll
        anchors.fill: parent
        eventVM: root.eventVM
        mainViewModel: root.mainViewModel
        hostState: root.hostState
        onOpenRequested: (kind, args) => root.openPreview(kind, args)
    }

    Popup {
        id: previewPopup
        objectName: "previewCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: previewPopup }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        Loader {
            id: previewScreen
            anchors.fill: parent
        }
        Connections {
            target: previewScreen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closePreview() }
        }
    }
}
