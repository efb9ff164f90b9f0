pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The journal tab (registry kind `journalMain`): the main top bar over the timeline of the learner's
// journal entries, one block per entry with its day and card, loaded page by page. Each time it comes
// on screen page 1 is asked for again and merged in, the permissions are fetched, the browse lists'
// filter counts are zeroed and the browse filters forgotten (JournalScreens.mainAppeared); tapping the
// tab again or pulling the list down starts it again from page 1; a to-do marked as done elsewhere
// reloads page 1. The loading, empty ("noJournalAddedd") and failure pages are the list's.
FocusScope {
    id: root
    objectName: "journalMain"

    required property HostState hostState
    property MainViewModel mainViewModel: null
    // The root's journal view model, which the cards record the opened entry in.
    property JournalViewmodel journalViewmodel: null
    property TodoDetailsViewModel todoActivityDetailVm: null
    // Whether coming on screen runs the appearance and loads (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    // The screen's own list and permissions request.
    property JournalViewmodel journalVm: JournalViewmodel {}
    property PermissionsViewModel permissionsViewmodel: PermissionsViewModel {}
    readonly property alias timeline: timeline

    function appear() {
        if (root.loadsOnAppear)
            JournalScreens.mainAppeared(root.journalVm, root.permissionsViewmodel)
    }
    Component.onCompleted: if (visible) root.appear()
    onVisibleChanged: if (visible) root.appear()

    Connections {
        target: root.mainViewModel
        function onRefreshPageAsAgainClicked() { if (root.visible) JournalScreens.mainReTapped(root.journalVm) }
    }
    Connections {
        target: root.todoActivityDetailVm
        function onTodoCompleted() { JournalScreens.todoCompleted(root.journalVm) }
    }
    Connections {
        target: JournalScreens
        function onRefreshEnded(journal) { if (journal === root.journalVm) timeline.refreshing = false }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundNew
    }

    CourseListNavigationBarView {
        id: topBar
        objectName: "journalTopBar"
        z: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.mainViewModel ? implicitHeight : 0
        visible: root.mainViewModel !== null
        viewModel: root.mainViewModel
        title: qsTrId("myJournal")
        color: Theme.backgroundNew
    }

    PagedListView {
        id: timeline
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        list: root.journalVm
        //% "No journal entries added yet"
        emptyText: qsTrId("noJournalAddedd")
        rowsObjectName: "journalTimeline"
        loadingObjectName: "journalLoading"
        emptyObjectName: "journalEmpty"
        failureObjectName: "journalFailure"
        card: Component {
            JournalBlock {
                hostState: root.hostState
                journalViewmodel: root.journalViewmodel
            }
        }
        onRowShown: index => root.journalVm.blockAppeared(index)
        onRefreshRequested: {
            timeline.refreshing = true
            JournalScreens.refresh(root.journalVm)
        }
        Binding {
            target: timeline.view
            property: "spacing"
            value: 0
        }
    }
}
