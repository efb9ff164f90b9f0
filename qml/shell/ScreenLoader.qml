import QtQuick
import Velmora

// Shows the registered screen of a kind, handing it the arguments its registration declares, or, for a
// kind nobody registered, the plain page that names the kind and the id and offers a way back. An open
// the registry refuses (an argument missing, unknown or of another type) shows the kind's not-found
// page instead of the screen. Each one asks to be closed through `dismissRequested`; the owner closes
// it. It is a focus scope that hands the keys to its screen: a stack that gives focus to the loader
// it pushes gives it to the screen inside, which then has the keys without a Tab first.
FocusScope {
    id: root

    // A ScreenKinds value; -1 shows nothing.
    property int kind: -1
    // Offer the way back on the unregistered page (a pushed screen); a tab screen has none.
    property bool canGoBack: true
    // The id the screen is opened for, shown on the unregistered page ("" for none).
    property string identifier: ""
    // The opener's arguments by name, each one the kind declares.
    property var arguments: ({})
    // The objects the owner lends every screen it opens (the host's environment, the player's view
    // models): the screen takes those its kind declares.
    property var lent: ({})
    // What the opener pushed it for, kept for the opener ("" for none).
    property string origin: ""

    readonly property bool registered: loader.registered
    // The registry refused the open: the not-found page is shown.
    readonly property bool refused: loader.refused
    readonly property Item screen: loader.item as Item

    signal dismissRequested()

    // Opens the screen afresh with the current kind and arguments.
    function reload() {
        if (loader.completed)
            loader.load()
    }

    Loader {
        id: loader

        focus: true

        property bool registered: false
        property bool refused: false
        property bool completed: false

        anchors.fill: parent

        function load() {
            refused = false
            if (root.kind < 0) {
                registered = false
                source = ""
                return
            }
            registered = ScreenRegistry.isRegistered(root.kind)
            if (registered) {
                const taken = ScreenRegistry.argumentsFor(root.kind, root.arguments ?? {}, root.lent ?? {})
                if (taken !== undefined) {
                    setSource(ScreenRegistry.component(root.kind), taken)
                    return
                }
                refused = true
                const notFound = ScreenRegistry.notFound(root.kind)
                if (notFound.toString() !== "") {
                    setSource(notFound, {})
                } else {
                    setSource("UnregisteredScreen.qml", {
                        kindName: ScreenRegistry.kindName(root.kind),
                        identifier: root.identifier,
                        canGoBack: root.canGoBack
                    })
                }
            } else {
                ScreenRegistry.reportUnregistered(root.kind, root.identifier)
                setSource("UnregisteredScreen.qml", {
                    kindName: ScreenRegistry.kindName(root.kind),
                    identifier: root.identifier,
                    canGoBack: root.canGoBack
                })
            }
        }
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.dismissRequested() }
        // The content-unavailable pages (a kind's not-found page) ask to close this way.
        function onDismiss() { root.dismissRequested() }
    }

    Component.onCompleted: {
        loader.completed = true
        loader.load()
    }
    onKindChanged: if (loader.completed) loader.load()
}
