import QtQuick
import Velmora

// The Browse tab: the category strip over the list of the shown category (the course list, or the
// instructor-led list of the registry's `iltCourse` kind). Each list loads its own data; when a list
// comes on screen the other lists' searches and filter counts are cleared (the selecter says how).
Item {
    id: root
    objectName: "browseSearchView"

    required property CoursesViewModel coursesViewModel
    required property InstructorLedCourseViewModel instructorLedCourseViewModel
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    // The strip's selection, the tab's own.
    property BrowseCourseCategorySelecterModel selecter: BrowseCourseCategorySelecterModel {}
    readonly property int shownCategory: root.selecter.shownCategory
    readonly property alias strip: strip

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 760

    onShownCategoryChanged: root.showList()
    Component.onCompleted: root.showList()

    // The course list is made while its category is shown, and goes when another is.
    function showList() {
        if (root.shownCategory === root.selecter.courses)
            courses.setSource("CoursesView.qml", {
                viewModel: root.coursesViewModel,
                mainViewModel: root.mainViewModel,
                hostState: root.hostState
            })
        else
            courses.source = ""
        if (root.shownCategory >= 0)
            root.selecter.listAppeared(root.shownCategory)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    Item {
        id: listArea
        objectName: "browseList"
        anchors.top: strip.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Loader {
            id: courses
            objectName: "courseList"
            anchors.fill: parent
        }

        ScreenLoader {
            id: iltList
            objectName: "iltCourseList"
            anchors.fill: parent
            canGoBack: false
            kind: root.shownCategory === root.selecter.instructorLedCourses
                  ? ScreenKinds.ScreenKind.iltCourse : -1
            arguments: ({
                viewModel: root.instructorLedCourseViewModel,
                hostState: root.hostState,
                mainViewModel: root.mainViewModel
            })
        }
    }

    BrowseCourseCategorySelecter {
        id: strip
        width: parent.width
        selecter: root.selecter
    }
}
