pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The one paged list of a result tab, on the app's list view: one card per hit, made from `card` as
// rows come into view (the card's root takes the row's `index` and `model`); the next page when the
// last card meets the viewport and the list is not loading; the next page's spinner below the cards
// while one loads, or the retry of a later page that failed, the cards kept; pull down past 50 points
// to start again from page 1, the spinner above until that page has come. In place of the rows, the
// tab's loading, empty (its own text) and failure pages, as the list's state says; the failure page's
// retry starts the search again. The arrow keys move between cards, Tab through each card and its
// options button, the list keeping the card with the keys in sight.
PagedListView {
    id: root

    // The page the list sits in (a GlobalSearchResultPage).
    required property GlobalSearchResultPage page
    // The names the tab's tests and tour find it by, from the page's prefix.
    readonly property string prefix: root.page ? root.page.namePrefix : "globalSearch"

    list: root.page ? root.page.list : null
    emptyText: root.page ? root.page.emptyText : ""
    rowsObjectName: root.prefix + "Rows"
    loadingObjectName: root.prefix + "Loading"
    emptyObjectName: root.prefix + "Empty"
    failureObjectName: root.prefix + "Failure"
    refreshing: root.pulling

    property bool pulling: false
    onRefreshRequested: {
        if (root.pulling || root.list === null)
            return
        root.pulling = true
        const list = root.list as GlobalSearchKindList
        list.pullToRefresh()
    }
    onRowShown: (index) => (root.list as GlobalSearchKindList).cardAppeared(index)

    // Tab follows the cards as they stand: the list scrolls to show the card the keys reach, with room
    // for the next card (or the one before) to come into sight and be made, and its rows stay in
    // their order on screen however they were made.
    FocusInView {
        flickable: root.view
        margin: root.view.spacing + 30
    }
    TabOrder {
        container: root.view.contentItem
    }
    Connections {
        target: root.list
        ignoreUnknownSignals: true
        function onRefreshEnded() { root.pulling = false }
    }

    // The keys come back to the row whose card opened a screen: the tab loads page 1 again as it is on
    // top again, which makes its cards anew, so the card that had the keys is gone by then. The row is
    // kept as the screen opens (when the keys were on a card) and given the keys once the cards have
    // come again (the last card if fewer came), or the tab's page if none did.
    property int keysRow: -1
    readonly property bool keysCanReturn: root.keysRow >= 0 && root.page !== null && !root.page.covered
                                          && root.list !== null && !root.list.isLoading
    onKeysCanReturnChanged: if (root.keysCanReturn) Qt.callLater(root.giveKeysBack)
    function giveKeysBack() {
        if (!root.keysCanReturn)
            return
        const row = Math.min(root.keysRow, root.view.count - 1)
        root.keysRow = -1
        if (root.list.listPage !== "list" || row < 0) {
            root.page.forceActiveFocus(Qt.OtherFocusReason)
            return
        }
        root.view.currentIndex = row
        root.view.positionViewAtIndex(row, ListView.Contain)
        if (root.view.currentItem)
            root.view.currentItem.forceActiveFocus(Qt.OtherFocusReason)
    }
    Connections {
        target: root.page ? root.page.cover : null
        function onAboutToShow() { root.keysRow = root.rowWithKeys() }
    }
    // The index of the row that holds the keys, or -1.
    function rowWithKeys(): int {
        for (let at = root.Window.activeFocusItem; at; at = at.parent) {
            if (at.parent === root.view.contentItem)
                return (at as Item).index ?? -1
        }
        return -1
    }
}
