import QtQuick
import QtQuick.Controls
import Velmora

// The Browse tab's learning-path category (registry kind `learningPathMain`) over the root's list. Each
// time it comes into view it takes the stored applied filter, removes the other lists' saved choices,
// reloads the learner's permissions and loads the first page; an account switch reloads a second later
// (not in the demo edition); tapping the Browse entry again reloads with the stored filter. It shows the
// list's loading, empty and failure pages, the deleted-path page for a path the server no longer has,
// or the cards; a card opens the path page over the window.
Item {
    id: root
    objectName: "learningPathMain"

    required property BrowseLearningPathViewModel browseLearningPathVm
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    // The rules; a test or a tour step may hand in its own (another edition, store or clock).
    property LearningPathMainRules rules: LearningPathMainRules {}
    property PermissionsViewModel permissionsViewmodel: PermissionsViewModel {}
    // Whether coming on screen loads the list (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    readonly property alias pagination: pagination
    readonly property alias pathScreen: pathScreen

    Binding { target: root.rules; property: "viewModel"; value: root.browseLearningPathVm }

    function appear() {
        if (!root.loadsOnAppear)
            return
        root.rules.appear()
        root.permissionsViewmodel.getPermissions()
    }

    function openPath(kind, args) {
        if (kind < 0)
            pathScreen.setSource(Qt.resolvedUrl("ErrorDeletedLearningPath.qml"), { objectName: "pathDeleted" })
        else
            pathScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                objectName: "pathScreen",
                kind: kind,
                arguments: args
            })
        pathPopup.open()
    }
    function closePath() {
        pathPopup.close()
        pathScreen.source = ""
        root.appear()
    }

    Component.onCompleted: if (visible) root.appear()
    onVisibleChanged: if (visible) root.appear()

    Connections {
        target: root.mainViewModel
        function onRefreshPageAsAgainClicked() { if (root.visible) root.rules.reloadSignal() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    BrowseLearningPathPaginationView {
        id: pagination
        anchors.fill: parent
        visible: root.rules.page !== "deleted"
        browseLearningPathVm: root.browseLearningPathVm
        rules: root.rules
        mainViewModel: root.mainViewModel
        hostState: root.hostState
        onOpenRequested: (kind, args) => root.openPath(kind, args)
    }

    ErrorDeletedLearningPath {
        objectName: "learningPathsDeleted"
        anchors.fill: parent
        visible: root.rules.page === "deleted"
    }

    Popup {
        id: pathPopup
        objectName: "pathCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: pathPopup }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        Loader {
            id: pathScreen
            anchors.fill: parent
        }
        Connections {
            target: pathScreen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closePath() }
            function onDismiss() { root.closePath() }
        }
    }
}
