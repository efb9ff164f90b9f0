import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The feedback intro the player and the test screen show over a finished course: an invitation with
// Cancel and Share feedback. Share pushes the feedback flow on the intro's own stack; Cancel clears the
// opener's from-feed flag, tells the player and the openers, and asks to be dismissed. The openers'
// flags are initial values; the intro reports its writes through the …Written signals.
FocusScope {
    id: root
    objectName: "feedBackShare"

    property bool isActive: true
    property var showCompletionScreen: false
    property bool isActiveFromFeed: false
    property var courseDetails: undefined
    property ContainerViewModel vm: null
    property ContainerViewModel containerViewModel: null
    property FeedbackState feedBackViewModel: null
    property bool showFeedBackQuestionOptions: false

    // The course the flow is about: the one handed over, else the player's.
    readonly property var shownCourse: courseDetails !== undefined && courseDetails !== null
                                       && typeof courseDetails === "object"
                                       ? courseDetails
                                       : FeedbackScreens.courseDetailsOf(containerViewModel ?? vm)

    signal dismissRequested()
    signal showCompletionScreenWritten(bool value)
    signal isActiveFromFeedWritten(bool value)
    signal isActiveWritten(bool value)

    function cancel() {
        isActiveFromFeed = false
        isActiveFromFeedWritten(false)
        const player = containerViewModel ?? vm
        if (player)
            player.requestFeedBackScreen(false)
        if (feedBackViewModel)
            feedBackViewModel.sendShareViewCanceld(true)
        dismissRequested()
    }

    function share() { showFeedBackQuestionOptions = true }

    onShowFeedBackQuestionOptionsChanged: {
        if (showFeedBackQuestionOptions && stack.depth === 1) {
            const flow = stack.push(Qt.resolvedUrl("ScreenLoader.qml"), {
                objectName: "feedbackFlow",
                kind: ScreenKinds.ScreenKind.feedBackShareMain,
                arguments: FeedbackScreens.flow(root.shownCourse, root.feedBackViewModel, root.isActive,
                                                root.isActiveFromFeed)
            })
            const loader = flow as ScreenLoader
            if (loader) {
                loader.dismissRequested.connect(() => { root.showFeedBackQuestionOptions = false })
                // The flow's writes of the opener's flags reach the opener.
                const screen = loader.screen as FeedBackShareMainView
                if (screen) {
                    screen.isActiveWritten.connect(value => { root.isActive = value; root.isActiveWritten(value) })
                    screen.isActiveFromFeedWritten.connect(value => {
                        root.isActiveFromFeed = value
                        root.isActiveFromFeedWritten(value)
                    })
                }
            }
        } else if (!showFeedBackQuestionOptions && stack.depth > 1) {
            stack.pop()
            shareButton.forceActiveFocus()
        }
    }

    Component.onCompleted: {
        showCompletionScreen = false
        showCompletionScreenWritten(false)
        shareButton.forceActiveFocus()
    }

    StackView {
        id: stack
        objectName: "feedbackIntroStack"
        anchors.fill: parent
        // The flow replaces the intro at once: no slide that holds the keys and taps back meanwhile.
        pushEnter: Transition {}
        pushExit: Transition {}
        popEnter: Transition {}
        popExit: Transition {}

        initialItem: Rectangle {
            objectName: "feedbackIntroPage"
            color: Theme.backgroundNew

            Keys.onEscapePressed: root.cancel()

            ColumnLayout {
                anchors.fill: parent
                spacing: 20

                Item { Layout.fillHeight: true }
                AssetImage {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 80
                    name: "comment"
                    template: true
                    tint: Theme.neutrals700
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    spacing: 5
                    Text {
                        objectName: "shareYourFeedback"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        //% "Share your feedback"
                        text: qsTrId("shareYourFeedback")
                        font: TextStyle.heading3
                        color: Theme.neutralsBase1
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Text {
                        objectName: "shareFeedbackLbl"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        //% "Tell us what worked and what could be better in this course."
                        text: qsTrId("shareFeedbackLbl")
                        font: TextStyle.contentRegular16
                        color: Theme.neutrals700
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                Item { Layout.fillHeight: true }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 16
                    spacing: 12
                    AuthButton {
                        id: cancelButton
                        objectName: "cancelButton"
                        Layout.preferredWidth: 120
                        Layout.fillWidth: false
                        title: "cancelBtn"
                        color: Theme.base0
                        forgoroundColor: Theme.primary
                        KeyNavigation.tab: shareButton
                        onAction: root.cancel()
                    }
                    AuthButton {
                        id: shareButton
                        objectName: "shareButton"
                        //% "Share feedback"
                        title: "sharefeedback"
                        color: Theme.primary
                        KeyNavigation.tab: cancelButton
                        onAction: root.share()
                    }
                }
            }
        }
    }
}
