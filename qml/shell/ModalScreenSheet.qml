import QtQuick
import QtQuick.Controls
import Velmora

// A modal sheet over the whole window that shows one registered screen: open while its owner wants it,
// the kind's screen from the registry with the owner's arguments and lent objects. The signed-in host
// presents its to-do edit and assign sheets on it, the topic page and the search screen their assign
// sheets. Dismissing it (Escape, or the screen asking to close) tells the owner through `dismissed()`,
// which clears the flag that presented it; a sheet still wanted after that (another one asked for at
// the same time) comes next, once the closed one is gone.
Popup {
    id: root

    // The kind shown (a ScreenKinds value), read while the sheet is open; -1 for none.
    property int kind: -1
    // The owner wants a sheet shown.
    property bool wanted: false
    // The id the screen is opened for (the unregistered page names it).
    property string identifier: ""
    property var arguments: ({})
    property var lent: ({})
    // The sheet went while it was still wanted: the owner clears what presented it.
    signal dismissed()
    // The sheet is gone and no other comes after it: the owner may take the keys back.
    signal gone()

    // The covering screen takes the keys (Escape, Tab), not the page beneath it.
    focus: true
    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()
    onClosed: {
        if (wanted)
            root.dismissed()
        if (wanted)
            reopen.start()
        else
            leave.start()
    }

    // The screen is made once the change that asked for it is complete: a kind and its arguments
    // that change together reach the screen together.
    onVisibleChanged: showing.restart()
    onKindChanged: showing.restart()
    Timer {
        id: showing
        interval: 0
        onTriggered: (root.contentItem as ScreenLoader).kind = root.visible ? root.kind : -1
    }

    contentItem: ScreenLoader {
        // The screen has the keys from its first page on (a form takes them itself; a failure page
        // with its retry would otherwise have none until a tap).
        focus: true
        identifier: root.identifier
        arguments: root.arguments
        lent: root.lent
        onDismissRequested: root.close()
    }

    // The next sheet opens once the closed one is gone.
    Timer {
        id: reopen
        interval: 0
        onTriggered: if (root.wanted) root.open()
    }
    Timer {
        id: leave
        interval: 0
        onTriggered: if (!root.visible) root.gone()
    }
}
