import QtQuick
import Velmora

// The assign-snippet sheet (`assignSnippetMain`): on every appearance it empties the selection, shows
// loading and loads the snippet's assignable entries; then the error page or the snippet form.
AssignSheetBody {
    id: root
    objectName: "assignSnippetMainView"

    property int snippetID: 0

    kind: AssignTodoUserListViewModel.Kind.snippet
    itemId: root.snippetID

    Component.onCompleted: root.assignTodoVm.appear(AssignTodoUserListViewModel.Kind.snippet, root.snippetID)
}
