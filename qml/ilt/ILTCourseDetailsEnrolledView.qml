pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The detail of an instructor-led course the learner is enrolled in (registry kind
// `iltCourseDetailsEnrolled`), as the course's entry shows it: the top bar with the course name and
// its back control, and under it, by the detail view model's state, the course (the feedback card,
// the tab strip and the four pages: the units, about, instructors and achievements), the loading
// animation, the error page with its retry, the empty message, or the archived, deleted or restricted
// page. The rules are ILTEnrolledDetailRules'. It owns the alert the detail view model asks for, the
// toasts of a locked unit, an enrolment and the feedback, the form a feedback link opens, and the
// capture guard; the loading animation covers the screen while an un-enrolment runs.
Rectangle {
    id: root
    objectName: "iltCourseDetailsEnrolled"
    // Escape is the screen's back, from wherever its keys are (an open alert takes it first).
    Keys.onEscapePressed: root.goBack()

    required property CourseDetailViewModel viewModel
    // The detail the entry loaded (a CourseDetail).
    property var courseDetails
    property bool isFromFeedBack: false
    property bool backBool: false
    property bool isActiveFromFeed: false
    property LocalizationViewModel localizationVm: null
    // Its own unless the opener lends one.
    property FeedbackState feedBackViewModel: ownFeedback
    readonly property alias feedbackEntry: feedbackEntry
    readonly property alias rules: rules
    readonly property alias content: content
    // Document and certificate sharing for the achievements page; its own unless the opener lends
    // one. Its share result picks the LinkedIn alert's text.
    property DocumentViewModel docVM: ownDocVM

    signal dismissRequested()

    color: Theme.named("backgroundNew")

    function goBack() {
        root.backBool = true
        rules.back()
    }
    // Each appearance: the first show, and each return from a screen over it.
    function appeared() {
        rules.appeared()
        feedbackEntry.appeared()
    }

    DocumentViewModel {
        id: ownDocVM
    }
    ILTEnrolledDetailRules {
        id: rules
        viewModel: root.viewModel
        docVM: root.docVM
        courseDetails: root.courseDetails
        onDismissRequested: root.dismissRequested()
    }

    CourseDetailSummary {
        id: summary
        viewModel: root.viewModel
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
    Component.onCompleted: {
        root.showContent()
        root.appeared()
    }

    HideWithScreenshot {
        anchors.fill: parent
        protect: MediaRules.preventScreenshotScreenrecord()
        isAlertNeeded: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            NavigationBar {
                objectName: "iltEnrolledNavigationBar"
                Layout.fillWidth: true
                localizationVm: root.localizationVm
                title: rules.title
                onLeftButton: root.goBack()
            }

            // The course: the feedback card, the tabs and their four pages, which lie side by side,
            // the selected one in place; they are built once, so each keeps its state across tab
            // switches, and exist while the screen shows its information.
            Repeater {
                model: rules.content === ILTEnrolledDetailRules.Content.course ? 1 : 0

                ColumnLayout {
                    objectName: "iltEnrolledCourse"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0

                    CourseFeedBackView {
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        courseDetail: feedbackEntry.courseDetails
                        feedBackViewModel: root.flowViewModel
                        onFormClosed: root.appeared()
                    }

                    CommonCategorySelector {
                        objectName: "iltEnrolledTabs"
                        Layout.fillWidth: true
                        categories: rules.categories
                        bgColor: Theme.named("backgroundNew")
                        Keys.onLeftPressed: rules.moveTab(-1)
                        Keys.onRightPressed: rules.moveTab(1)
                    }

                    Item {
                        id: pager
                        objectName: "iltEnrolledPages"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true

                        Repeater {
                            model: rules.seeInfo ? 1 : 0

                            Item {
                                width: pager.width
                                height: pager.height

                                Item {
                                    id: learnPage
                                    objectName: "learnPage"
                                    readonly property int offset: rules.pageOffsets[0] ?? 0
                                    width: pager.width
                                    height: pager.height
                                    x: offset * pager.width
                                    // Only the page in place takes the keys.
                                    visible: offset === 0

                                    PrimaryLearnListViewForILT {
                                        objectName: "iltLearnList"
                                        // Inset 16 on both sides.
                                        x: 16
                                        width: learnPage.width - 32
                                        height: learnPage.height
                                        scrolls: true
                                        courseDetailVM: root.viewModel
                                        feedBackViewModel: root.flowViewModel
                                        fromMyCourse: true
                                        onPushedScreenClosed: root.appeared()
                                    }
                                }
                                Item {
                                    id: aboutPage
                                    objectName: "aboutPage"
                                    readonly property int offset: rules.pageOffsets[1] ?? 0
                                    width: pager.width
                                    height: pager.height
                                    x: offset * pager.width
                                    visible: offset === 0
                                    InstructorLedAboutView {
                                        anchors.fill: parent
                                        viewModel: root.viewModel
                                    }
                                }
                                Item {
                                    id: instructorsPage
                                    objectName: "instructorsPage"
                                    readonly property int offset: rules.pageOffsets[2] ?? 0
                                    width: pager.width
                                    height: pager.height
                                    x: offset * pager.width
                                    visible: offset === 0
                                    InstructorView {
                                        anchors.fill: parent
                                        instructors: rules.instructors
                                    }
                                }
                                ScreenLoader {
                                    objectName: "achievementsPage"
                                    readonly property int offset: rules.pageOffsets[3] ?? 0
                                    width: pager.width
                                    height: pager.height
                                    x: offset * pager.width
                                    visible: offset === 0
                                    kind: ScreenKinds.ScreenKind.achievements
                                    identifier: summary.courseIdText
                                    canGoBack: false
                                    arguments: AchievementsScreens.achievements(root.viewModel, root.docVM)
                                }
                            }
                        }
                    }
                }
            }

            // Any other state's page.
            Loader {
                id: content
                objectName: "iltEnrolledContent"
                visible: rules.content !== ILTEnrolledDetailRules.Content.course
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }


    property int shownContent: -1

    // The page under the bar, made again only when the detail's state asks for another one: the
    // course content follows a reloaded detail itself.
    function showContent() {
        if (rules.content === root.shownContent)
            return
        root.shownContent = rules.content
        switch (rules.content) {
        case ILTEnrolledDetailRules.Content.course:
            content.source = ""
            break
        case ILTEnrolledDetailRules.Content.loading:
            content.setSource("LoadingAnimationView.qml", { objectName: "iltEnrolledLoading" })
            break
        case ILTEnrolledDetailRules.Content.failure:
            content.setSource("ErrorView.qml", {
                objectName: "iltEnrolledFailure",
                title: qsTrId("refresh"),
                heading: qsTrId("somethingWentWrong"),
                message: qsTrId("retyLater")
            })
            break
        case ILTEnrolledDetailRules.Content.noData:
            content.setSource("ErrorMessageView.qml", {
                objectName: "iltEnrolledNoData", message: root.viewModel.viewStateMessage
            })
            break
        case ILTEnrolledDetailRules.Content.archived:
            content.setSource("ErrorArchievedCourse.qml")
            break
        case ILTEnrolledDetailRules.Content.deleted:
            content.setSource("ErrorDeletedCourse.qml")
            break
        case ILTEnrolledDetailRules.Content.restricted:
            content.setSource("ErrorRestrictedCourse.qml")
            break
        default:
            content.source = ""
            break
        }
    }

    Connections {
        target: rules
        function onContentChanged() { root.showContent() }
    }
    // A given feedback takes the card away: the course loads again, as the server now says so.
    Connections {
        target: root.flowViewModel
        function onIsFeedBackSubmitted(value: bool) { if (value) rules.retry() }
    }
    // The error page's button loads the detail again; the status pages' way back leaves.
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onAction() { rules.retry() }
        function onDismissRequested() { root.goBack() }
        function onDismiss() { root.goBack() }
    }

    // A course opened from a feedback link opens its form at once, once.
    FeedbackFlowCover {
        objectName: "linkFeedbackCover"
        shown: feedbackEntry.showFeedBack
        courseDetails: feedbackEntry.courseDetails
        feedBackViewModel: root.flowViewModel
        isActiveFromFeed: root.isActiveFromFeed
        onIsActiveFromFeedWritten: value => root.isActiveFromFeed = value
        onCloseRequested: { feedbackEntry.formClosed(); root.appeared() }
    }

    // Covers the screen while the un-enrolment request runs.
    LoadingAnimationView {
        objectName: "iltUnenrolling"
        anchors.fill: parent
        visible: root.viewModel.isLoadingEnroll
    }

    ToastAlert {
        objectName: "iltLockedToast"
        position: "top"
        edgeMargin: 64
        duration: 3000
        kind: "notice"
        //% "This unit is locked for now."
        text: qsTrId("iltLockedToast")
        isPresented: root.viewModel.unitLockToast
        onDismissed: root.viewModel.unitLockToast = false
    }
    ToastAlert {
        objectName: "iltEnrolledToast"
        position: "top"
        edgeMargin: 64
        duration: 3000
        kind: "success"
        //% "You are enrolled in this course."
        text: qsTrId("iltEnrolled")
        isPresented: root.viewModel.showEnrollToast
        onDismissed: root.viewModel.showEnrollToast = false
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
        text: qsTrId("feedbackNotAvailable")
        isPresented: feedbackEntry.noFeedBack
        onDismissed: feedbackEntry.noFeedBack = false
    }
    // An un-enrolment that failed: the server's words, or why no answer came. The learner stays.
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
        objectName: "iltEnrolledAlert"
        shown: root.viewModel.isAlertPresented
        title: rules.alertTitleKey === "" ? "" : qsTrId(rules.alertTitleKey)
        message: qsTrId(rules.alertMessageKey)
        asks: rules.alertAsks
        onConfirmed: rules.alertConfirmed()
        onDismissed: rules.alertDismissed()
    }
}
