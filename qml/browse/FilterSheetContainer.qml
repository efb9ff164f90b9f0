import QtQuick
import QtQuick.Controls
import Velmora

// A filter sheet over the whole window while `presented` is true: the registry's screen of `kind` with
// the opener's `arguments`, on a bottom sheet. A tap on the dimmed layer, Escape, or the screen asking to
// close dismisses it; the owner then lowers its flag (`dismissed`).
Popup {
    id: root

    property bool presented: false
    property int kind: -1
    property var arguments: ({})
    readonly property Item screen: loader.screen

    signal dismissed()

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    // The sheet takes the keys (Tab, Space, Enter, Escape), not the page beneath it.
    focus: true
    padding: 0
    background: null
    closePolicy: Popup.CloseOnEscape
    // Opened once the bindings that changed with the flag have settled (the arguments among them).
    onPresentedChanged: presented ? opening.restart() : close()
    Component.onCompleted: if (presented) open()
    onClosed: if (root.presented) root.dismissed()

    // Once the sheet closes, the keys go back to the filter button that opened it.
    CoverKeys { popup: root }

    Timer {
        id: opening
        interval: 0
        onTriggered: if (root.presented) root.open()
    }

    BottomSheetFrame {
        id: frame
        anchors.fill: parent
        topPadding: 16
        bottomPadding: 0
        cornerRadius: 16
        panelColor: Theme.base0
        draggable: false
        panelHeight: root.height * 0.85
        onDimmedLayerTapped: root.close()
        onEscapePressed: root.close()

        ScreenLoader {
            id: loader
            width: parent.width
            height: frame.panelHeight - frame.topPadding
            // Loaded once the opener's arguments are there (they follow the flag that opened it).
            kind: root.visible && Object.keys(root.arguments ?? {}).length > 0 ? root.kind : -1
            arguments: root.arguments
            onDismissRequested: root.close()
        }
    }
}
