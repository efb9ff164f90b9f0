pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The question screen of one attempt, pushed by the course player: the top bar with its progress, the
// timer row, the summary grid with the question view over it inside the capture guard, and over these
// the result page, the feedback invitation, the loading animation and the toast; the course completion
// screen covers the window. The rules, the timer included, are the TestInterfaceController's; the
// screen never closes itself: it asks its owner through dismissRequested().
Rectangle {
    id: root

    // The live fetch of the stored attempts (the first one is taken).
    property var questionSets: null
    // The item whose test is taken (a Secondary); the player's current item when not given.
    property var secondary
    property real secondaryId: 0
    // The player's starting timer value, in seconds.
    property real timeRemaning: 0
    // The player's placeholder for the completion screen (a CourseCompletion); empty keeps the screen's.
    property var courseCompletion
    property var observeChange: function () {}
    // The player's flag that keeps this screen pushed; the screen clears it as its rules say.
    property bool navigate: true
    required property TestViewModel testVM
    property ContainerViewModel containerViewModel: null
    property ContainerViewModel vm: null
    property QtObject feedBackViewModel: null
    property DocumentViewModel docVM: null

    readonly property ContainerViewModel cvm: containerViewModel ? containerViewModel : vm
    readonly property TestInterfaceController controller: screen
    // Once the screen asked to close, it asks no more.
    property bool closing: false

    signal dismissRequested()

    function close() {
        if (closing)
            return
        closing = true
        dismissRequested()
    }

    objectName: "testInterfaceView"
    implicitWidth: 390
    implicitHeight: 844
    color: Theme.base0

    TestInterfaceController {
        id: screen
        testVM: root.testVM
        cvm: root.cvm
        feedBackViewModel: root.feedBackViewModel as FeedbackState
        onDismissRequested: root.close()
        onNavigateCleared: {
            root.navigate = false
            root.close()
        }
        onFadeRequested: fade.restart()
        onOpacityReset: {
            fade.stop()
            timerValue.opacity = 1
        }
    }

    Component.onCompleted: {
        if (root.secondary !== undefined && root.secondary !== null)
            screen.secondary = root.secondary
        if (root.courseCompletion !== undefined && root.courseCompletion !== null)
            screen.courseCompletionObject = root.courseCompletion
        screen.timeRemaning = root.timeRemaning
        screen.appeared()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The header: the top bar and its progress, and the timer row at the trailing edge.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            NavigationBar {
                objectName: "testTopBar"
                visible: screen.showsTopBar
                Layout.fillWidth: true
                localizationVm: language
                title: ""
                showLeftButton: true
                showRightButton: false
                showLanguagePicker: false
                onLeftButton: screen.back()

                LocalizationViewModel {
                    id: language
                }
            }
            ProgressBarView {
                objectName: "testProgress"
                visible: screen.showsTopBar
                Layout.fillWidth: true
                value: screen.progressShown
            }
            RowLayout {
                objectName: "timerRow"
                visible: screen.showsTimerRow
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 16
                Layout.topMargin: 8
                spacing: 4

                Text {
                    objectName: "timerLabel"
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignBaseline
                    text: qsTrId(screen.timerLabelKey)
                    font: TextStyle.heading5
                    color: Theme.neutrals700
                }
                Text {
                    id: timerValue
                    objectName: "timerValue"
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignBaseline
                    text: screen.timerText
                    font: TextStyle.heading5
                    color: Theme.neutralsBase1
                }
            }
        }

        // The content, from back to front.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            HideWithScreenshot {
                objectName: "testAreaGuard"
                anchors.fill: parent
                // What covers the questions (the result page, the feedback invitation, the waiting
                // animation) takes the keys: the controls beneath take none.
                enabled: !screen.showTestResultsView && !screen.showFeedback && !root.testVM.isLoading
                protect: MediaRules.preventScreenshotScreenrecord()
                isAlertNeeded: true

                TestAssessmentView {
                    objectName: "summaryView"
                    visible: screen.showAssessmentSummaryView
                    anchors.fill: parent
                    testVM: root.testVM
                    cvm: root.cvm
                    timeRemaning: screen.timeRemaning
                    callInProgress: false
                    onQuestionOpened: (number, progress) => {
                        screen.currentQuestionNum = number
                        screen.progressValueCount = progress
                        screen.showQuestionsView = true
                    }
                }
                TestQuestionAnswerView {
                    objectName: "questionView"
                    visible: screen.showQuestionsView
                    anchors.fill: parent
                    testVM: root.testVM
                    cvm: root.cvm
                    currentQuestionNum: screen.currentQuestionNum
                    progressValueCount: screen.progressValueCount
                    timeRemaning: screen.timeRemaning
                    submitQuestionSet: screen.submitQuestionSet
                    onMoved: (number, progress) => {
                        screen.currentQuestionNum = number
                        screen.progressValueCount = progress
                    }
                    onSummaryRequested: screen.showQuestionsView = false
                    onToastRequested: (kind, message) => {
                        screen.activeToast = kind
                        screen.toastMessage = message
                        screen.showToast = true
                    }
                }
            }

            TestCompletionView {
                objectName: "testCompletionView"
                anchors.fill: parent
                visible: screen.showTestResultsView
                enabled: !screen.showFeedback && !root.testVM.isLoading
                secondary: screen.secondary
                progressValueCount: screen.progressValueCount
                testVM: root.testVM
                cvm: root.cvm
                onDismissRequested: root.close()
            }

            ScreenLoader {
                objectName: "feedbackInvitation"
                anchors.fill: parent
                visible: screen.showFeedback
                kind: screen.showFeedback ? ScreenKinds.ScreenKind.feedBackShare : -1
                arguments: FeedbackScreens.intro(root.cvm, root.cvm, root.feedBackViewModel,
                                                 screen.showCourseCompletion, root.navigate,
                                                 FeedbackScreens.courseDetailsOf(root.cvm))
                onDismissRequested: screen.showFeedback = false
            }

            // The waiting animation plays once each time it appears, so it is made anew each time.
            Loader {
                objectName: "loadingLayer"
                anchors.fill: parent
                active: root.testVM.isLoading
                source: "LoadingAnimationView.qml"
            }
        }

        Item {
            Layout.preferredHeight: 0
        }
    }

    // The timer value fades out and back in each second of the last minute.
    SequentialAnimation {
        id: fade
        NumberAnimation {
            target: timerValue
            property: "opacity"
            to: 0
            duration: 500
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: timerValue
            property: "opacity"
            to: 1
            duration: 1000
            easing.type: Easing.InOutQuad
        }
    }

    ToastAlert {
        objectName: "testToast"
        position: "top"
        isPresented: screen.showToast
        text: screen.toastMessage
        duration: 2000
        kind: screen.toastKind === "wrong" ? "warning" : screen.toastKind === "correct" ? "success" : "system"
        onDismissed: screen.showToast = false
    }

    // The course completion screen, presented over the whole window; its end closes this screen.
    Popup {
        id: completionCover
        objectName: "completionCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: completionCover }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : root.width
        height: parent ? parent.height : root.height
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        visible: screen.showCourseCompletion
        onClosed: if (!root.closing) screen.completionPresentationEnded()

        contentItem: ScreenLoader {
            objectName: "completionScreen"
            kind: completionCover.visible ? ScreenKinds.ScreenKind.courseCompletion : -1
            arguments: AchievementsScreens.courseCompletion(root.cvm, root.docVM, screen.courseCompletionObject,
                                                             root.observeChange, false, true)
            onDismissRequested: screen.showCourseCompletion = false
        }
    }
}
