import QtQuick
import Velmora

// The Browse tab: a header of the search row and the category strip, casting its shadow onto the list
// of the shown category (the course list, the instructor-led list of the registry's `iltCourse` kind,
// the snippets page, the events page of its `eventMain` kind, the learning paths of its
// `learningPathMain` kind, or the books of its `browseBookMain` kind).
// Each list loads its own data; when a list comes on screen the other lists' searches and filter
// counts are cleared (the selecter says how). While snippets are shown and the server asks for it, the
// whole tab is guarded against captures, with the guard's alert.
Item {
    id: root
    objectName: "browseSearchView"

    required property CoursesViewModel coursesViewModel
    required property InstructorLedCourseViewModel instructorLedCourseViewModel
    // The events page's list (the registry's `eventMain` kind); without one the events category shows
    // nothing.
    property EventViewmodel eventVM: null
    // The learning-path category's list (the registry's `learningPathMain` kind); without one the
    // category shows nothing.
    property BrowseLearningPathViewModel browseLearningPathVm: null
    // The book category's list (the registry's `browseBookMain` kind); without one the category shows
    // nothing.
    property BrowseBookViewModel browseBookVm: null
    // The snippets category's list (the root's); without one the category shows nothing.
    property SnippetViewModel snippetVM: null
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    // The strip's selection, the tab's own.
    property BrowseCourseCategorySelecterModel selecter: BrowseCourseCategorySelecterModel {}
    readonly property int shownCategory: root.selecter.shownCategory
    readonly property alias strip: strip
    readonly property alias header: searchHeader
    readonly property alias headerRules: headerRules
    readonly property alias captureGuard: guard

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 760

    onShownCategoryChanged: root.showList()
    onSnippetVMChanged: if (root.shownCategory === root.selecter.snippets) root.showList()
    Component.onCompleted: {
        root.selecter.tabAppeared()
        root.showList()
    }

    // The course and snippet lists are made while their category is shown, and go when another is.
    function showList() {
        if (root.shownCategory === root.selecter.courses)
            courses.setSource("CoursesView.qml", {
                viewModel: root.coursesViewModel,
                mainViewModel: root.mainViewModel,
                hostState: root.hostState
            })
        else
            courses.source = ""
        if (root.shownCategory === root.selecter.snippets && root.snippetVM)
            snippets.setSource("SnippetMainView.qml", {
                snippetVm: root.snippetVM,
                mainViewModel: root.mainViewModel,
                hostState: root.hostState
            })
        else
            snippets.source = ""
        if (root.shownCategory >= 0)
            root.selecter.listAppeared(root.shownCategory)
        headerRules.refresh()
    }

    NewSearchViewRules {
        id: headerRules
        category: root.shownCategory
        coursesViewModel: root.coursesViewModel
        instructorLedCourseViewModel: root.instructorLedCourseViewModel
        snippetVM: root.snippetVM
        eventVM: root.eventVM
        browseLearningPathVm: root.browseLearningPathVm
        browseBookVm: root.browseBookVm
    }

    HideWithScreenshot {
        id: guard
        objectName: "browseCaptureGuard"
        anchors.fill: parent
        protect: root.selecter.guardsCaptures
        isAlertNeeded: true

        Rectangle {
            anchors.fill: parent
            color: Theme.named("backgroundNew")
        }

        Item {
            id: listArea
            objectName: "browseList"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width

            Loader {
                id: courses
                objectName: "courseList"
                anchors.fill: parent
            }

            Loader {
                id: snippets
                objectName: "snippetList"
                anchors.fill: parent
            }

            ScreenLoader {
                id: iltList
                objectName: "iltCourseList"
                anchors.fill: parent
                canGoBack: false
                kind: root.shownCategory === root.selecter.instructorLedCourses
                      ? ScreenKinds.ScreenKind.iltCourse : -1
                arguments: IltScreens.browseList(root.instructorLedCourseViewModel, root.hostState, root.mainViewModel)
            }

            ScreenLoader {
                id: eventList
                objectName: "eventList"
                anchors.fill: parent
                canGoBack: false
                kind: root.shownCategory === root.selecter.events && root.eventVM
                      ? ScreenKinds.ScreenKind.eventMain : -1
                arguments: EventScreens.eventsPage(root.eventVM, root.hostState, root.mainViewModel)
            }

            ScreenLoader {
                id: learningPathList
                objectName: "learningPathList"
                anchors.fill: parent
                canGoBack: false
                kind: root.shownCategory === root.selecter.learningPath && root.browseLearningPathVm
                      ? ScreenKinds.ScreenKind.learningPathMain : -1
                arguments: LearningPathScreens.browsePage(root.browseLearningPathVm, root.hostState,
                                                          root.mainViewModel)
            }

            ScreenLoader {
                id: bookList
                objectName: "bookList"
                anchors.fill: parent
                canGoBack: false
                kind: root.shownCategory === root.selecter.book && root.browseBookVm
                      ? ScreenKinds.ScreenKind.browseBookMain : -1
                arguments: BookScreens.browseBooks(root.browseBookVm, root.hostState, root.mainViewModel)
            }
        }

        // The header: the search row over the strip, on its own background, casting its shadow.
        Column {
            id: header
            objectName: "browseHeader"
            width: parent.width

            NewSearchView {
                id: searchHeader
                width: parent.width
                rules: headerRules
                instructorLedCourseViewModel: root.instructorLedCourseViewModel
            }
            BrowseCourseCategorySelecter {
                id: strip
                width: parent.width
                selecter: root.selecter
            }
        }
    }
}
