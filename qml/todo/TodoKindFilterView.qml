import QtQuick
import Velmora

// A kind tab's list while the status filter is "completed": the rows the tab handed it (kept until the
// tab's next state), of the kind of the tab's loader.
TodoCompletedListView {
    objectName: "todoKindFilterView"

    required property TodoListingViewModel toDoViewModel
    required property var todoFilterData

    kind: toDoViewModel ? toDoViewModel.type : ""
    loader: toDoViewModel
    rows: todoFilterData
}
