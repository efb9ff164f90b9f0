import QtQuick
import QtQuick.Controls
import Velmora

// The panel of the to-dos linked to one journal entry (registry kind `journalTodoListingMain`), shown
// by the host while its journal flag is set. It owns its journal view model and asks for the entry's
// to-dos each time it comes on screen and whenever a to-do is marked as done; it shows the loading
// animation, the list, the failure page (whose retry asks again) or, for an entry that is gone, the
// deleted page, whose action closes the panel. A row opens its to-do's screen over the window.
FocusScope {
    id: root
    objectName: "journalTodoListingMain"

    required property double journalId
    property HostState hostState: null
    // What the screens a row opens are lent by the host.
    property QtObject mainViewModel: null
    property TodoDetailsViewModel todoActivityDetailVm: null
    property QtObject todoAddActivityVM: null
    property QtObject deleteTodoViewModel: null
    property QtObject todoFilterSearchVm: null
    property QtObject todoTagsVM: null
    property QtObject feedBackViewModel: null
    property QtObject coursesViewModel: null
    property QtObject lastCourseVM: null
    // Whether coming on screen asks for the to-dos (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    property JournalViewmodel journalVm: JournalViewmodel {}
    readonly property string page: root.journalVm.todoPage
    readonly property alias list: list

    function load() { root.journalVm.getJournalTodo(root.journalId) }
    function close() {
        if (root.hostState)
            root.hostState.showJournalSheet = false
    }

    Component.onCompleted: {
        if (root.loadsOnAppear)
            root.load()
        focusFirst.start()
    }
    // The keys come to the panel once it is laid out, so that Tab goes through its rows.
    Timer {
        id: focusFirst
        interval: 0
        onTriggered: root.forceActiveFocus()
    }
    Keys.onEscapePressed: root.close()

    Connections {
        target: root.todoActivityDetailVm
        function onTodoCompleted() { root.load() }
    }

    LoadingAnimationView {
        objectName: "journalTodoLoading"
        anchors.fill: parent
        visible: root.page === "loading"
        loadingText: ""
    }
    JournalTodoListView {
        id: list
        anchors.fill: parent
        visible: root.page === "list"
        focus: visible
        rows: root.journalVm.journalTodoRows
        lent: ({
            hostState: root.hostState,
            mainViewModel: root.mainViewModel,
            todoActivityDetailVm: root.todoActivityDetailVm,
            todoAddActivityVM: root.todoAddActivityVM,
            deleteTodoViewModel: root.deleteTodoViewModel,
            todoFilterSearchVm: root.todoFilterSearchVm,
            filterSearchViewModel: root.todoFilterSearchVm,
            todoTagsVM: root.todoTagsVM,
            feedBackViewModel: root.feedBackViewModel,
            coursesViewModel: root.coursesViewModel,
            lastCourseVM: root.lastCourseVM
        })
        onCloseRequested: root.close()
    }
    ErrorView {
        objectName: "journalTodoFailure"
        anchors.fill: parent
        anchors.bottomMargin: 26
        visible: root.page === "error"
        focus: visible
        onAction: root.journalVm.retry(root.journalId)
    }
    ErrorDeletedLearningPath {
        objectName: "journalTodoDeleted"
        anchors.fill: parent
        visible: root.page === "deleted"
        focus: visible
        // The page's way out closes the panel.
        action: function() { root.close() }
        onDismiss: root.close()
    }
}
