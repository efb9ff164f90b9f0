import QtQuick
import QtQuick.Controls
import Velmora

// The course player over the window, opened from a unit list on the chosen item: built from the
// list's state each time its link turns on (once per set edge), dropped when it turns off. It takes
// the keys while it shows and gives them back once it closes; the player's unit moves write the
// list's (the view model's) unit index.
Popup {
    id: cover
    objectName: "playerCover"

    required property PrimaryLearnList list
    // The feedback state, handed to the player.
    property QtObject feedBackViewModel: null

    focus: true
    CoverKeys { popup: cover }
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    visible: cover.list.navigate

    // The player is the loader's focus item, so the keys the cover takes as it opens go on into it.
    Loader {
        id: playerLoader
        anchors.fill: parent
        focus: true
    }

    Connections {
        target: cover.list
        function onNavigateChanged() {
            if (cover.list.navigate) {
                playerLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                    objectName: "playerScreen",
                    kind: ScreenKinds.ScreenKind.container,
                    identifier: String(cover.list.selectedSecondaryIndex),
                    arguments: PlayerScreens.container(cover.list.playerStart(), cover.feedBackViewModel),
                    focus: true
                })
            } else {
                playerLoader.source = ""
            }
        }
    }
    Connections {
        target: playerLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { cover.list.navigate = false }
    }
    Connections {
        target: playerLoader.item ? (playerLoader.item as ScreenLoader).screen : null
        ignoreUnknownSignals: true
        function onLatestUnitIndexWritten(latestUnitIndex: int) { cover.list.selectedPrimaryIndex = latestUnitIndex }
    }
}
