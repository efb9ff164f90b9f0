import QtQuick
import QtQuick.Layouts
import Velmora

// The detail of an instructor-led course the learner is enrolled in (registry kind
// `iltCourseDetailsEnrolled`), as the course's entry shows it: the top bar with the course name and
// its back control, and under it, by the detail view model's state, the about tab, the loading
// animation, the error page with its retry, or the archived, deleted or restricted page. The about
// tab's un-enrol button raises the confirmation here (ILTEnrolledDetailRules); the loading animation
// covers the screen while the un-enrolment runs. Above the page, the feedback card of a completed
// course opens its form with the screen's own feedback view model, as the self-paced screen does.
Rectangle {
    id: root
    objectName: "iltCourseDetailsEnrolled"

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

    signal dismissRequested()

    color: Theme.named("backgroundNew")

    ILTEnrolledDetailRules {
        id: rules
        viewModel: root.viewModel
        courseDetails: root.courseDetails
        onDismissRequested: root.dismissRequested()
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

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        NavigationBar {
            objectName: "iltEnrolledNavigationBar"
            Layout.fillWidth: true
            localizationVm: root.localizationVm
            title: rules.title
            onLeftButton: {
                root.backBool = true
                rules.back()
            }
        }

        CourseFeedBackView {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            courseDetail: feedbackEntry.courseDetails
            feedBackViewModel: root.flowViewModel
        }

        Loader {
            id: content
            objectName: "iltEnrolledContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    property int shownContent: -1

    // The page under the bar, made again only when the detail's state asks for another one: the
    // about tab follows a reloaded detail itself.
    function showContent() {
        if (rules.content === root.shownContent)
            return
        root.shownContent = rules.content
        switch (rules.content) {
        case ILTEnrolledDetailRules.Content.course:
            content.setSource("InstructorLedAboutView.qml", { viewModel: root.viewModel })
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

    Component.onCompleted: root.showContent()
    Connections {
        target: rules
        function onContentChanged() { root.showContent() }
    }
    // A given feedback takes the card away: the course loads again, as the server now says so.
    Connections {
        target: root.flowViewModel
        function onIsFeedBackSubmitted(value: bool) { if (value) rules.retry() }
    }
    // The error page's button loads the detail again.
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onAction() { rules.retry() }
    }

    // Covers the screen while the un-enrolment request runs.
    LoadingAnimationView {
        objectName: "iltUnenrolling"
        anchors.fill: parent
        visible: root.viewModel.isLoadingEnroll
    }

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
