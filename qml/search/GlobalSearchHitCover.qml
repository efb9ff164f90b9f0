import QtQuick
import QtQuick.Controls
import Velmora

// The screen a result opens, over the whole window until it asks to go: a screen of the registry (the
// course entry, the book, the event preview) or the search's own learning-path screen. `closed` tells
// the page it is on top again.
Popup {
    id: root
    objectName: "globalSearchHitCover"

    signal closed()

    // The screen shown is the loader's focus item (`focus: true` as it is made): as the cover opens and
    // takes the keys, they go on into the screen, so its Escape (its way back) and Tab work at once.
    // Without it the keys stayed on the loader, beneath the screen's own key handling.
    // A registry kind with its arguments, lent what the search screen was lent.
    function showKind(kind: int, args: var, lent: var) {
        screen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "globalSearchOpenedScreen",
            kind: kind,
            arguments: args,
            lent: lent,
            focus: true
        })
        root.open()
    }
    // The learning path of a hit, on the app-wide path view model.
    function showLearningPath(pathId: double, sharedViewModel: var, lent: var) {
        screen.setSource(Qt.resolvedUrl("GlobalSearchLPDetailsGettingView.qml"), {
            objectName: "globalSearchPathScreen",
            learningPathId: pathId,
            sharedViewModel: sharedViewModel,
            lent: lent,
            focus: true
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
        objectName: "globalSearchHitScreen"
        anchors.fill: parent
        focus: true
    }
    Connections {
        target: screen.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.dismiss() }
        function onDismiss() { root.dismiss() }
    }
}
