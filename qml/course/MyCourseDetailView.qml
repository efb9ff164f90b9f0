import QtQuick
import QtQuick.Layouts
import Velmora

// The enrolled view of a self-paced course: the top bar with the course name and its back control,
// the tabs of an enrolled self-paced course (learn, about, achievements) over their pages, and the
// alert the detail view model asks for (the un-enrol confirmation or the no-permission notice, the
// un-enrolled notice, the certificate share's result). The rules are MyCourseDetailViewModel's.
// It owns the course's feedback view model, which the players it opens share: the feedback card
// above the tabs opens the course's form, and so does a course opened from a feedback link.
Rectangle {
    id: root
    objectName: "myCourseDetail"
    // Escape is the screen's back, from wherever its keys are.
    Keys.onEscapePressed: rules.backTapped()

    required property CourseDetailViewModel viewModel
    // Its own unless the opener lends one.
    property FeedbackState feedBackViewModel: ownFeedback
    property LocalizationViewModel localizationVm: null
    property bool isFromFeedBack: false
    readonly property alias feedbackEntry: feedbackEntry
    property QtObject learningPathPreviewDetailVm: null
    readonly property alias rules: rules
    readonly property alias docVM: docVM

    signal dismissRequested()
    // A screen the unit list covered the course with (the player, a learning path) closed again.
    signal coverClosed()

    color: Theme.base0

    DocumentViewModel {
        id: docVM
    }
    FeedBackViewModel {
        id: ownFeedback
    }
    // The form takes a full feedback view model; an inert state lent instead leaves it the own one.
    readonly property FeedBackViewModel flowViewModel: (feedBackViewModel as FeedBackViewModel) ?? ownFeedback
    CourseFeedbackEntry {
        id: feedbackEntry
        viewModel: root.viewModel
        isFromFeedBack: root.isFromFeedBack
    }
    Component.onCompleted: feedbackEntry.appeared()
    onCoverClosed: feedbackEntry.appeared()
    MyCourseDetailViewModel {
        id: rules
        viewModel: root.viewModel
        docVM: docVM
        onDismissRequested: root.dismissRequested()
    }
    CourseDetailSummary {
        id: summary
        viewModel: root.viewModel
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        NavigationBar {
            objectName: "myCourseNavigationBar"
            Layout.fillWidth: true
            localizationVm: root.localizationVm
            title: summary.name
            onLeftButton: rules.backTapped()
        }

        CourseFeedBackView {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            courseDetail: feedbackEntry.courseDetails
            feedBackViewModel: root.flowViewModel
            // Back from the form the course loads again: a given feedback takes the card away.
            onFormClosed: root.coverClosed()
        }

        CommonCategorySelector {
            objectName: "myCourseTabs"
            Layout.fillWidth: true
            categories: rules.categories
        }

        StackLayout {
            objectName: "myCoursePages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: rules.categories.currentIndex

            PrimaryLearnListView {
                id: learnList
                objectName: "learnPage"
                scrolls: true
                courseDetailVM: root.viewModel
                feedBackViewModel: root.feedBackViewModel
                learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
                fromMyCourse: true
            }
            // An instructor-led course opened here shows the instructor-led about tab.
            Item {
                InstructorLedAbout {
                    id: courseKind
                    viewModel: root.viewModel
                }
                MyCourseDetailAboutView {
                    objectName: "aboutPage"
                    anchors.fill: parent
                    visible: !courseKind.isInstructorLed
                    viewModel: root.viewModel
                }
                Loader {
                    id: iltAbout
                    objectName: "iltAboutPage"
                    anchors.fill: parent
                    readonly property bool wanted: courseKind.isInstructorLed
                    onWantedChanged: choose()
                    Component.onCompleted: choose()
                    function choose() {
                        if (iltAbout.wanted)
                            iltAbout.setSource(Qt.resolvedUrl("InstructorLedAboutView.qml"),
                                               { viewModel: root.viewModel })
                        else
                            iltAbout.source = ""
                    }
                }
            }
            ScreenLoader {
                objectName: "achievementsPage"
                kind: ScreenKinds.ScreenKind.achievements
                identifier: summary.courseIdText
                canGoBack: false
                arguments: AchievementsScreens.achievements(root.viewModel, docVM)
            }
        }
    }

    Connections {
        target: learnList.list
        function onNavigateChanged() { if (!learnList.list.navigate) root.coverClosed() }
        function onIsNavigateChanged() { if (!learnList.list.isNavigate) root.coverClosed() }
    }

    // A course opened from a feedback link opens its form at once.
    FeedbackFlowCover {
        objectName: "linkFeedbackCover"
        shown: feedbackEntry.showFeedBack
        courseDetails: feedbackEntry.courseDetails
        feedBackViewModel: root.flowViewModel
        onCloseRequested: { feedbackEntry.formClosed(); root.coverClosed() }
    }

    ToastAlert {
        objectName: "feedbackSuccessToast"
        position: "top"
        edgeMargin: 64
        duration: 5000
        kind: "success"
        text: qsTrId("feedBackSuccess")
        isPresented: root.flowViewModel.showSuccessToast
        onDismissed: root.flowViewModel.showSuccessToast = false
    }
    ToastAlert {
        objectName: "feedbackAlreadySubmittedToast"
        position: "top"
        edgeMargin: 64
        duration: 5000
        kind: "success"
        //% "You have already shared feedback on this course."
        text: qsTrId("feedbackAlreadySubmitted")
        isPresented: feedbackEntry.feedbackAlredySubmittedToast
        onDismissed: feedbackEntry.feedbackAlredySubmittedToast = false
    }
    ToastAlert {
        objectName: "noFeedbackToast"
        position: "top"
        edgeMargin: 64
        duration: 5000
        kind: "success"
        //% "This course has no feedback form."
        text: qsTrId("feedbackNotAvailable")
        isPresented: feedbackEntry.noFeedBack
        onDismissed: feedbackEntry.noFeedBack = false
    }

    ToastAlert {
        objectName: "contentLockToast"
        position: "top"
        duration: 3000
        isPresented: root.viewModel.showContentLockToast
        text: qsTrId("selfPacedContentLockToast")
        onDismissed: root.viewModel.showContentLockToast = false
    }

    // An un-enrolment that failed: the server's words, or why no answer came. The learner is still
    // enrolled, and the same button tries again.
    ToastAlert {
        objectName: "unenrolFailedToast"
        position: "top"
        edgeMargin: 64
        duration: 5000
        kind: "failure"
        text: root.viewModel.unenrolmentFailure
        isPresented: root.viewModel.unenrolmentFailure !== ""
        onDismissed: root.viewModel.unenrolmentFailure = ""
    }

    CourseAlert {
        objectName: "myCourseAlert"
        shown: root.viewModel.isAlertPresented
        title: rules.alertTitleKey === "" ? "" : qsTrId(rules.alertTitleKey)
        message: qsTrId(rules.alertMessageKey)
        asks: rules.alertAsks
        onConfirmed: rules.alertConfirmed()
        onDismissed: rules.alertDismissed()
    }
}
