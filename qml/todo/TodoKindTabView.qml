pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// One kind tab of the to-do screen (activities, courses, events, snippets, sessions, assignments):
// the loading animation, the kind's open list, its completed to-dos (while the status filter is
// "completed"), the empty screen or the error screen with a retry, by the loader's state. Where a tab
// differs from the others (its lists, its empty text, what reloads it, its own option flags, the
// Activities tab's loading overlay), TodoKindTabRules says so from the tab's row.
Rectangle {
    id: root
    objectName: "todoKindTab"

    // The tab's raw value ("activity", "course", "event", "snippet", "session", "assignement").
    required property string kind
    required property TodoListingViewModel toDoViewModel
    required property FilterSearchViewModel filterSearchViewModel
    property ToDoMainViewModel toDoMainViewModel: null
    property TodoAddCourseViewModel addtoDoViewModel: null
    property TodoAddActivityViewmodel todoAddActivityVM: null
    property DeleteTodoViewModel deleteTodoVM: null
    property HostState hostState: null
    property LastCourseViewModel lastCourseVM: null
    property var lent: ({})
    // Whether coming on screen loads the list (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    // How far up from the tab's bottom the screen's floating add button reaches: the error page's
    // retry stays above it.
    property real floatingReach: 0
    readonly property TodoKindTabRules rules: tabRules
    readonly property Item list: listLoader.item as Item

    color: Theme.base0

    TodoKindTabRules {
        id: tabRules
        kind: root.kind
        toDoViewModel: root.toDoViewModel
        filterSearchViewModel: root.filterSearchViewModel
        toDoMainViewModel: root.toDoMainViewModel
        addtoDoViewModel: root.addtoDoViewModel
        todoAddActivityVM: root.todoAddActivityVM
        deleteTodoVM: root.deleteTodoVM
        hostState: root.hostState
    }

    function appear() {
        if (root.loadsOnAppear)
            tabRules.appear()
    }
    Component.onCompleted: root.appear()

    // The pages in place of the list are made only while shown: a tab showing its list carries none of
    // them. Repeaters, as the shared list's: Qt 6.4 refuses a Loader's bound component here.
    Repeater {
        model: tabRules.content === "loading" ? 1 : 0
        delegate: LoadingAnimationView {
            objectName: "todoLoading"
            anchors.fill: parent
            loadingText: ""
        }
    }
    // The open list, made afresh each time the tab shows it (so it comes back collapsed).
    Loader {
        id: listLoader
        objectName: "todoListHolder"
        anchors.fill: parent
        active: tabRules.content === "list"
        focus: active
        onActiveChanged: root.loadList()
        Component.onCompleted: root.loadList()
    }
    function loadList() {
        if (!listLoader.active || tabRules.listingView === "")
            return
        // The loader turned on while the tab is made, and the tab's completion, each ask for the list:
        // the one made is kept. Sized by the loader, it lays itself out now (see TodoAllView).
        const source = Qt.resolvedUrl(tabRules.listingView + ".qml")
        if (!listLoader.item || String(listLoader.source) !== String(source))
            listLoader.setSource(source, {
                allViewModel: root.toDoViewModel,
                filterSearchViewModel: root.filterSearchViewModel,
                hostState: root.hostState,
                cardFlags: tabRules.cardFlags,
                lastCourseVM: root.lastCourseVM,
                lent: root.lent
            })
        const list = listLoader.item as TodoAllView
        if (list)
            list.layOutNow()
    }
    Connections {
        target: listLoader.item
        ignoreUnknownSignals: true
        // Back from a screen a card opened: the tab comes on screen again.
        function onReturned() { root.appear() }
    }
    Repeater {
        model: tabRules.content === "completed" ? 1 : 0
        delegate: ScreenLoader {
            objectName: "todoCompleted"
            anchors.fill: parent
            kind: tabRules.completedKind
            canGoBack: false
            arguments: TodoScreens.kindFilter(tabRules.completedKind, root.toDoViewModel, tabRules.completedRows,
                                              root.filterSearchViewModel)
            lent: root.lent
        }
    }
    Repeater {
        model: tabRules.content === "failure" ? 1 : 0
        delegate: ErrorView {
            objectName: "todoError"
            heading: tabRules.failureHeading
            anchors.fill: parent
            anchors.bottomMargin: Math.max(26, root.floatingReach - 8)
            onAction: tabRules.retry()
        }
    }
    Repeater {
        model: tabRules.content === "noData" ? 1 : 0
        delegate: EmptyDataErrorView {
            objectName: "todoEmpty"
            anchors.fill: parent
            heading: tabRules.emptyText
        }
    }
    // The Activities tab: a request of its loader is on its way.
    Repeater {
        model: tabRules.showsLoadingOverlay ? 1 : 0
        delegate: LoadingAnimationView {
            objectName: "todoLoadingOverlay"
            anchors.fill: parent
            loadingText: ""
        }
    }
}
