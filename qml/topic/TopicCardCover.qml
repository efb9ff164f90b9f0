import QtQuick
import QtQuick.Controls
import Velmora

// The screen a topic card opens, covering the window until it asks to be dismissed; the card asks for
// it with its kind and arguments and hears when it has closed.
Popup {
    id: root
    objectName: "topicCardCover"

    signal closed()

    // Opens the screen of `kind` with `args` (a ScreenKinds value and its arguments).
    function show(kind: int, args: var) {
        screen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "topicCardScreen",
            kind: kind,
            arguments: args
        })
        root.open()
    }
    function dismiss() {
        root.close()
        screen.source = ""
        root.closed()
    }

    // The covering screen takes the keys (Escape, Tab), not the page beneath it.
    focus: true
    CoverKeys { popup: root }
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose

    Loader {
        id: screen
        anchors.fill: parent
    }
    Connections {
        target: screen.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.dismiss() }
        function onDismiss() { root.dismiss() }
    }
}
