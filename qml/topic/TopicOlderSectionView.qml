pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// A topic page's older section view, over one of the summary's lists (`member`): a scrolling column,
// 16 points from its top, with one row per element of that list, drawn by `card` (which may draw
// nothing). While the column is scrolled up from its start the page's header hides
// (TopicHeaderHiding, from the column's position; `queued` writes it a turn later). No screen of the
// app makes these views.
Flickable {
    id: root

    required property string member
    // One row: a component whose root has the required `index` and `modelData` (or, over `cardModel`,
    // the model's `model`).
    required property Component card
    // What the rows are made from: the summary's rows, or a list model of the same rows.
    property var cardModel: root.rows
    property bool queued: false
    property var topicLandingData
    property TopicLandingMainContentModel topicPage: null
    readonly property var rows: TopicListScreens.summaryRows(root.topicLandingData, root.member)
    readonly property alias headerHiding: hiding
    readonly property alias column: column

    implicitWidth: 390
    implicitHeight: 700
    clip: true
    topMargin: 16
    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.DragOverBounds
    ScrollIndicator.vertical: ScrollIndicator { active: true }

    TopicHeaderHiding {
        id: hiding
        page: root.topicPage
        queued: root.queued
    }
    onContentYChanged: hiding.scrolled(root.contentY, root.originY - root.topMargin)
    // The first position counts too: the view comes at its start and shows the header.
    Component.onCompleted: hiding.scrolled(root.contentY, root.originY - root.topMargin)

    Column {
        id: column
        objectName: root.member + "OlderRows"
        width: root.width
        Repeater {
            model: root.cardModel
            delegate: root.card
        }
    }
}
