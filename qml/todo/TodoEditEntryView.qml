import QtQuick
import Velmora

// The host's edit sheet of a to-do known by its id (TodoEidtActivityView, TodoEidtCourseView): the
// loading animation, then the activity or course form prefilled from the loaded details; the error page
// whose "refresh" loads again, or the empty page (also for an id that names no to-do). The to-do is loaded once per
// presentation and the form built once, so coming back to the sheet keeps what the learner typed. The
// forms' view models are lent by the host. Escape closes the sheet.
FocusScope {
    id: root

    property double idForTodoCourse: 0
    property bool course: false
    property QtObject todoAddActivityVM: null
    property QtObject todoAddCourseVM: null
    property QtObject todoTagsVM: null
    property QtObject coursesViewModel: null
    property bool loadsOnAppear: true
    // The sheet's load: its own, unless a tour step hands it one it has filled.
    property TodoEditEntryLoad loader: ownLoader
    readonly property alias form: form

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    focus: true

    TodoEditEntryLoad {
        id: ownLoader
        idForTodoCourse: root.idForTodoCourse
        course: root.course
    }
    Component.onCompleted: {
        root.forceActiveFocus()
        if (root.loadsOnAppear)
            root.loader.appear()
    }
    Keys.onEscapePressed: root.dismissRequested()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    LoadingAnimationView {
        objectName: "editLoading"
        anchors.fill: parent
        visible: root.loader.content === TodoEditEntryLoad.Loading
    }
    ErrorView {
        objectName: "editFailure"
        anchors.fill: parent
        anchors.bottomMargin: 26
        visible: root.loader.content === TodoEditEntryLoad.Failure
        error: root.loader.todoDetailVm.viewStateMessage
        onAction: root.loader.retry()
    }
    EmptyDataErrorView {
        objectName: "editEmpty"
        anchors.fill: parent
        // No details, or no to-do by that id: nothing to edit.
        visible: root.loader.content === TodoEditEntryLoad.Empty || root.loader.content === TodoEditEntryLoad.NotFound
        heading: root.course ? qsTrId("noCoursesFound") : qsTrId("noActivitiesFound")
    }
    ScreenLoader {
        id: form
        objectName: "editForm"
        anchors.fill: parent
        visible: root.loader.content === TodoEditEntryLoad.Form
        arguments: root.loader.formArguments
        // The kind follows the arguments, so that the form is made with them.
        kind: Object.keys(form.arguments).length > 0 ? root.loader.formKind : -1
        lent: root.course ? ({ todoAddCourseVM: root.todoAddCourseVM, coursesViewModel: root.coursesViewModel })
                          : ({ todoAddActivityVM: root.todoAddActivityVM, todoTagsVM: root.todoTagsVM })
        onDismissRequested: root.dismissRequested()
    }
    CourseBackButton {
        objectName: "editBackButton"
        visible: root.loader.content !== TodoEditEntryLoad.Form
        onTapped: root.dismissRequested()
    }
}
