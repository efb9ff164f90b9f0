pragma ComponentBehavior: Bound

import QtQuick
import QtQml.Models
import Velmora

// One section of a topic page's "all" tab, over one of the summary's lists (`member`: "snippets",
// "events", "courses", "learningPaths" or "books"): the title row (the section's mark and title), one
// card per row of that list (every one, in order, on the page's grey with 5 points between cards), and
// from three rows the view-all button to the kind's tab. Without rows (no summary yet, the list absent
// or empty) the section shows nothing. The sections differ in their list, mark, title, card and the
// space below the title. The tab may hold the cards back: only the first `cardLimit` are made (all of
// them at -1), in order, and the next ones as the limit grows.
Column {
    id: root

    required property string member
    required property string icon
    required property string title
    required property string isFrom
    // The card of one row: a component whose root has the required `index` and `modelData` (or, over
    // `cardModel`, the model's `model`).
    required property Component card
    // What the cards are made from: the summary's rows, or a list model of the same rows.
    property var cardModel: root.rows
    // The space below the title.
    property real titleBottom: 16
    // The page's summary (a TopicLandingData, or nothing).
    property var topicLandingData
    property TopicLandingMainContentModel topicPage: null
    readonly property var rows: TopicListScreens.summaryRows(root.topicLandingData, root.member)
    readonly property alias cards: cardColumn
    // How many cards may be made; -1 for every one.
    property int cardLimit: -1
    // The rows the cards are made from, and the cards made so far.
    readonly property int cardCount: cardRows.items.count
    readonly property int madeCount: madeRows.count

    // The rows allowed and not yet made join the made ones, which alone have cards.
    function makeCards() {
        const every = cardRows.items.count
        const wanted = root.cardLimit < 0 ? every : Math.min(root.cardLimit, every)
        for (let row = 0; row < wanted && madeRows.count < wanted; ++row) {
            if (!cardRows.items.get(row).inMade)
                cardRows.items.addGroups(row, 1, "made")
        }
    }
    onCardLimitChanged: root.makeCards()
    // The height of the cards made so far, with the gaps between them.
    function madeCardsHeight(): real {
        let height = 0
        for (let i = 0; i < cardColumn.children.length; ++i) {
            const child = cardColumn.children[i]
            if (child !== cardRepeater)
                height += child.height + cardColumn.spacing
        }
        return height
    }

    width: 390
    spacing: 0
    visible: root.rows.length > 0

    Rectangle {
        width: root.width
        height: titleRow.height + 10 + root.titleBottom
        color: Theme.base0
        Row {
            id: titleRow
            x: 16
            y: 10
            width: parent.width - 32
            spacing: 8
            AssetImage {
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                template: true
                tint: Theme.neutralsBase1
            }
            TopicLandingTitle {
                objectName: root.member + "Title"
                anchors.verticalCenter: parent.verticalCenter
                width: titleRow.width - 28
                name: root.title
            }
        }
    }
    Rectangle {
        width: root.width
        height: cardColumn.height
        color: Theme.backgroundNew
        Column {
            id: cardColumn
            objectName: root.member + "Cards"
            width: parent.width
            spacing: 5
            Repeater {
                id: cardRepeater
                model: DelegateModel {
                    id: cardRows
                    model: root.cardModel
                    delegate: root.card
                    groups: DelegateModelGroup {
                        id: madeRows
                        name: "made"
                    }
                    filterOnGroup: "made"
                    items.onChanged: root.makeCards()
                }
            }
        }
    }
    ViewAllButtonView {
        objectName: root.member + "ViewAll"
        width: root.width
        visible: TopicListScreens.showsViewAll(root.rows.length)
        height: visible ? implicitHeight : 0
        isFrom: root.isFrom
        topicPage: root.topicPage
    }
}
