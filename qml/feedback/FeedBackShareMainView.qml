import QtQuick
import QtQuick.Layouts
import Velmora

// The course feedback flow: loads the course's form each time it is shown and shows, by the view
// model's state, the loading animation, the error page (with retry where retrying can help), the empty
// page, or the question page. It owns the flow's answers (its page rules, made afresh with it) and asks
// to be dismissed once the answers were submitted. The content is guarded from screen capture when the
// stored switch asks for it.
HideWithScreenshot {
    id: root
    objectName: "feedBackShareMain"

    required property FeedBackViewModel feedBackViewModel
    property var courseDetails: undefined
    property bool isActive: false
    property bool isActiveFromFeed: false
    property LocalizationViewModel localizationVm: null
    // False only where the screen is shown alone in a state set up beforehand (the tour).
    property bool loadsOnAppearance: true
    readonly property alias rules: pageRules

    signal dismissRequested()
    signal isActiveWritten(bool value)
    signal isActiveFromFeedWritten(bool value)

    implicitWidth: 390
    implicitHeight: 844
    protect: MediaRules.preventScreenshotScreenrecord()
    isAlertNeeded: true

    FeedBackPageRules {
        id: pageRules
        viewModel: root.feedBackViewModel
        courseDetails: root.courseDetails
        onDismissRequested: root.dismissRequested()
        onIsActiveWritten: value => { root.isActive = value; root.isActiveWritten(value) }
        onIsActiveFromFeedWritten: value => { root.isActiveFromFeed = value; root.isActiveFromFeedWritten(value) }
    }

    Component.onCompleted: {
        if (loadsOnAppearance)
            pageRules.load()
        placeQuestionPage()
    }

    Connections {
        target: root.feedBackViewModel
        function onIsFeedBackSubmitted(value) { if (value) root.dismissRequested() }
    }

    readonly property string shown: feedBackViewModel.shown
    readonly property bool showsQuestions: shown === "questions"

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundNew

        // The states other than the questions, under a bar with the way back.
        FocusScope {
            anchors.fill: parent
            visible: !root.showsQuestions
            focus: !root.showsQuestions
            Keys.onEscapePressed: root.dismissRequested()

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                NavigationBar {
                    objectName: "flowNavigationBar"
                    Layout.fillWidth: true
                    localizationVm: root.localizationVm
                    title: qsTrId("sharefeedback")
                    onLeftButton: root.dismissRequested()
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    LoadingAnimationView {
                        objectName: "flowLoading"
                        anchors.centerIn: parent
                        visible: root.shown === "loading"
                    }
                    ErrorView {
                        objectName: "flowError"
                        anchors.fill: parent
                        anchors.bottomMargin: 26
                        visible: root.shown === "failure"
                        error: root.feedBackViewModel.failureText
                        canRetry: root.feedBackViewModel.canRetry
                        onAction: root.feedBackViewModel.retry()
                    }
                    // An empty form, and a status the flow has no page of its own for.
                    EmptyDataErrorView {
                        objectName: "flowEmpty"
                        anchors.fill: parent
                        visible: root.shown === "empty"
                        heading: qsTrId("noEventFound")
                    }
                }
            }
        }

        // Made anew each time the questions come, so that the page starts on its first question.
        Loader {
            id: questionPage
            objectName: "questionPageHolder"
            anchors.fill: parent
            focus: root.showsQuestions
        }
    }

    function placeQuestionPage() {
        if (showsQuestions)
            questionPage.setSource(Qt.resolvedUrl("FeedBackQuestionOptionsView.qml"), {
                rules: pageRules,
                feedBackViewModel: root.feedBackViewModel,
                localizationVm: root.localizationVm
            })
        else
            questionPage.source = ""
    }
    onShowsQuestionsChanged: placeQuestionPage()
}
