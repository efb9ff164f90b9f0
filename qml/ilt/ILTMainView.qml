import QtQuick
import Velmora

// The one screen through which an instructor-led course opens (registry kind `iltMain`). It loads the
// course's detail by the list item's id each time it comes on screen and shows what the detail's state
// says (ILTMainController): a loading animation, the detail before enrolment, the enrolled detail
// (`iltCourseDetailsEnrolled`), the error page with its retry (also for an enrolment the server
// refused, in the server's words), the empty page, or the completed or deleted notice. It has no back
// control of its own beyond the pages that lack one: the view it shows asks to close through
// dismissRequested().
Item {
    id: root
    objectName: "iltMain"
    // Escape is the screen's back, from wherever its keys are.
    Keys.onEscapePressed: root.dismissRequested()

    // The list item to open, an ILTCourses.
    property var iltCourse
    // The course detail view model; the entry's own (made for the sample course) when none is given.
    property CourseDetailViewModel viewModel: null
    property bool isFromFeedBack: false
    // The copy link's host; the landing has checked it already.
    property string copyLinkHost
    readonly property alias entry: entry
    readonly property alias content: content

    signal dismissRequested()

    ILTMainController {
        id: entry
        iltCourse: root.iltCourse
        viewModel: root.viewModel
    }

    Component.onCompleted: entry.appeared()

    property int shownContent: -1
    property string shownMessage
    property string shownDetailId

    // The view is made again only when what it shows changes: another content, another refusal, or
    // the detail of another course (a reused view model); a reload of the same course keeps it.
    function showContent() {
        const shown = entry.content
        if (shown === shownContent && entry.failureMessage === shownMessage
                && entry.shownDetailId === shownDetailId)
            return
        shownContent = shown
        shownMessage = entry.failureMessage
        shownDetailId = entry.shownDetailId
        const vm = entry.viewModel
        switch (shown) {
        case ILTMainController.Content.enrolled:
            content.setSource("ScreenLoader.qml", {
                objectName: "iltEnrolled",
                kind: ScreenKinds.ScreenKind.iltCourseDetailsEnrolled,
                identifier: entry.courseIdentifier,
                arguments: IltScreens.enrolledDetail(vm, entry.courseDetails, root.isFromFeedBack, false, false)
            })
            break
        case ILTMainController.Content.notEnrolled:
            content.setSource("ILTCourseDetailsEnrollView.qml", {
                viewModel: vm,
                backBool: false,
                isSeatNotAvailable: entry.isSeatNotAvailable,
                cantEnrolle: entry.cantEnrolle,
                limitExeeded: false,
                courseDetails: entry.courseDetails,
                iltCourses: root.iltCourse
            })
            break
        case ILTMainController.Content.failure:
            content.setSource("ErrorView.qml", {
                objectName: "iltFailure",
                message: entry.failureMessage
            })
            break
        case ILTMainController.Content.noData:
            content.setSource("EmptyDataErrorView.qml", { objectName: "iltEmpty", heading: qsTrId("noDataaFount") })
            break
        case ILTMainController.Content.completed:
            content.setSource("ILTCourseNotAvailable.qml", {
                objectName: "iltCompleted", title: qsTrId("iltcourseCompleted"), isCompleted: true
            })
            break
        case ILTMainController.Content.deleted:
            content.setSource("ILTCourseNotAvailable.qml", {
                objectName: "iltDeleted", title: qsTrId("deleteMsg"), isCompleted: false
            })
            break
        default:
            content.setSource("LoadingAnimationView.qml", { objectName: "iltLoading" })
            break
        }
    }

    Connections {
        target: entry
        function onContentChanged() { root.showContent() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0

        // The view shown is the screen's focus item: the keys that reach the screen go on into it and
        // bubble up from it to this screen's Escape, as it opens, before any Tab.
        Loader {
            id: content
            objectName: "iltContent"
            anchors.fill: parent
            focus: true
            onLoaded: content.item.focus = true
            Component.onCompleted: root.showContent()
        }

        // What the shown view asks of the entry: to close, to retry after a failure, or (the detail
        // before enrolment) the hand-off after an enrolment.
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.dismissRequested() }
            function onDismiss() { root.dismissRequested() }
            function onAction() { entry.retry() }
            function onEnrolledHandOff() { entry.handOff() }
        }

        // The failure and empty pages have no way back of their own.
        CourseBackButton {
            objectName: "entryBackButton"
            visible: entry.content === ILTMainController.Content.failure
                     || entry.content === ILTMainController.Content.noData
            onTapped: root.dismissRequested()
        }
    }
}
