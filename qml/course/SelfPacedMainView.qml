import QtQuick
import Velmora

// The one screen through which a self-paced course opens (registry kind `selfPacedMain`). It makes
// the course's detail view model once and hands that same instance to the view it shows: a loading
// animation, the course before enrolment, the enrolled course, or a page for a failure, an empty reply
// or a status code (each status page with a way back). Each appearance (the first show, and each
// return when a screen pushed above it pops) loads the detail again, while the content shown stays.
// The player and the learning-path screen cover it while open, and closing them is such a return.
// It has no back control of its own: the view it shows asks to close through dismissRequested().
Item {
    id: root
    objectName: "selfPacedMain"

    // The Course to open; only its id is read. Left out: the sample course, whose id names none.
    property var selfPacedCourse
    // Whether the course was reached from the feedback flow; handed to the enrolled view unchanged.
    property bool isFromFeedBack: false
    // The host's feedback state, when the opener has one.
    property FeedbackState feedBackViewModel: null
    property LocalizationViewModel localizationVm: null
    readonly property alias entry: entry
    readonly property alias content: content

    signal dismissRequested()

    SelfPacedMainViewModel {
        id: entry
        selfPacedCourse: root.selfPacedCourse
    }

    Component.onCompleted: entry.appeared()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0

        Loader {
            id: content
            objectName: "selfPacedContent"
            anchors.fill: parent
            sourceComponent: {
                switch (entry.content) {
                case SelfPacedMainViewModel.enrolled:
                    return enrolledView
                case SelfPacedMainViewModel.notEnrolled:
                    return notEnrolledView
                case SelfPacedMainViewModel.failure:
                    return failureView
                case SelfPacedMainViewModel.noData:
                    return emptyView
                case SelfPacedMainViewModel.restricted:
                    return restrictedView
                case SelfPacedMainViewModel.archived:
                    return archivedView
                case SelfPacedMainViewModel.deleted:
                    return deletedView
                default:
                    return loadingView
                }
            }
        }

        // The failure and empty pages have no way back of their own.
        CourseBackButton {
            objectName: "entryBackButton"
            visible: entry.content === SelfPacedMainViewModel.failure
                     || entry.content === SelfPacedMainViewModel.noData
            onTapped: root.dismissRequested()
        }
    }

    Component {
        id: loadingView
        LoadingAnimationView {
            objectName: "courseLoading"
        }
    }
    Component {
        id: enrolledView
        MyCourseDetailView {
            viewModel: entry.viewModel
            feedBackViewModel: root.feedBackViewModel
            localizationVm: root.localizationVm
            isFromFeedBack: root.isFromFeedBack
            onDismissRequested: root.dismissRequested()
            onCoverClosed: entry.appeared()
        }
    }
    Component {
        id: notEnrolledView
        AllCoursesDetailView {
            viewModel: entry.viewModel
            onDismissRequested: root.dismissRequested()
            onCoverClosed: entry.appeared()
        }
    }
    Component {
        id: failureView
        ErrorView {
            objectName: "courseFailure"
            onAction: entry.retry()
        }
    }
    Component {
        id: emptyView
        EmptyDataErrorView {
            objectName: "courseEmpty"
            //% "No data found"
            heading: qsTrId("noDataaFount")
        }
    }
    Component {
        id: restrictedView
        ErrorRestrictedCourse {
            objectName: "courseRestricted"
            onDismiss: root.dismissRequested()
        }
    }
    Component {
        id: archivedView
        ErrorArchievedCourse {
            objectName: "courseArchived"
            onDismiss: root.dismissRequested()
        }
    }
    Component {
        id: deletedView
        ErrorDeletedCourse {
            objectName: "courseDeleted"
            onDismiss: root.dismissRequested()
        }
    }
}
