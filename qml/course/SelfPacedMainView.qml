import QtQuick
import Velmora

// The one screen through which a self-paced course opens (registry kind `selfPacedMain`). It makes
// the course's detail view model once and hands that same instance to the view it shows: a loading
// animation, the course before enrolment, the enrolled course, or a page for a failure (saying that
// there is no connection when no answer came), an empty reply or a status code (each status page with
// a way back). Each appearance (the first show, and each
// return when a screen pushed above it pops) loads the detail again, while the content shown stays.
// The player and the learning-path screen cover it while open, and closing them is such a return.
// It has no back control of its own: the view it shows asks to close through dismissRequested().
Item {
    id: root
    objectName: "selfPacedMain"
    // Escape leaves the failure and empty pages, which have no back of their own; the views
    // shown otherwise take it as their own back.
    Keys.onEscapePressed: event => {
        if (entry.content === SelfPacedMainViewModel.Content.failure
                || entry.content === SelfPacedMainViewModel.Content.noData)
            root.dismissRequested()
        else
            event.accepted = false
    }

    // The Course to open; only its id is read. Left out: the sample course, whose id names none.
    property var selfPacedCourse
    // Whether the course was reached from the feedback flow; handed to the enrolled view unchanged.
    property bool isFromFeedBack: false
    // The opener did not know the course's kind (a search hit): an instructor-led course shows the
    // instructor-led entry here instead.
    property bool handsOverByKind: false
    property LocalizationViewModel localizationVm: null
    readonly property alias entry: entry
    readonly property alias content: content

    signal dismissRequested()

    SelfPacedMainViewModel {
        id: entry
        selfPacedCourse: root.selfPacedCourse
        handsOverByKind: root.handsOverByKind
    }

    Component.onCompleted: entry.appeared()

    // The view of the current content; made again only when the content changes, so a reload that
    // ends where it was keeps the view (and its tab, its open unit) as it is.
    property int shownContent: -1
    property bool shownNoConnection: false

    function showContent() {
        const shown = entry.content
        const noConnection = entry.failureIsNoConnection
        if (shown === shownContent && noConnection === shownNoConnection)
            return
        shownContent = shown
        shownNoConnection = noConnection
        switch (shown) {
        case SelfPacedMainViewModel.Content.enrolled:
            content.setSource("MyCourseDetailView.qml", {
                viewModel: entry.viewModel,
                localizationVm: root.localizationVm,
                isFromFeedBack: root.isFromFeedBack
            })
            break
        case SelfPacedMainViewModel.Content.notEnrolled:
            content.setSource("AllCoursesDetailView.qml", { viewModel: entry.viewModel })
            break
        case SelfPacedMainViewModel.Content.failure:
            // Without an answer from the server, the page says the connection is the reason.
            content.setSource("ErrorView.qml", noConnection
                              ? { objectName: "courseFailure", heading: qsTrId("noNetwork"), message: "" }
                              : { objectName: "courseFailure" })
            break
        case SelfPacedMainViewModel.Content.noData:
            //% "No data found"
            content.setSource("EmptyDataErrorView.qml", { objectName: "courseEmpty", heading: qsTrId("noDataaFount") })
            break
        case SelfPacedMainViewModel.Content.restricted:
            content.setSource("ErrorRestrictedCourse.qml", { objectName: "courseRestricted" })
            break
        case SelfPacedMainViewModel.Content.archived:
            content.setSource("ErrorArchievedCourse.qml", { objectName: "courseArchived" })
            break
        case SelfPacedMainViewModel.Content.deleted:
            content.setSource("ErrorDeletedCourse.qml", { objectName: "courseDeleted" })
            break
        case SelfPacedMainViewModel.Content.instructorLed:
            // The instructor-led entry, which loads the course as its own and asks to close as this does.
            content.setSource("ScreenLoader.qml", {
                objectName: "courseHandedOver",
                kind: entry.handOverKind,
                arguments: entry.handOverArguments,
                focus: true
            })
            // Its keys (Escape, Tab) come from here on.
            content.forceActiveFocus()
            break
        default:
            content.setSource("LoadingAnimationView.qml", { objectName: "courseLoading" })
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

        // The view shown is the screen's focus item: the keys that reach the screen go on into it, so
        // its own Escape (its back) works as it opens, before any Tab; the keys bubble up from it to
        // this screen's own Escape for the failure and empty pages.
        Loader {
            id: content
            objectName: "selfPacedContent"
            anchors.fill: parent
            focus: true
            onLoaded: content.item.focus = true
            Component.onCompleted: root.showContent()
        }

        // What the shown view asks of the entry: to close (its back control or a status page's way
        // back), to load again after a cover closed, or to retry after a failure.
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.dismissRequested() }
            function onDismiss() { root.dismissRequested() }
            function onCoverClosed() { entry.appeared() }
            function onAction() { entry.retry() }
        }

        // The failure and empty pages have no way back of their own.
        CourseBackButton {
            objectName: "entryBackButton"
            visible: entry.content === SelfPacedMainViewModel.Content.failure
                     || entry.content === SelfPacedMainViewModel.Content.noData
            onTapped: root.dismissRequested()
        }
    }
}
