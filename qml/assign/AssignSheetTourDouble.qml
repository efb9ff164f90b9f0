import QtQuick
import Velmora

// The tour's stand-in of an assign sheet, registered under the sheet's kind with its arguments: the
// sheet's body over the owner's view model as the step left it, without the load a sheet starts as it
// appears.
AssignSheetBody {
    id: root
    objectName: "assignSheetTourDouble"

    property int courseId: 0
    property int eventID: 0
    property int snippetID: 0

    kind: root.courseId > 0 ? AssignTodoUserListViewModel.Kind.course
        : root.eventID > 0 ? AssignTodoUserListViewModel.Kind.event : AssignTodoUserListViewModel.Kind.snippet
    itemId: root.courseId > 0 ? root.courseId : root.eventID > 0 ? root.eventID : root.snippetID
    isdarkMode: root.courseId > 0
}
