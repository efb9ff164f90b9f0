pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// A list of completed to-dos (the All tab's, or one kind tab's): the "Completed" heading over one card
// per to-do, made as cards come into view; the next page when the last card comes into view; pull
// down to load page 1 again. A tap opens the tapped to-do's screen over the host (sessions and
// assignments: the course player once the course has loaded); a card's learning-path control opens
// the path. The list's rules and its differences per kind are TodoCompletedListRules'.
Item {
    id: root

    // The kind's wire value ("all", "todo_learning_activity", …).
    required property string kind
    required property TodoListingViewModel loader
    // The rows the cards show: the loader's own (read live) or the ones the tab handed.
    required property var rows
    property FilterSearchViewModel filterSearchViewModel: null
    // The host's environment, handed on to the screens opened from here.
    property HostState hostState: null
    property LastCourseViewModel lastCourseVM: null
    property QtObject mainViewModel: null
    property QtObject todoFilterSearchVm: null
    property QtObject deleteTodoViewModel: null
    property QtObject todoActivityDetailVm: null
    property QtObject feedBackViewModel: null
    property QtObject todoAddActivityVM: null
    property QtObject todoAddCourseVM: null
    property QtObject todoTagsVM: null
    property QtObject todoMainViewModel: null
    readonly property var lent: ({
        hostState: root.hostState,
        mainViewModel: root.mainViewModel,
        todoFilterSearchVm: root.todoFilterSearchVm,
        filterSearchViewModel: root.filterSearchViewModel,
        deleteTodoViewModel: root.deleteTodoViewModel,
        todoActivityDetailVm: root.todoActivityDetailVm,
        feedBackViewModel: listRules.feedBackVm ? listRules.feedBackVm : root.feedBackViewModel,
        lastCourseVM: root.lastCourseVM,
        todoAddActivityVM: root.todoAddActivityVM,
        todoAddCourseVM: root.todoAddCourseVM,
        todoTagsVM: root.todoTagsVM,
        todoMainViewModel: root.todoMainViewModel
    })
    readonly property TodoCompletedListRules rules: listRules
    readonly property ListView view: cards
    property bool learningPathNav: false
    property bool awaitsPlayer: false
    property Item openedScreen: null
    property string routeError: ""

    // A screen opened from here was closed.
    signal returned()
    signal screenRequested(int kind, var arguments)

    TodoCompletedListRules {
        id: listRules
        kind: root.kind
        loader: root.loader
        filterSearchViewModel: root.filterSearchViewModel
    }

    function enclosingStack(): StackView {
        for (let item = root.parent; item; item = item.parent) {
            if (item instanceof StackView)
                return item as StackView
        }
        return null
    }

    function push(kind: int, args: var, origin: string) {
        root.screenRequested(kind, args)
        const stack = root.enclosingStack()
        if (!stack)
            return
        const screen = stack.push(Qt.resolvedUrl("ScreenLoader.qml"), {
            kind: kind, arguments: args, lent: root.lent, origin: origin
        }) as ScreenLoader
        root.openedScreen = screen
        screen.dismissRequested.connect(function() { root.closeScreen(screen) })
    }

    function closeScreen(screen: Item) {
        const stack = root.enclosingStack()
        if (!stack || stack.currentItem !== screen)
            return
        stack.pop()
        root.openedScreen = null
        const origin = (screen as ScreenLoader).origin
        if (origin === "todoPlayer" && root.lastCourseVM)
            root.lastCourseVM.playerClosed()
        if (origin === "todoLearningPath")
            root.learningPathNav = false
        root.returned()
    }

    function cardTapped(todo: var, index: int) {
        const route = listRules.tap(todo, index)
        if (route.outcome === "error") {
            root.routeError = route.error
        } else if (route.outcome === "player") {
            if (!root.lastCourseVM)
                return
            root.awaitsPlayer = true
            root.lastCourseVM.openCourse(route.courseId, route.primaryId, route.secondaryId)
        } else if (route.outcome === "screen") {
            root.push(route.kind, route.arguments, "todoDetail")
        }
    }

    onLearningPathNavChanged: {
        if (learningPathNav) {
            const path = listRules.learningPath()
            root.push(path.kind, path.arguments, "todoLearningPath")
        }
    }

    Connections {
        target: root.lastCourseVM
        function onShowContainerViewChanged() {
            const lastCourseVM = root.lastCourseVM
            if (lastCourseVM.showContainerView && root.awaitsPlayer) {
                root.awaitsPlayer = false
                root.push(ScreenKinds.ScreenKind.container,
                          PlayerScreens.container(lastCourseVM.playerStart(), listRules.feedBackVm), "todoPlayer")
            } else if (!lastCourseVM.showContainerView && root.openedScreen
                       && (root.openedScreen as ScreenLoader).origin === "todoPlayer") {
                root.closeScreen(root.openedScreen)
            }
        }
        function onIsLoadingChanged() {
            // The player is asked for right after the load ends: look once the reply has been handled.
            if (!root.lastCourseVM.isLoading)
                settle.restart()
        }
    }
    Timer {
        id: settle
        interval: 0
        onTriggered: {
            const lastCourseVM = root.lastCourseVM
            if (lastCourseVM && !lastCourseVM.isLoading && !lastCourseVM.showContainerView && root.awaitsPlayer) {
                root.awaitsPlayer = false
                root.routeError = lastCourseVM.detailFailureText
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    UpComingTodoHeader {
        id: heading
        objectName: "completedHeader"
        x: 16
        y: 16
        width: root.width - 32
        //% "Completed"
        headingText: qsTrId("completed")
        sortText: ""
    }

    ListView {
        id: cards
        objectName: "completedCards"
        anchors.top: heading.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: root.width
        topMargin: listRules.refreshing ? 50 : 0
        bottomMargin: 16
        spacing: 8
        clip: true
        cacheBuffer: 0
        // Cards that leave the view are kept for the next ones rather than destroyed: a card's labels
        // leave work for later that must not meet a destroyed card.
        reuseItems: true
        model: root.rows
        boundsBehavior: Flickable.DragOverBounds
        keyNavigationEnabled: true
        ScrollIndicator.vertical: ScrollIndicator {}

        property bool pulled: false
        onContentYChanged: if (dragging && contentY < originY - topMargin - 50) pulled = true
        onDraggingChanged: {
            if (!dragging && pulled) {
                pulled = false
                listRules.refresh()
            }
        }

        delegate: Item {
            id: row
            required property int index
            required property var record
            readonly property bool isLast: row.index === cards.count - 1
            objectName: "completedRow" + index
            width: cards.width
            height: card.height + spinnerSlot.height

            UpcomingTodoView {
                id: card
                objectName: "completedCard" + row.index
                x: 16
                width: row.width - 32
                isCompleted: listRules.cardsCompleted
                todoListData: row.record
                filterSearchViewModel: root.filterSearchViewModel
                hostState: root.hostState
                onTapped: root.cardTapped(row.record, row.index)
                onLearningPathNavToggled: root.learningPathNav = !root.learningPathNav
            }
            Item {
                id: spinnerSlot
                y: card.height
                width: row.width
                height: row.isLast && listRules.showsSpinner ? 56 : 0
                SystemLoadingAnimationView {
                    objectName: "pageSpinner"
                    anchors.centerIn: parent
                    radius: 14
                    visible: spinnerSlot.height > 0
                    running: visible
                }
            }
            readonly property bool inView: row.y + row.height > cards.contentY
                                           && row.y < cards.contentY + cards.height
            onInViewChanged: if (row.inView) listRules.cardShown(row.index, cards.count)
            Component.onCompleted: if (row.inView) listRules.cardShown(row.index, cards.count)
        }
    }

    SystemLoadingAnimationView {
        objectName: "refreshSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: heading.y + heading.height + 16
        radius: 14
        // A pull's page 1 on its way (the All list's cards are gone meanwhile).
        visible: listRules.refreshing || (root.loader !== null && root.loader.isLoading && cards.count === 0)
        running: visible
    }

    LoadingAnimationView {
        objectName: "courseLoading"
        anchors.centerIn: parent
        width: 150
        height: 150
        loadingText: ""
        visible: root.lastCourseVM !== null && root.lastCourseVM.isLoading
    }

    ToastAlert {
        objectName: "routeErrorToast"
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        kind: "failure"
        text: root.routeError
        isPresented: root.routeError !== ""
        onDismissed: root.routeError = ""
    }
}
