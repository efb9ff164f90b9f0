pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The one scrolling view of a paged list (a ListMachine's face, PagedListBase): one card per row,
// made from `card` as rows come near the screen; the keys of each row (ListRowKeys: the arrows move
// between rows, Tab goes through the card's own controls and its focus ring); below the last card the
// next page's spinner while a page loads, or the retry of a page that failed, which asks for that page
// again while the cards stay; pull down past 50 points to ask for a refresh, with the refresh spinner
// above the list while `refreshing`. In place of the rows, the loading page, the empty page (with the
// list's empty text) or the failure page (with its retry), as the list's one rule chooses
// (PagedListBase::pageFor, the list's `listPage`).
// `card` is a component whose root has the required properties `index` and `model` (the row's roles),
// as a ListView delegate would. Qt 6.4's ListView does not make the header and footer of a bound file
// ("Component is not ready"), so the page's spinner and retry belong to the last row.
Item {
    id: root

    required property PagedListBase list
    required property Component card
    // Whether a refresh the screen asked for is on its way.
    property bool refreshing: false
    property alias rowsObjectName: rows.objectName
    readonly property alias view: rows
    readonly property bool pageLoading: root.list !== null && root.list.isLoading && !root.refreshing
    readonly property bool pageFailed: root.list !== null && root.list.pageFailed
    // "loading", "list", "empty" or "error": the page shown.
    readonly property string page: root.list ? root.list.listPage : "loading"
    // The empty page's heading: the list's empty text, unless the screen words it its own way.
    property string emptyText: root.list ? root.list.viewStateMessage : ""
    // The names the screen's tests and tour find the three pages by.
    property string loadingObjectName: ""
    property string emptyObjectName: ""
    property string failureObjectName: ""

    // The learner pulled the list down far enough.
    signal refreshRequested()
    // The row met the list's viewport (not when it is merely made).
    signal rowShown(int index)

    ListView {
        id: rows
        anchors.fill: parent
        visible: root.page === "list"
        // Room for the refresh spinner while a refresh is on its way.
        topMargin: root.refreshing ? 66 : 16
        bottomMargin: 16
        spacing: 10
        clip: true
        // Cards are made as they come into view, not ahead.
        cacheBuffer: 0
        model: root.list ? root.list.rowsModel : null
        boundsBehavior: Flickable.DragOverBounds
        // The arrow keys move between the rows; Tab goes through the rows' own controls.
        keyNavigationEnabled: true
        ScrollIndicator.vertical: ScrollIndicator {}

        property bool pulled: false
        onContentYChanged: if (dragging && contentY < originY - topMargin - 50) pulled = true
        onDraggingChanged: {
            if (!dragging && pulled) {
                pulled = false
                root.refreshRequested()
            }
        }

        // The row's height is a binding, not a Column's layout: the view reads it as soon as the row is
        // made, card included, so that only the rows that fit are made.
        delegate: Item {
            id: row
            required property int index
            required property var model
            readonly property bool isLast: row.index === rows.count - 1
            width: rows.width
            height: slot.height + footer.height

            ListRowKeys {
                list: rows
                index: row.index
            }

            // The row's card, made with the row's index and roles.
            Item {
                id: slot
                property Item card: null
                width: row.width
                height: slot.card ? slot.card.height : 0
            }

            // Below the last card: the next page's spinner, or the retry of a page that failed.
            Item {
                id: footer
                readonly property bool shown: row.isLast && (root.pageLoading || root.pageFailed)
                y: slot.height
                width: row.width
                height: footer.shown ? 72 : 0
                Repeater {
                    model: footer.shown ? 1 : 0
                    delegate: Item {
                        width: footer.width
                        height: footer.height
                        SystemLoadingAnimationView {
                            objectName: "pageSpinner"
                            anchors.centerIn: parent
                            radius: 32
                            count: 5
                            color: Theme.accent
                            visible: root.pageLoading && !root.pageFailed
                            running: visible
                        }
                        RetryButton {
                            objectName: "pageRetry"
                            anchors.centerIn: parent
                            width: Math.min(parent.width - 32, 240)
                            visible: root.pageFailed
                            title: qsTrId("refresh")
                            onAction: root.list.fetchMore()
                        }
                    }
                }
            }

            readonly property bool inView: row.y + row.height > rows.contentY && row.y < rows.contentY + rows.height
            onInViewChanged: if (row.inView) root.rowShown(row.index)
            Component.onCompleted: {
                const made = root.card.createObject(slot, { index: row.index, model: row.model })
                if (made) {
                    made.width = Qt.binding(() => slot.width)
                    slot.card = made
                }
                if (row.inView)
                    root.rowShown(row.index)
            }
        }
    }

    // The pages in place of the rows are made only while shown: a list showing its rows carries none
    // of them (each page named as the screen names it, on the page itself). Repeaters, as the footer's:
    // Qt 6.4 refuses a Loader's bound component where the list is made through another file's context.
    Repeater {
        model: root.refreshing && root.page === "list" ? 1 : 0
        delegate: SystemLoadingAnimationView {
            objectName: "refreshSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 16
            radius: 14
            running: true
        }
    }

    Repeater {
        model: root.page === "loading" ? 1 : 0
        delegate: LoadingAnimationView {
            objectName: root.loadingObjectName
            anchors.fill: parent
            loadingText: ""
        }
    }

    Repeater {
        model: root.page === "error" ? 1 : 0
        delegate: ErrorView {
            objectName: root.failureObjectName
            anchors.fill: parent
            anchors.bottomMargin: 26
            heading: root.list.failureHeading
            onAction: root.list.reload()
        }
    }

    Repeater {
        model: root.page === "empty" ? 1 : 0
        delegate: EmptyDataErrorView {
            objectName: root.emptyObjectName
            anchors.fill: parent
            heading: root.emptyText
        }
    }
}
