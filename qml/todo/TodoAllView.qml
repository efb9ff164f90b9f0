pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The regular list of a to-do tab (the All tab; the Sessions and Assignments tabs with their own
// loaders; the Activities, Courses, Events and Snippets lists, which open every card as their kind):
// pull to refresh, the overdue section (three cards, all while expanded) and the upcoming
// section, read from the loader's one reply page. A tap keeps the tapped to-do and opens its screen
// over the host (sessions and assignments: the course player once the course has loaded); the chip
// opens the learning path. Only the upcoming cards in view are made, so a long list opens as fast as
// a short one.
Item {
    id: root
    objectName: "todoAllView"

    required property TodoListingViewModel allViewModel
    property FilterSearchViewModel filterSearchViewModel: null
    property HostState hostState: null
    property LastCourseViewModel lastCourseVM: null
    // The flags the cards' options mark writes: the host's, or a tab's own (which open nothing).
    property HostState cardFlags: hostState
    // The wire kind every tap opens as (a kind tab's list); empty: each to-do as its own kind.
    property string routeKind: ""
    // A card's learning-path chip opens the learning path (the events and snippets lists: nothing).
    property bool opensLearningPath: true
    // What the screens opened from here are lent (the host's environment).
    property var lent: ({})
    // The overdue section shows all its cards.
    property bool showView: false
    property bool learningPathNav: false
    readonly property TodoAllViewModel toDoViewModel: TodoAllViewModel {}
    readonly property TodoSectionsModel sections: sectionsModel
    // The to-do whose screen is being opened or shown.
    property var tappedTodo: null
    // Why the last tap opened nothing, shown as a toast.
    property string routeError: ""
    // The player was asked for by a tap here (not by the resume page).
    property bool awaitsPlayer: false
    property Item openedScreen: null

    // A screen opened from here was closed: the tab comes back on screen.
    signal returned()
    // A screen was asked for (kind, arguments), whether or not a stack took it.
    signal screenRequested(int kind, var arguments)

    TodoSectionsModel {
        id: sectionsModel
        loader: root.allViewModel
    }

    // The sections placed and the upcoming cards in view made at once, while the list's first frame is
    // still to come, rather than in the layout pass that frame starts with, which would hold the frame
    // up. Called by the owner once the list is made and sized (not from the list's own completion, when
    // its sections are not yet placed).
    function layOutNow() {
        if (root.width <= 0 || root.height <= 0)
            return
        body.forceLayout()
        upcomingList.forceLayout()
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

    // The tap rule: the card's section and position are kept, and the to-do itself routes.
    function cardTapped(todo: var, position: int, section: int) {
        root.toDoViewModel.tappedItemIndex = position
        root.toDoViewModel.tappedItemIndexType = section
        root.tappedTodo = todo
        const route = TodoScreens.routeAs(root.routeKind, todo)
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
        if (learningPathNav && root.opensLearningPath && root.filterSearchViewModel) {
            const path = TodoScreens.learningPath(root.filterSearchViewModel.learningPathId)
            root.push(path.kind, path.arguments, "todoLearningPath")
        }
    }

    Connections {
        target: root.lastCourseVM
        function onShowContainerViewChanged() {
            const lastCourseVM = root.lastCourseVM
            if (lastCourseVM.showContainerView && root.awaitsPlayer) {
                root.awaitsPlayer = false
                root.push(ScreenKinds.ScreenKind.container, PlayerScreens.container(lastCourseVM.playerStart()),
                          "todoPlayer")
            } else if (!lastCourseVM.showContainerView && root.openedScreen
                       && (root.openedScreen as ScreenLoader).origin === "todoPlayer") {
                root.closeScreen(root.openedScreen)
            }
        }
        function onIsLoadingChanged() {
            // A load that ended without the player (a failure) asks for nothing more. The player is
            // asked for right after the load ends, so this looks once the reply has been handled.
            if (!root.lastCourseVM.isLoading)
                settle.restart()
        }
    }

    Timer {
        id: settle
        interval: 0
        onTriggered: root.settleCourseLoad()
    }

    // A course load that ended without the player says why, on the tab's toast.
    function settleCourseLoad() {
        if (root.lastCourseVM && !root.lastCourseVM.isLoading && !root.lastCourseVM.showContainerView) {
            if (root.awaitsPlayer)
                root.routeError = root.lastCourseVM.detailFailureText
            root.awaitsPlayer = false
        }
    }

    // The pull's callback, called when the refresh ends (a failed one included).
    property var refreshDone: null
    Connections {
        target: sectionsModel
        function onRefreshingChanged() {
            if (!sectionsModel.refreshing && root.refreshDone) {
                const done = root.refreshDone
                root.refreshDone = null
                done()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ZvRefreshableScrollView {
        id: scroll
        objectName: "todoScroll"
        anchors.fill: parent
        offset: 50
        onRefresh: function(done) {
            root.refreshDone = done
            sectionsModel.refresh()
        }

        Column {
            id: body
            objectName: "todoSections"
            x: 16
            width: scroll.width - 32
            topPadding: 16
            bottomPadding: 16
            spacing: 8

            OverDueTodoHeader {
                objectName: "overDueTodoHeader"
                width: body.width
                visible: sectionsModel.showsOverdueHeader
                headingText: "overdue"
                countText: sectionsModel.overdueCount
            }
            Repeater {
                objectName: "overdueCards"
                model: root.allViewModel ? root.allViewModel.overdue : null
                delegate: OverDueToDoView {
                    required property int index
                    required property var record
                    objectName: "overdueCard" + index
                    width: body.width
                    visible: index < 3 || root.showView
                    todoListData: record
                    filterSearchViewModel: root.filterSearchViewModel
                    hostState: root.cardFlags
                    onTapped: root.cardTapped(record, index, 0)
                    onLearningPathNavToggled: root.learningPathNav = !root.learningPathNav
                }
            }
            TodoViewMoreButton {
                objectName: "viewMoreButton"
                visible: sectionsModel.showsViewMore
                showView: root.showView
                onShowViewChanged: root.showView = showView
            }
            UpComingTodoHeader {
                objectName: "upComingTodoHeader"
                width: body.width
                visible: sectionsModel.showsUpcomingHeader
                //% "Upcoming"
                headingText: qsTrId("upcoming")
                sortText: ""
                onAction: if (root.hostState) root.hostState.showSortView = !root.hostState.showSortView
            }
            // The upcoming cards: a list the size of the view that moves with the scrolling, so that
            // only the cards in view exist.
            Item {
                id: upcomingHolder
                objectName: "upcomingHolder"
                width: body.width
                height: length
                readonly property real scrolledInto: scroll.flickable.contentY - scroll.controller.contentOffset
                                                     - body.y - y
                // The list's length, taken once a move of the list has been made: a move makes cards of
                // other heights, which changes the length it was placed by, so a length taken at once
                // would move the list again while it moves.
                property real length: 0
                // The list's first frame has been drawn.
                property bool drawn: false
                // The column has placed the sections: where the list stands in the view is known.
                readonly property bool placed: y >= body.topPadding
                Connections {
                    target: upcomingHolder.Window.window
                    enabled: !upcomingHolder.drawn
                    // Taken once the frame is out (a call queued behind it, not a timer, which waits
                    // for the next frame), so that the cards made ahead of the view do not hold up the
                    // turn that showed it.
                    function onFrameSwapped() { Qt.callLater(upcomingHolder.markDrawn) }
                }
                function markDrawn() { upcomingHolder.drawn = true }
                Timer {
                    id: lengthTaker
                    interval: 0
                    onTriggered: upcomingHolder.length = upcomingList.contentHeight
                }
                ListView {
                    id: upcomingList
                    objectName: "upcomingCards"
                    width: parent.width
                    interactive: false
                    // For the first frame only as high as the part of the view it stands in once the
                    // column has placed it, so that the first frame makes only the cards in view; the
                    // view's height from then on. The terms of `scrolledInto` are written out: read
                    // through it, the height followed the column's move a step late, from its old value.
                    height: upcomingHolder.drawn ? Math.max(0, scroll.height)
                            : upcomingHolder.placed ? Math.max(0, scroll.height + Math.min(0, scroll.flickable.contentY
                                                      - scroll.controller.contentOffset - body.y - upcomingHolder.y))
                            : 0
                    y: Math.max(0, Math.min(upcomingHolder.scrolledInto, upcomingHolder.height - height))
                    // From the list's origin, which moves when cards made above come out taller or
                    // shorter than the list had guessed; taken once the move has been made, as the
                    // length is, since a move may move the origin again.
                    property real origin: 0
                    contentY: origin + y
                    onOriginYChanged: originTaker.restart()
                    Timer {
                        id: originTaker
                        interval: 0
                        onTriggered: upcomingList.origin = upcomingList.originY
                    }
                    // A few cards are made ahead of the view: without them the card that asks for the
                    // next page is never made while the learner scrolls, and the list stops paging.
                    // They are made once the first frame is drawn, which shows the cards in view.
                    cacheBuffer: upcomingHolder.drawn ? 200 : 0
                    onContentHeightChanged: lengthTaker.restart()
                    Component.onCompleted: upcomingHolder.length = contentHeight
                    model: root.allViewModel ? root.allViewModel.upcoming : null
                    delegate: UpcomingTodoView {
                        required property int index
                        required property var record
                        objectName: "upcomingCard" + index
                        width: upcomingList.width
                        isCompleted: false
                        todoListData: record
                        filterSearchViewModel: root.filterSearchViewModel
                        hostState: root.cardFlags
                        onTapped: root.cardTapped(record, index, 1)
                        onLearningPathNavToggled: root.learningPathNav = !root.learningPathNav
                    }
                }
            }
        }
    }

    // Made only while a course loads (a list showing its cards carries no loading animation).
    Repeater {
        model: root.lastCourseVM !== null && root.lastCourseVM.isLoading ? 1 : 0
        delegate: LoadingAnimationView {
            objectName: "courseLoading"
            anchors.centerIn: parent
            width: 150
            height: 150
            loadingText: ""
        }
    }

    // The toasts, each made only while it is presented (a list that shows none carries none).
    Column {
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Repeater {
            model: root.lastCourseVM !== null && root.lastCourseVM.isCourseCompleted ? 1 : 0
            delegate: ToastAlert {
                objectName: "courseCompletedToast"
                kind: "success"
                //% "You have already completed this course"
                text: qsTrId("courseCompleted")
                isPresented: true
                onDismissed: if (root.lastCourseVM) root.lastCourseVM.isCourseCompleted = false
            }
        }
        Repeater {
            model: root.routeError !== "" ? 1 : 0
            delegate: ToastAlert {
                objectName: "routeErrorToast"
                kind: "failure"
                text: root.routeError
                isPresented: true
                onDismissed: root.routeError = ""
            }
        }
    }
}
