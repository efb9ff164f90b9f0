import QtQuick
import Velmora

// The All tab's list while the status filter is "completed": the loader's rows, read live (a refresh
// empties them until page 1 comes back).
TodoCompletedListView {
    objectName: "todoFilterAllView"

    required property TodoListingViewModel allViewModel

    kind: "all"
    loader: allViewModel
    rows: allViewModel ? allViewModel.todoFilterData : null
}
