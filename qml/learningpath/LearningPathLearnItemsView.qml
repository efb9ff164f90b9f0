pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The learn tab of an enrolled path: the congratulation of a completed path, then one card per item
// in path order. A tap on a locked item asks the page to toggle its lock message; an open item opens
// its screen through the registry (an activity's detail, a self-paced or an instructor-led course, by
// the item's kind), and an item without the id its screen needs opens nothing and says so. The path
// is loaded again each time the list appears: when it is made and when an item's screen closes, which
// it also tells its page (`screenClosed`).
FocusScope {
    id: root
    objectName: "learningPathLearnItemsView"

    required property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm
    property var learningPathPreviewData
    // What the page lends the item screens (the to-do filter state, the root's view models).
    property var lent: ({})
    readonly property var shown: LearningPathRules.page(root.learningPathPreviewData)
    // What the first row's hidden card is given.
    readonly property var emptyRow: ({ name: "", icon: "", locked: false, isProgress: false, progress: 0,
                                       statusText: "", statusColour: "priorityHigh", dueDate: "",
                                       mandatory: false })
    readonly property alias list: list
    // The screen of the item opened last, while it is open: {kind, identifier, arguments}.
    property var opened: null

    signal lockToggled()
    // An item's screen has closed: the list is on top again.
    signal screenClosed()

    implicitWidth: 390
    implicitHeight: 600

    function appear() { root.learningPathPreviewDetailVm.getLPPreviewDetails(root.shown.id) }
    Component.onCompleted: appear()

    function tap(index: int) {
        const route = LearningPathRules.itemRoute(root.learningPathPreviewData, index)
        if (route.action === "lock") {
            root.lockToggled()
        } else if (route.action === "open") {
            root.opened = route
            itemCover.open()
        } else {
            //% "This item can't be opened right now."
            root.learningPathPreviewDetailVm.showFailure(qsTrId("lpItemUnavailable"))
        }
    }

    ListView {
        id: list
        objectName: "learnItems"
        anchors.fill: parent
        clip: true
        spacing: 8
        leftMargin: 16
        rightMargin: 16
        bottomMargin: 16
        boundsBehavior: Flickable.StopAtBounds
        // The arrow keys move between the rows; Tab goes through the rows' own controls.
        keyNavigationEnabled: true
        ScrollBar.vertical: ScrollBar {}
        // Qt 6.4's ListView makes no header in a bound file: the banner and the heading are the
        // list's first row.
        model: [{ isHeader: true }].concat(root.shown.items)

        delegate: Column {
            id: row
            required property var modelData
            required property int index
            readonly property bool isHeader: modelData.isHeader === true
            width: list.width - 32
            spacing: 16
            topPadding: isHeader ? 16 : 0
            bottomPadding: isHeader ? 8 : 0

            ListRowKeys {
                list: list
                index: row.index
            }

            LPCompletedView {
                width: parent.width
                visible: row.isHeader && root.shown.isCompleted
                //% "You have completed every item of this learning path."
                message: qsTrId("lpCompleteMessage")
            }
            Text {
                objectName: "itemsHeading"
                textFormat: Text.PlainText
                visible: row.isHeader
                text: root.shown.itemsHeading
                font: TextStyle.heading5
                color: Theme.neutralsBase1
            }
            LearnItemsCardView {
                objectName: "learnCard" + (row.index - 1)
                width: parent.width
                visible: !row.isHeader
                row: row.isHeader ? root.emptyRow : row.modelData
                focus: row.ListView.isCurrentItem
                onTapped: root.tap(row.index - 1)
                onLockToggled: root.lockToggled()
            }
        }
    }

    Popup {
        id: itemCover
        // The covering screen takes the keys (Escape is its own), not the page beneath it.
        focus: true
        CoverKeys { popup: itemCover }
        objectName: "itemCover"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        onOpened: itemLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "itemScreen",
            kind: root.opened.kind,
            identifier: root.opened.identifier,
            arguments: root.opened.arguments,
            lent: root.lent
        })
        onClosed: {
            itemLoader.source = ""
            root.opened = null
            root.appear()
            root.screenClosed()
        }

        Loader {
            id: itemLoader
            anchors.fill: parent
        }
        Connections {
            target: itemLoader.item
            ignoreUnknownSignals: true
            function onDismissRequested() { itemCover.close() }
        }
    }
}
