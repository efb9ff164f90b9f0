import QtQuick
import Velmora

// Shows the registered screen of a kind, handing it the arguments its registration names, or, for a
// kind nobody registered, the plain page that names the kind and the id and offers a way back. Either
// one asks to be closed through `dismissRequested`; the owner closes it.
Item {
    id: root

    // A ScreenKinds value; -1 shows nothing.
    property int kind: -1
    // Offer the way back on the unregistered page (a pushed screen); a tab screen has none.
    property bool canGoBack: true
    // The id the screen is opened for, shown on the unregistered page ("" for none).
    property string identifier: ""
    // The opener's arguments by name; the screen receives those its registration names.
    property var arguments: ({})
    // What the opener pushed it for, kept for the opener ("" for none).
    property string origin: ""

    readonly property bool registered: loader.registered
    readonly property Item screen: loader.item as Item

    signal dismissRequested()

    // Opens the screen afresh with the current kind and arguments.
    function reload() {
        if (loader.completed)
            loader.load()
    }

    Loader {
        id: loader

        property bool registered: false
        property bool completed: false

        anchors.fill: parent

        function load() {
            if (root.kind < 0) {
                registered = false
                source = ""
                return
            }
            registered = ScreenRegistry.isRegistered(root.kind)
            if (registered) {
                setSource(ScreenRegistry.component(root.kind),
                          ScreenRegistry.argumentsFor(root.kind, root.arguments))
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
    }

    Component.onCompleted: {
        loader.completed = true
        loader.load()
    }
    onKindChanged: if (loader.completed) loader.load()
}
