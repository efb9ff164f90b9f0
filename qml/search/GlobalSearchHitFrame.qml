pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// What the course, book, event and learning-path result cards share: the hit's name (two lines at
// most) and description (three lines at most) with the searched words in bold, the options button, and
// under the name the card's own line (the event's day and times). A tap or Enter on the card opens the
// hit, as the card's rules say (or shows the page's toast for a hit that cannot open); the options
// button writes the hit's option values and raises the option sheet. The card is a Tab stop named by
// the hit's name, and its options button one after it.
Item {
    id: root

    // The row's index and roles (`hitId`, `name`, `description`, and the kind's own).
    required property int index
    required property var model
    // The tab's raw value: "course", "book", "event" or "learningPath".
    property string kind
    // The page the card sits in (a GlobalSearchResultPage): the search text, the option values, the
    // screens a tap opens.
    property GlobalSearchResultPage page: null
    property alias detailLine: detailHolder.data
    readonly property alias rules: card
    readonly property string searchText: root.page && root.page.list ? root.page.list.searchText : ""

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 26
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: card.name
    //% "Opens the result"
    Accessible.description: qsTrId("searchHitOpens")
    Accessible.onPressAction: root.open()
    Keys.onReturnPressed: root.open()
    Keys.onEnterPressed: root.open()
    Keys.onSpacePressed: root.open()

    GlobalSearchHitCard {
        id: card
        kind: root.kind
        hitId: root.model.hitId
        name: root.model.name
        onOpenRequested: (kind, args) => { if (root.page) root.page.openScreen(kind, args) }
        onLearningPathRequested: (pathId) => { if (root.page) root.page.openLearningPath(pathId) }
        onOpenRefused: { if (root.page) root.page.refuseOpen() }
    }

    function open() { card.tap() }
    function showOptions() {
        if (!root.page)
            return
        if (root.page.mainViewModel)
            root.page.mainViewModel.showOptions = true
        if (root.page.optionState) {
            root.page.optionState.showOptions = true
            root.page.optionState.writeOptions(card.optionValues())
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    FocusRing { shown: root.activeFocus }
    MouseArea {
        objectName: "cardBody"
        anchors.fill: parent
        onClicked: { root.forceActiveFocus(); root.open() }
    }

    // Positioned by hand, not by layouts: a wrapping rich text in a layout that fills its width keeps
    // re-measuring itself as the list lays its rows out.
    Column {
        id: column
        x: 16
        y: 10
        width: root.width - 32
        spacing: 10

        Item {
            id: header
            width: column.width
            height: Math.max(titleColumn.height, 24)
            Column {
                id: titleColumn
                width: header.width - 32
                spacing: 8
                SearchBoldText {
                    objectName: "hitName"
                    width: titleColumn.width
                    visible: root.model.name !== ""
                    sentence: root.model.name
                    searchText: root.searchText
                    fromTitle: true
                    font: TextStyle.contentRegular18
                    color: Theme.primary
                    lineHeight: 1.2
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Column {
                    id: detailHolder
                    width: titleColumn.width
                    spacing: 4
                }
            }
            Item {
                objectName: "optionsButton"
                x: header.width - 24
                width: 24
                height: 24
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "More options"
                Accessible.name: qsTrId("searchHitOptions")
                Accessible.description: card.name
                Accessible.focusable: true
                Accessible.onPressAction: root.showOptions()
                Keys.onReturnPressed: root.showOptions()
                Keys.onEnterPressed: root.showOptions()
                Keys.onSpacePressed: root.showOptions()
                AssetImage {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    name: "morevert"
                    template: true
                    tint: Theme.neutrals700
                }
                FocusRing { shown: parent.activeFocus }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.showOptions()
                }
            }
        }
        SearchBoldText {
            objectName: "hitDescription"
            width: column.width
            visible: root.model.description !== ""
            sentence: root.model.description
            searchText: root.searchText
            fromTitle: false
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
            lineHeight: 1.2
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
