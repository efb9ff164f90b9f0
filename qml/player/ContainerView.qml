pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The full-screen course player: the current item's page from the screen registry (or the drip lock
// page while dripping keeps it closed), the previous/next bar with the test controls, the question
// screen pushed for a test attempt, the feedback intro and the course completion page. The rules live
// in the ContainerViewModel; the bindings an opener lends are initial values whose writes the opener
// sees through their change signals.
HideWithScreenshot {
    id: root

    // The opener makes it once, when it first shows the player.
    property ContainerViewModel vm: null
    // The display flags of the assignment page, one per player screen, made with the player's course
    // and unit; every assignment item's page shares it.
    property AssignmentViewModel assignmentViewModel: AssignmentViewModel {
        courceID: root.vm ? root.vm.courseId : 0
        primaryID: root.vm ? root.vm.primaryId : 0
    }
    property QtObject feedBackViewModel: null
    property DocumentViewModel docVM: DocumentViewModel {}
    // Kept for the openers' argument list; the desktop player closes through closeRequested.
    property var presentationMode: null
    property var observeChange: function () {}
    property bool showOverlay: false
    property bool showCompletionScreen: false
    property TestViewModel testVM: TestViewModel {}
    property bool showFeedBackScreen: false
    property bool isActiveFromFeed: false
    property TimeTrackerManager timeTrackerManager: null
    property bool showScrubbingAlert: false
    // Absent counts as false.
    property var isFromILT: undefined

    readonly property bool fromILT: isFromILT === true
    // The test engine's navigate flag: the question screen is on the stack while it is true.
    property bool navigate: false

    signal closeRequested()
    signal dismissRequested()

    objectName: "containerView"
    implicitWidth: 390
    implicitHeight: 844
    protect: MediaRules.preventScreenshotScreenrecord()
    isAlertNeeded: true

    function goBack() {
        showOverlay = false
        isActiveFromFeed = false
        if (vm)
            vm.close()
        else
            closeRequested()
    }

    // A page kind that has a "became current" hook answers it; the others have none.
    function callBecameCurrent(page) {
        if (page && typeof page.becameCurrent === "function")
            page.becameCurrent()
    }

    Component.onCompleted: {
        if (vm && timeTrackerManager)
            vm.timeTrackerManager = timeTrackerManager
    }

    // The test controls follow the intro, which never locks an instructor-led course's test.
    Binding {
        target: root.vm
        property: "isFromILT"
        value: root.fromILT
        when: root.vm !== null
    }

    Connections {
        target: root.vm
        function onCloseRequested() { root.closeRequested(); root.dismissRequested() }
        function onShowCompletionScreenRequested() { root.showCompletionScreen = true }
        function onIsFeedBackScreenShownChanged() { root.showFeedBackScreen = root.vm.isFeedBackScreenShown }
        function onCompletionConfirmationRequested() { root.confirmingCompletion = true }
        function onPassTheError(message) { errorToast.text = message; errorToast.isPresented = true }
        function onBecameCurrentByMove() { root.callBecameCurrent(pages.currentPage) }
    }

    Connections {
        target: root.testVM
        function onNavigate(value) { root.navigate = value }
        // A start or continue refused from this page's test control says why here; the question
        // screen, once pushed, shows its own failures.
        function onPassTheError(message) {
            if (stack.depth > 1)
                return
            errorToast.text = message
            errorToast.isPresented = message !== ""
        }
    }

    // The control that had the keys when the question screen opened (the test control): it has them
    // again once the screen has closed, rather than the learner starting again from the top.
    property Item keysBeforeQuestions: null

    // The question screen is pushed once when navigate turns true and popped when it turns false,
    // also when the screen itself asks to be dismissed.
    onNavigateChanged: {
        if (navigate && stack.depth === 1) {
            root.keysBeforeQuestions = root.Window.activeFocusItem
            const screen = stack.push(Qt.resolvedUrl("ScreenLoader.qml"), {
                objectName: "questionScreen",
                kind: ScreenKinds.ScreenKind.testInterface,
                identifier: vm ? String(vm.secondaryId) : "",
                arguments: TestScreens.testInterface(testVM, vm, vm ? vm.secondaryValue : undefined,
                                                     vm ? vm.secondaryId : 0, vm ? vm.timeRemaning : 0,
                                                     docVM, feedBackViewModel)
            })
            if (screen)
                (screen as ScreenLoader).dismissRequested.connect(() => { root.navigate = false })
        } else if (!navigate && stack.depth > 1) {
            stack.pop()
            if (vm)
                vm.questionScreenClosed()
        }
    }

    StackView {
        id: stack
        objectName: "playerStack"
        anchors.fill: parent
        // Under the feedback intro and the completion page the player keeps no Tab stops of its own.
        enabled: !root.showFeedBackScreen && !completionPage.shown
        // The player's page is the screen's focus item: the keys that reach the player go on to it, so
        // its Escape works as it opens, before any Tab.
        focus: true

        initialItem: Rectangle {
            color: Theme.base0
            focus: true
            // Escape is the player's back while its own page has the keys (the question screen, the
            // completion page and the alerts answer it themselves).
            Keys.onEscapePressed: root.goBack()

            StackView.onActivated: {
                const item = root.keysBeforeQuestions
                root.keysBeforeQuestions = null
                if (item && item.visible && item.enabled)
                    item.forceActiveFocus(Qt.OtherFocusReason)
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 16
                    spacing: 12

                    TopBarBackButton {
                        objectName: "playerBackButton"
                        onTapped: root.goBack()
                    }
                    Text {
                        objectName: "playerTitle"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: root.vm ? root.vm.secondaryName : ""
                        font: TextStyle.heading4
                        color: Theme.neutrals700
                        elide: Text.ElideRight
                    }
                }

                Item {
                    id: pages
                    objectName: "playerPages"

                    readonly property Item currentPage: {
                        for (let i = 0; i < pageRepeater.count; ++i) {
                            const holder = pageRepeater.itemAt(i) as PageHolder
                            if (holder && holder.isSelected)
                                return holder.screen
                        }
                        return null
                    }

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true

                    // One place per item page kind (content, assessment, assignment, session), laid
                    // side by side around the selected one.
                    Repeater {
                        id: pageRepeater
                        model: [0, 1, 2, 4]

                        delegate: PageHolder {
                            required property int modelData

                            pageType: modelData
                            vm: root.vm
                            width: pages.width
                            height: pages.height
                            // offsetFor() is a function, which no binding follows by itself: naming the
                            // selected page makes each move (next, previous, a jump) place the holders again.
                            x: (root.vm && root.vm.selectedPage >= 0 ? root.vm.offsetFor(modelData) : 0) * pages.width
                            testVM: root.testVM
                            docVM: root.docVM
                            feedBackViewModel: root.feedBackViewModel
                            assignmentViewModel: root.assignmentViewModel
                            timeTrackerManager: root.timeTrackerManager
                            isFromILT: root.fromILT
                            showScrubbingAlert: root.showScrubbingAlert
                            onShowScrubbingAlertWritten: value => root.showScrubbingAlert = value
                            showOverlay: root.showOverlay
                            observeChange: root.observeChange
                            // Under the drip lock the page takes no keys.
                            enabled: !dripLock.active
                        }
                    }

                    // The item could not be loaded: why, and a way to try again.
                    ErrorView {
                        objectName: "unitLoadFailure"
                        anchors.fill: parent
                        visible: root.vm !== null && !root.vm.hasSecondary && root.vm.unitLoadFailure !== ""
                                 && !root.vm.isLoading
                        heading: root.vm ? root.vm.unitLoadFailure : ""
                        onAction: root.vm.retryUnit()
                    }

                    // In place of an item that dripping still closes, whichever course opened the player:
                    // an instructor-led unit list opens every item of an open unit, and the lock is
                    // drawn here, never the item's content.
                    Loader {
                        id: dripLock
                        objectName: "dripLockHolder"
                        anchors.fill: parent
                        active: root.vm !== null && root.vm.isSecondaryLocked
                        source: "DrippingLockView.qml"
                        Binding {
                            target: dripLock.item
                            property: "canGoToOpenItem"
                            value: root.vm !== null && root.vm.hasOpenItem
                            when: dripLock.status === Loader.Ready
                        }
                        Connections {
                            target: dripLock.item
                            ignoreUnknownSignals: true
                            function onOpenItemRequested() { root.vm.jumpToOpenItem() }
                        }
                    }

                    // The scrubbing explanation over the page; closing it clears the flag.
                    Loader {
                        id: scrubbing
                        objectName: "scrubbingHolder"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 16
                        active: root.showScrubbingAlert
                        source: "ScrubbingAlertBanner.qml"
                        Connections {
                            target: scrubbing.item
                            ignoreUnknownSignals: true
                            function onLockTappedChanged() { root.showScrubbingAlert = false }
                        }
                    }
                }

                PlayerControlBar {
                    Layout.fillWidth: true
                    vm: root.vm
                    testVM: root.testVM
                }
            }
        }
    }

    ScreenLoader {
        id: feedbackIntro
        objectName: "feedbackIntro"
        anchors.fill: parent
        visible: root.showFeedBackScreen
        kind: root.showFeedBackScreen ? ScreenKinds.ScreenKind.feedBackShare : -1
        arguments: FeedbackScreens.intro(root.vm, root.vm, root.feedBackViewModel, root.showCompletionScreen,
                                         root.isActiveFromFeed)
        onDismissRequested: {
            root.showFeedBackScreen = false
            if (root.vm)
                root.vm.requestFeedBackScreen(false)
        }
    }

    // The intro's writes of the player's flags: its own flag false ends the intro (a submitted form).
    Connections {
        target: feedbackIntro.screen
        ignoreUnknownSignals: true
        function onShowCompletionScreenWritten(value) { root.showCompletionScreen = value }
        function onIsActiveFromFeedWritten(value) { root.isActiveFromFeed = value }
        function onIsActiveWritten(value) {
            if (!value) {
                root.showFeedBackScreen = false
                if (root.vm)
                    root.vm.requestFeedBackScreen(false)
            }
        }
    }

    ScreenLoader {
        id: completionPage
        objectName: "completionPage"
        anchors.fill: parent
        readonly property bool shown: root.showCompletionScreen && root.vm !== null && root.vm.hasCourseCompletion
        // The feedback screen the page asked for shows over it.
        visible: shown && !root.showFeedBackScreen
        kind: shown ? ScreenKinds.ScreenKind.courseCompletion : -1
        arguments: AchievementsScreens.courseCompletion(root.vm, root.docVM, undefined, root.observeChange,
                                                         root.showOverlay, root.showCompletionScreen)
        onDismissRequested: root.showCompletionScreen = false
    }
    Connections {
        target: completionPage.screen
        ignoreUnknownSignals: true
        function onShowOverlayWritten(value) { root.showOverlay = value }
    }

    // Whether the learner has finished the item, before it is marked completed: Escape or "Cancel"
    // leaves it as it is.
    property bool confirmingCompletion: false
    property bool completionConfirmed: false
    CourseAlert {
        objectName: "completionConfirmation"
        shown: root.confirmingCompletion
        title: qsTrId("completionConfirmationTitle")
        message: qsTrId("completionConfirmationMessage")
        asks: true
        yesTitle: qsTrId("confirmBtn")
        noTitle: qsTrId("cancelBtn")
        onConfirmed: root.completionConfirmed = true
        onDismissed: {
            const confirmed = root.completionConfirmed
            root.completionConfirmed = false
            root.confirmingCompletion = false
            if (root.vm)
                root.vm.confirmCompletion(confirmed)
        }
    }

    ToastAlert {
        objectName: "feedbackSuccessToast"
        position: "top"
        edgeMargin: 64
        duration: 5000
        kind: "success"
        //% "Thank you! Your feedback has been shared."
        text: qsTrId("feedBackSuccess")
        isPresented: (root.feedBackViewModel as FeedbackState)?.showSuccessToast === true
    }

    ToastAlert {
        id: errorToast
        objectName: "playerError"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 64
        onDismissed: isPresented = false
    }
}
