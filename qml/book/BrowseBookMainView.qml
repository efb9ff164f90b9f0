import QtQuick
import QtQuick.Controls
import Velmora

// The Browse tab's book category (registry kind `browseBookMain`) over the root's list. Each time it
// comes into view it takes the stored applied book filter, removes the other lists' saved choices and
// loads the first page on the next turn. It shows the list's loading, empty ("noBooksAdded") and
// failure pages, or the cards; a card opens the book over the window, and coming back restarts the list.
Item {
    id: root
    objectName: "browseBookMain"

    required property BrowseBookViewModel browseBookVm
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    // The rules; a test or a tour step may hand in its own (another store).
    property BookMainRules rules: BookMainRules {}
    // Whether coming on screen loads the list (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    readonly property alias listing: listing
    readonly property alias bookScreen: bookScreen

    Binding { target: root.rules; property: "viewModel"; value: root.browseBookVm }

    function appear() {
        if (root.loadsOnAppear)
            root.rules.appear()
    }

    function openBook(args) {
        bookScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "bookScreen",
            kind: ScreenKinds.ScreenKind.booksDetailsMain,
            arguments: args
        })
        bookPopup.open()
    }
    function closeBook() {
        bookPopup.close()
        bookScreen.source = ""
        root.appear()
    }

    Component.onCompleted: if (visible) root.appear()
    onVisibleChanged: if (visible) root.appear()

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    BrowseBookListingView {
        id: listing
        anchors.fill: parent
        browseBookVm: root.browseBookVm
        rules: root.rules
        mainViewModel: root.mainViewModel
        hostState: root.hostState
        onOpenRequested: (args) => root.openBook(args)
    }

    Popup {
        id: bookPopup
        objectName: "bookCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: bookPopup }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        Loader {
            id: bookScreen
            anchors.fill: parent
        }
        Connections {
            target: bookScreen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closeBook() }
            function onDismiss() { root.closeBook() }
        }
    }
}
