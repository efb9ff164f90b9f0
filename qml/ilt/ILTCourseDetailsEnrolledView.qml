import QtQuick
import QtQuick.Layouts
import Velmora

// The detail of an instructor-led course the learner is enrolled in (registry kind
// `iltCourseDetailsEnrolled`), as the course's entry shows it: the top bar with the course name and
// its back control, and under it, by the detail view model's state, the about tab, the loading
// animation, the error page with its retry, or the archived, deleted or restricted page. The about
// tab's un-enrol button raises the confirmation here (ILTEnrolledDetailRules); the loading animation
// covers the screen while the un-enrolment runs.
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

        Loader {
            id: content
            objectName: "iltEnrolledContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: {
                switch (rules.content) {
                case ILTEnrolledDetailRules.Content.course: return about
                case ILTEnrolledDetailRules.Content.loading: return loading
                case ILTEnrolledDetailRules.Content.failure: return failure
                case ILTEnrolledDetailRules.Content.noData: return noData
                case ILTEnrolledDetailRules.Content.archived: return archived
                case ILTEnrolledDetailRules.Content.deleted: return deleted
                case ILTEnrolledDetailRules.Content.restricted: return restricted
                default: return null
                }
            }
        }
    }

    Component {
        id: about
        InstructorLedAboutView {
            viewModel: root.viewModel
        }
    }
    Component {
        id: loading
        LoadingAnimationView { objectName: "iltEnrolledLoading" }
    }
    Component {
        id: failure
        ErrorView {
            objectName: "iltEnrolledFailure"
            title: qsTrId("refresh")
            heading: qsTrId("somethingWentWrong")
            message: qsTrId("retyLater")
            onAction: rules.retry()
        }
    }
    Component {
        id: noData
        ErrorMessageView {
            objectName: "iltEnrolledNoData"
            message: root.viewModel.viewStateMessage
        }
    }
    Component {
        id: archived
        ErrorArchievedCourse {}
    }
    Component {
        id: deleted
        ErrorDeletedCourse {}
    }
    Component {
        id: restricted
        ErrorRestrictedCourse {}
    }

    // Covers the screen while the un-enrolment request runs.
    LoadingAnimationView {
        objectName: "iltUnenrolling"
        anchors.fill: parent
        visible: root.viewModel.isLoadingEnroll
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
