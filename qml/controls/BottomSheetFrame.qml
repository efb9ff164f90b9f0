import QtQuick
import Velmora

// What the bottom sheets share: a dimming layer over the host and a panel on the bottom edge whose
// top corners are rounded. A downward drag anywhere on the sheet is reported, for the sheets that
// close that way. The sheet takes the keys when it shows: Tab walks its controls and Escape is
// reported, for the owner to close it as a tap on the dimmed layer would.
Item {
    id: root

    default property alias content: column.data
    property color dimColor: "black"
    property real dimOpacity: 0.3
    property real spacing: 0
    property real leftPadding: 0
    property real rightPadding: 0
    property real topPadding: 0
    property real bottomPadding: 16
    property bool draggable: true
    property real cornerRadius: 15
    property color panelColor: Theme.base0
    // A panel of its own height (the to-do sheets of the host); 0 follows the content.
    property real panelHeight: 0
    // The sheet's way in from the bottom edge and out to it, which its owner sets going; without one
    // the panel is in place at once.
    property SheetMotion motion: null
    // While the panel is still on its way in or out (the tour waits for it to settle).
    readonly property bool settling: root.motion !== null && root.motion.running
    // On its way out: it takes no taps or keys.
    readonly property bool leaving: root.motion !== null && !root.motion.shown
    readonly property alias panel: panel

    signal dimmedLayerTapped()
    signal dragMoved(real translationY)
    signal dragFinished(real translationY)
    signal escapePressed()

    anchors.fill: parent

    focus: true
    enabled: !root.leaving
    Component.onCompleted: if (root.visible) root.forceActiveFocus()
    onVisibleChanged: if (root.visible) root.forceActiveFocus()
    Keys.onEscapePressed: root.escapePressed()
    // A device's back key closes the sheet as Escape does.
    Keys.onBackPressed: root.escapePressed()
    // While the sheet itself has the keys, Tab goes to its first control.
    Keys.onTabPressed: root.nextItemInFocusChain(true)?.forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: root.nextItemInFocusChain(false)?.forceActiveFocus(Qt.BacktabFocusReason)

    Rectangle {
        objectName: "dimmedLayer"
        anchors.fill: parent
        color: root.dimColor
        // The dimming comes and goes with the panel.
        opacity: root.dimOpacity * (root.motion !== null ? 1 - Math.min(1, root.motion.offset) : 1)
        MouseArea {
            anchors.fill: parent
            onClicked: root.dimmedLayerTapped()
        }
    }

    Item {
        id: panel
        objectName: "panel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.panelHeight > 0 ? root.panelHeight
                                     : column.implicitHeight + root.topPadding + root.bottomPadding
        transform: Translate {
            y: root.motion !== null ? root.motion.offset * panel.height : 0
        }

        RoundedCorner {
            anchors.fill: parent
            radius: root.cornerRadius
            corners: ShapePaths.TopLeft | ShapePaths.TopRight
            color: root.panelColor
        }
        // The panel takes taps that miss its rows, so they never reach the dimmed layer.
        MouseArea {
            anchors.fill: parent
        }
        Column {
            id: column
            x: root.leftPadding
            y: root.topPadding
            width: parent.width - root.leftPadding - root.rightPadding
            spacing: root.spacing
        }
    }

    DragHandler {
        target: null
        enabled: root.draggable
        dragThreshold: 10
        xAxis.enabled: false
        onTranslationChanged: {
            if (active)
                root.dragMoved(translation.y)
        }
        onActiveChanged: {
            if (!active)
                root.dragFinished(translation.y)
        }
    }
}
