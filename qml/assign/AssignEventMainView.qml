import QtQuick
import Velmora

// The assign-event sheet (`assignEventMain`): on every appearance it empties the selection, shows
// loading and loads the event's assignable entries; then the error page or the event form.
AssignSheetBody {
    id: root
    objectName: "assignEventMainView"

    property int eventID: 0

    kind: AssignTodoUserListViewModel.Kind.event
    itemId: root.eventID

    Component.onCompleted: root.assignTodoVm.appear(AssignTodoUserListViewModel.Kind.event, root.eventID)
}
