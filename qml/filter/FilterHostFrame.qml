pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// What the three Browse sheet hosts share: the "base0" fill and, by the host's tag state, the loading
// animation, the sheet (`sheet`, built once, when the tags first arrive, and kept), the error view with
// its retry, or the empty view. The host asks for its tags once, when it shows.
FocusScope {
    id: root

    required property FilterSheetHost host
    // The sheet, made with the loaded tags (`tags` in its scope).
    required property Component sheet
    readonly property Item builtSheet: sheetLoader.item as Item

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 700
    focus: true
    // Once the host around it has copied what it copies (the next turn of the event loop).
    Timer {
        interval: 0
        running: true
        onTriggered: root.host.shown()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    LoadingAnimationView {
        objectName: "hostLoading"
        anchors.centerIn: parent
        visible: root.host.page === "loading" && !sheetLoader.active
        animationWidth: 120
        animationHeight: 120
        loadingText: ""
    }
    ErrorView {
        objectName: "hostError"
        anchors.fill: parent
        visible: root.host.page === "error" && !sheetLoader.active
        focus: visible
        onAction: root.host.retry()
    }
    NoTodoDataView {
        objectName: "hostEmpty"
        anchors.fill: parent
        visible: root.host.page === "empty" && !sheetLoader.active
    }
    Loader {
        id: sheetLoader
        objectName: "hostSheet"
        anchors.fill: parent
        focus: true
        // Made when the tags first arrive; from then on the sheet keeps its own state.
        active: false
        sourceComponent: root.sheet
        Connections {
            target: root.host
            function onPageChanged() {
                if (root.host.page === "sheet")
                    sheetLoader.active = true
            }
        }
        Component.onCompleted: if (root.host.page === "sheet") sheetLoader.active = true
        onLoaded: root.builtSheet.forceActiveFocus()
    }
    Connections {
        target: sheetLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.dismissRequested() }
    }
}
