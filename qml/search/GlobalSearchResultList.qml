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
// options button.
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
    Connections {
        target: root.list
        ignoreUnknownSignals: true
        function onRefreshEnded() { root.pulling = false }
    }
}
