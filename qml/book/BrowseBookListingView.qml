pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The Browse book list, on the one list view: the loading, empty ("noBooksAdded") and failure pages, or
// one card per row; the next page of the shown request when the last card comes into view; the page's
// spinner, or the retry of a page that failed, below the last card; pull down past 50 points to
// refresh. The arrow keys move from card to card, Tab through each card's buttons.
Item {
    id: root
    objectName: "browseBookListingView"

    required property BrowseBookViewModel browseBookVm
    required property BookMainRules rules
    property MainViewModel mainViewModel: null
    property HostState hostState: null
    readonly property alias list: paged.view

    signal openRequested(var arguments)

    PagedListView {
        id: paged
        anchors.fill: parent
        rowsObjectName: "bookRows"
        loadingObjectName: "booksLoading"
        emptyObjectName: "booksEmpty"
        failureObjectName: "booksError"
        // The empty state's own text: "noBooksAdded" in the learner's language.
        list: root.browseBookVm
        refreshing: root.rules.refreshing
        onRefreshRequested: root.rules.refresh()
        onRowShown: (index) => root.rules.rowShown(index)
        card: Component {
            BookBrowseCardView {
                id: cardView
                required property int index
                required property var model
                objectName: "bookCard" + cardView.index
                bookData: cardView.model.book
                name: cardView.model.name
                categoryName: cardView.model.categoryName
                imageUrl: cardView.model.imageUrl
                levelName: cardView.model.levelName
                newStatus: cardView.model.newStatus
                mainViewModel: root.mainViewModel
                hostState: root.hostState
                onOpenRequested: (args) => root.openRequested(args)
            }
        }
    }
}
