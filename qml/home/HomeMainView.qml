pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The Home tab (registry kind `homeMain`): the main top bar over the learner's feed, one card per item
// (HomeFeedDetailsView), loaded page by page as the last card comes into view and again from page 1
// on a pull; the loading, empty ("noFeedsAdded") and error pages in its place; the add-post button for
// learners who may post, with the composer in a sheet; the course and global searches pushed while
// their flags are up; four toasts. The rules are HomeMainRules'; the screen owns its feed, composer
// view model and permissions request, and they go with it.
FocusScope {
    id: root
    objectName: "homeMain"

    required property HostState hostState
    required property MainViewModel mainViewModel
    property AuthViewModel authViewModel: null
    // The host's hand-over from the share extension (a ShareExtensionResponse).
    property QtObject shareExtension: null
    property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm: null
    property QtObject globalSearchViewModel: null
    property SnippetReviewVM snippetReviewViewModel: null
    property QtObject coursesViewModel: null
    property QtObject courseViewModel: null
    property QtObject eventVM: null
    // Whether coming on screen runs the appearance and loads (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    // Whether the feed is shown scrolled to its end when it comes (a tour step shows the next page's
    // spinner).
    property bool startsAtEnd: false
    property PermissionsViewModel permissionsViewmodel: PermissionsViewModel {}
    // The feed's page sender, for a tour step or a bench that hands its own pages (none: the server).
    property HomeMainRules rules: HomeMainRules {}
    readonly property HomeFeedViewModal feed: root.rules.feed
    readonly property alias feedList: feedList
    readonly property alias stack: stack
    readonly property alias cover: cover
    // What the cards and the screens this one presents are lent.
    readonly property var lent: ({
        hostState: root.hostState,
        mainViewModel: root.mainViewModel,
        authViewModel: root.authViewModel,
        shareExtension: root.shareExtension,
        learningPathPreviewDetailVm: root.learningPathPreviewDetailVm,
        globalSearchViewModel: root.globalSearchViewModel,
        snippetReviewViewModel: root.snippetReviewViewModel,
        coursesViewModel: root.coursesViewModel,
        courseViewModel: root.courseViewModel,
        eventVM: root.eventVM
    })

    Binding {
        target: root.rules
        property: "shareExtension"
        value: root.shareExtension
    }

    function appear() {
        if (root.loadsOnAppear)
            root.rules.appear(root.permissionsViewmodel)
    }
    Component.onCompleted: if (visible) root.appear()
    onVisibleChanged: if (visible) root.appear()

    Connections {
        target: root.rules
        function onRefreshEnded() { feedList.refreshing = false }
        function onToastRaised(flag: string) {
            for (let i = 0; i < toasts.children.length; ++i) {
                const toast = toasts.children[i] as ToastAlert
                if (toast && toast.objectName === flag)
                    toast.restart()
            }
        }
    }
    Connections {
        target: root.authViewModel
        function onDidReload() { root.rules.reload() }
    }
    Connections {
        target: root.mainViewModel
        function onRefreshPageAsAgainClicked() { root.rules.reload() }
        function onIsAllSearchShownChanged() { root.followSearch(ScreenKinds.ScreenKind.allCoursesSearch, root.mainViewModel.isAllSearchShown) }
        function onIsGlobalSearchShownChanged() { root.followSearch(ScreenKinds.ScreenKind.globalSearchMain, root.mainViewModel.isGlobalSearchShown) }
    }
    Connections {
        target: root.learningPathPreviewDetailVm
        function onPassUnEnrolled(value: bool) { root.rules.unEnrolled(value) }
    }
    Connections {
        target: root.permissionsViewmodel
        function onPermissionsStored() { root.rules.recheckPosting() }
    }

    // A search is pushed on its flag's rise, once, and popped when its flag falls (its own back or
    // anyone else's); a search that asks to go lowers its flag.
    function followSearch(kind: int, shown: bool) {
        const top = stack.currentItem as ScreenLoader
        if (shown) {
            if (top && top.kind === kind)
                return
            const args = kind === ScreenKinds.ScreenKind.allCoursesSearch
                ? BrowseScreens.courseSearch(root.mainViewModel, root.coursesViewModel, {
                    snippetID: root.hostState.snipID,
                    type: root.hostState.type,
                    showOptions: root.hostState.showOptions,
                    hideReport: root.hostState.hideReport,
                    hideAssignAsTodo: root.hostState.hideAssignAsTodo,
                    isCourse: root.hostState.isCourse,
                    isEvent: root.hostState.isEvent,
                    isSnippet: root.hostState.isSnippet,
                    imageUrl: root.hostState.imageUrl,
                    courseName: root.hostState.courseName
                })
                : HomeScreens.globalSearch().arguments
            const screen = stack.push(Qt.resolvedUrl("ScreenLoader.qml"),
                                      { kind: kind, arguments: args, lent: root.lent },
                                      StackView.Immediate) as ScreenLoader
            screen.dismissRequested.connect(function() { root.searchDismissed(kind) })
        } else if (top && top.kind === kind) {
            stack.pop(StackView.Immediate)
        }
    }
    function searchDismissed(kind: int) {
        if (kind === ScreenKinds.ScreenKind.allCoursesSearch)
            root.mainViewModel.isAllSearchShown = false
        else
            root.mainViewModel.isGlobalSearchShown = false
    }

    // The screen a card opened (a course), over the whole window until it asks to go.
    function openScreen(kind: int, args: var) {
        coverScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), { objectName: "homeOpenedScreen", kind: kind,
                                                                    arguments: args, lent: root.lent,
                                                                    focus: true })
        cover.open()
    }
    function closeScreen() {
        cover.close()
        coverScreen.source = ""
    }

    Keys.onEscapePressed: function(event) {
        if (root.rules.showingSheet) {
            root.rules.sheetDismissed()
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    StackView {
        id: stack
        objectName: "homeStack"
        anchors.fill: parent
        initialItem: feedPage
        // The tab appears again when a search it pushed pops.
        property bool covered: false
        onDepthChanged: {
            if (depth > 1) {
                covered = true
            } else if (covered) {
                covered = false
                root.appear()
            }
        }
    }

    Item {
        id: feedPage

        Rectangle {
            anchors.fill: parent
            color: Theme.backgroundNew
        }

        CourseListNavigationBarView {
            id: topBar
            objectName: "homeTopBar"
            z: 1
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            viewModel: root.mainViewModel
            title: qsTrId("home")
            color: Theme.backgroundNew
        }
        // The bar's shadow over the feed.
        Rectangle {
            z: 1
            anchors.top: topBar.bottom
            width: parent.width
            height: 4
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.named("Shadow") }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        Item {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: topBar.bottom
            anchors.bottom: parent.bottom

            ListView {
                id: feedList
                objectName: "homeFeedList"
                anchors.fill: parent
                visible: root.rules.page === "list"
                // Whether a pull's refresh is on its way.
                property bool refreshing: false
                topMargin: feedList.refreshing ? 66 : 16
                bottomMargin: 96
                spacing: 10
                clip: true
                cacheBuffer: 0
                model: root.feed.homeFeedData
                boundsBehavior: Flickable.DragOverBounds
                keyNavigationEnabled: true
                ScrollIndicator.vertical: ScrollIndicator {}
                Component.onCompleted: if (root.startsAtEnd) positionViewAtEnd()

                property bool pulled: false
                onContentYChanged: if (dragging && contentY < originY - topMargin - 50) pulled = true
                onDraggingChanged: {
                    if (!dragging && pulled) {
                        pulled = false
                        feedList.refreshing = true
                        root.rules.pullToRefresh()
                    }
                }

                delegate: Item {
                    id: row
                    required property int index
                    required property var feedItem
                    required property bool liked
                    required property string helpfulText
                    readonly property bool isLast: row.index === feedList.count - 1
                    width: feedList.width
                    height: chooser.height + footer.height

                    ListRowKeys {
                        list: feedList
                        index: row.index
                    }

                    HomeFeedDetailsView {
                        id: chooser
                        width: row.width
                        feedItem: row.feedItem
                        row: row.index
                        liked: row.liked
                        helpfulText: row.helpfulText
                        feed: root.feed
                        hostState: root.hostState
                        mainViewModel: root.mainViewModel
                        snippetReviewVm: root.snippetReviewViewModel
                        lent: root.lent
                        onOpenRequested: (kind, args) => root.openScreen(kind, args)
                    }

                    // Below the last card while a page loads.
                    Item {
                        id: footer
                        y: chooser.height
                        width: row.width
                        height: row.isLast && root.feed.isLoading && !feedList.refreshing ? 72 : 0
                        SystemLoadingAnimationView {
                            objectName: "pageSpinner"
                            anchors.centerIn: parent
                            radius: 32
                            count: 5
                            color: Theme.accent
                            visible: footer.height > 0
                            running: visible
                        }
                    }

                    // The card's own extent: the spinner below it does not move it in or out of view.
                    readonly property bool inView: row.y + chooser.height > feedList.contentY
                                                   && row.y < feedList.contentY + feedList.height
                    onInViewChanged: if (row.inView) root.rules.rowShown(row.index)
                    Component.onCompleted: if (row.inView) root.rules.rowShown(row.index)
                }
            }

            SystemLoadingAnimationView {
                objectName: "refreshSpinner"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 16
                radius: 14
                visible: feedList.refreshing && feedList.visible
                running: visible
            }

            LoadingAnimationView {
                objectName: "homeLoading"
                anchors.fill: parent
                visible: root.rules.page === "loading"
                loadingText: ""
            }

            ErrorView {
                objectName: "homeFailure"
                anchors.fill: parent
                // Its refresh button clear of the add-post button.
                anchors.bottomMargin: addPost.visible ? 26 + addPost.height + addPost.anchors.bottomMargin : 26
                visible: root.rules.page === "error"
                onAction: root.feed.retry()
            }

            EmptyDataErrorView {
                objectName: "homeEmpty"
                anchors.fill: parent
                visible: root.rules.page === "empty"
                //% "No posts in your feed yet"
                heading: qsTrId("noFeedsAdded")
            }
        }

        // The add-post button, for learners who may post.
        Rectangle {
            id: addPost
            objectName: "homePlusButton"
            visible: root.rules.mayPost
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 16
            anchors.bottomMargin: 20 + 25
            width: 50
            height: 50
            radius: 20
            color: Theme.primary
            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            //% "Add a post"
            Accessible.name: qsTrId("addPost")
            Accessible.onPressAction: root.rules.addPostTapped()
            Keys.onReturnPressed: root.rules.addPostTapped()
            Keys.onEnterPressed: root.rules.addPostTapped()
            Keys.onSpacePressed: root.rules.addPostTapped()
            // The plus drawn as two bars: a sign, not a text to translate.
            Rectangle {
                anchors.centerIn: parent
                width: 24
                height: 3
                radius: 1
                color: Theme.neutralsBase0
            }
            Rectangle {
                anchors.centerIn: parent
                width: 3
                height: 24
                radius: 1
                color: Theme.neutralsBase0
            }
            FocusRing { shown: addPost.activeFocus; cornerRadius: addPost.radius }
            MouseArea {
                anchors.fill: parent
                onClicked: root.rules.addPostTapped()
            }
        }
    }

    // The composer in its sheet, over the screen's composer view model and the hand-over; the composer
    // is made each time the sheet shows and goes when it closes.
    BottomSheetFrame {
        id: sheet
        objectName: "composerSheet"
        z: 2
        visible: root.rules.showingSheet
        // It takes the keys as it shows (its own rule), not while it is hidden.
        focus: false
        panelColor: Theme.base0
        draggable: false
        panelHeight: root.height * 0.9
        onDimmedLayerTapped: root.rules.sheetDismissed()
        onEscapePressed: root.rules.sheetDismissed()
        ScreenLoader {
            id: composerScreen
            objectName: "composerScreen"
            width: sheet.width
            height: root.height * 0.9 - 16
            readonly property var composer: HomeScreens.composer(root.rules.addSnippetViewModal)
            kind: root.rules.showingSheet ? composerScreen.composer.kind : -1
            arguments: composerScreen.composer.arguments
            lent: root.lent
            onDismissRequested: root.rules.sheetDismissed()
        }
    }

    Popup {
        id: cover
        objectName: "homeCover"
        focus: true
        CoverKeys { popup: cover }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        // The screen shown is the loader's focus item, so the keys the cover takes as it opens go on
        // into it and its Escape works at once (CoverKeys gives them back to the card afterwards).
        Loader {
            id: coverScreen
            anchors.fill: parent
            focus: true
        }
        Connections {
            target: coverScreen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closeScreen() }
        }
    }

    // A helpful mark the server refused: the card is back as it was, and the learner is told.
    HelpfulFailedToast {
        z: 3
        source: root.feed
    }
    // The toasts, each 2 s unless tapped; each one's going lowers its flag.
    Column {
        id: toasts
        objectName: "homeToasts"
        z: 3
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 110
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        ToastAlert {
            objectName: "showToast"
            kind: "success"
            text: qsTrId("learningPathUnEnrollMessage")
            isPresented: root.rules.showToast
            onDismissed: root.rules.toastDismissed(objectName)
        }
        ToastAlert {
            objectName: "showSaveToast"
            kind: "success"
            //% "Your post was added"
            text: qsTrId("snippetAdd")
            isPresented: root.rules.showSaveToast
            onDismissed: root.rules.toastDismissed(objectName)
        }
        ToastAlert {
            objectName: "showCopyToast"
            kind: "success"
            text: qsTrId("copiedToClip")
            isPresented: root.hostState !== null && root.hostState.showCopyToast
            onDismissed: if (root.hostState) root.hostState.showCopyToast = false
        }
        ToastAlert {
            objectName: "toastForSharePermission"
            kind: "success"
            //% "You do not have permission to share posts"
            text: qsTrId("noSharePermission")
            isPresented: root.rules.toastForSharePermission
            onDismissed: root.rules.toastDismissed(objectName)
        }
    }
}
