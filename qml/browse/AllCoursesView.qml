import QtQuick
import Velmora

// The Browse tab's page: the Browse tab from edge to edge, with the host's option state handed down to
// its lists' cards, and the toast that confirms a copied link (two seconds on the app's clock, or until
// tapped; its end lowers the host's flag).
Item {
    id: root
    objectName: "allCoursesView"

    required property CoursesViewModel coursesViewModel
    required property InstructorLedCourseViewModel instructorLedCourseViewModel
    property EventViewmodel eventVM: null
    property BrowseLearningPathViewModel browseLearningPathVm: null
    property BrowseBookViewModel browseBookVm: null
    property SnippetViewModel snippetVM: null
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    readonly property alias tab: tab

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 760

    BrowseSearchView {
        id: tab
        anchors.fill: parent
        coursesViewModel: root.coursesViewModel
        instructorLedCourseViewModel: root.instructorLedCourseViewModel
        eventVM: root.eventVM
        browseLearningPathVm: root.browseLearningPathVm
        browseBookVm: root.browseBookVm
        snippetVM: root.snippetVM
        mainViewModel: root.mainViewModel
        hostState: root.hostState
    }

    ToastAlert {
        objectName: "copiedToast"
        position: "top"
        kind: "success"
        text: qsTrId("copiedToClip")
        isPresented: root.hostState ? root.hostState.showCopyToast : false
        onDismissed: if (root.hostState) root.hostState.showCopyToast = false
    }
}
