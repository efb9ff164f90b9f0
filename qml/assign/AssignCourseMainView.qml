import QtQuick
import Velmora

// The assign-course sheet (`assignCourseMain`): on every appearance it empties the selection, shows
// loading and loads the course's assignable entries; then the error page or the course form.
AssignSheetBody {
    id: root
    objectName: "assignCourseMainView"

    property int courseId: 0

    kind: AssignTodoUserListViewModel.Kind.course
    itemId: root.courseId
    isdarkMode: true

    Component.onCompleted: root.assignTodoVm.appear(AssignTodoUserListViewModel.Kind.course, root.courseId)
}
