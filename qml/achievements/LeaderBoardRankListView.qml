pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The leaderboard's rows: the rows before the learner, the learner's own row in its place, the rows
// after it, the spinner below while a page loads. While the own row's place is out of sight its copy
// is pinned to the top or the bottom edge. Pull down past 50 points to refresh. The rules (what is in
// view, the pin rule, the next page) are LeaderBoardRankList's: each move of the list tells it where
// the list stands.
Item {
    id: root
    objectName: "leaderBoardRankList"

    required property LeaderBoardScreenModel screen
    readonly property LeaderBoardRankList rankList: root.screen.rankList
    readonly property alias list: rows
    property bool refreshing: root.screen.refreshing
    // Where the list stands when it is made (the tour).
    property real startContentY: 0

    signal refreshRequested()

    function report() {
        root.rankList.setViewport(rows.contentY - rows.originY, rows.height, rows.contentHeight)
    }

    ListView {
        id: rows
        objectName: "leaderBoardRows"
        anchors.fill: parent
        topMargin: root.refreshing ? 50 : 0
        clip: true
        cacheBuffer: 0
        model: root.rankList
        boundsBehavior: Flickable.DragOverBounds
        keyNavigationEnabled: true
        activeFocusOnTab: true
        ScrollIndicator.vertical: ScrollIndicator {}

        property bool pulled: false
        onContentYChanged: {
            if (dragging && contentY < originY - topMargin - 50)
                pulled = true
            root.report()
        }
        onContentHeightChanged: root.report()
        onHeightChanged: root.report()
        onCountChanged: root.report()
        onDraggingChanged: {
            if (!dragging && pulled) {
                pulled = false
                root.refreshRequested()
            }
        }
        Component.onCompleted: root.report()
        // Placed once its rows are laid out.
        Timer {
            interval: 0
            running: root.startContentY > 0
            onTriggered: rows.contentY = root.startContentY
        }

        delegate: Rectangle {
            id: row
            required property int index
            required property string rankText
            required property string hexagonColour
            required property string name
            required property string image
            required property string credit
            required property bool isPinned
            required property bool isOwnRow
            required property string shade
            required property string accessibleName
            objectName: row.isOwnRow ? "ownRow" : "learnerRow" + row.index
            width: rows.width
            height: row.isOwnRow ? 72 : 70
            color: Theme.named(row.shade)
            activeFocusOnTab: false
            Accessible.role: Accessible.ListItem
            Accessible.name: row.accessibleName

            ListRowKeys {
                list: rows
                index: row.index
            }
            LearnerRow {
                anchors.fill: parent
                rankText: row.rankText
                hexagonColour: row.hexagonColour
                name: row.name
                image: row.image
                credit: row.credit
                isPinned: row.isPinned
            }
            FocusRing {
                shown: rows.activeFocus && rows.currentIndex === row.index
                cornerRadius: 10
                gap: -2
            }
        }

        footer: Item {
            width: rows.width
            height: root.screen.viewModel.isLoading && !root.refreshing ? 72 : 0
            SystemLoadingAnimationView {
                objectName: "rankListSpinner"
                anchors.centerIn: parent
                radius: 32
                count: 5
                visible: parent.height > 0
                running: visible
            }
        }
    }

    SystemLoadingAnimationView {
        objectName: "rankListRefreshSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 10
        radius: 14
        visible: root.refreshing
        running: visible
    }

    // The own row while its place is out of sight.
    Rectangle {
        id: pinned
        objectName: "pinnedRow"
        readonly property var row: root.rankList.pinnedRow
        readonly property string edge: root.rankList.pinnedEdge
        visible: pinned.edge !== "none"
        width: root.width
        height: 72
        y: pinned.edge === "bottom" ? root.height - pinned.height : 0
        color: Theme.neutralsBase0
        Accessible.role: Accessible.StaticText
        Accessible.name: pinned.row.accessibleName
        LearnerRow {
            anchors.fill: parent
            rankText: pinned.row.rankText
            hexagonColour: pinned.row.hexagonColour
            name: pinned.row.name
            image: pinned.row.image
            credit: pinned.row.credit
            isPinned: true
        }
    }
}
