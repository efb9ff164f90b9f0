import QtQuick
import Velmora

// The topics of a filter sheet as chips (BrowserFilterTagsCollectionView and its rules), with the
// "viewMore"/"viewLess" button under them for ten tags or more. The sheet hands in the tags and the
// view-more switch and reads back the tags, `selectedTags`, both flags and `tagFieldHeight`, the height
// the chips need (0 without tags).
Column {
    id: root

    property var eventTags: []
    property var selectedTags: []
    property real tagFieldHeight: 0
    property bool isViewMoreClicked: false
    property bool isSelected: false
    property bool isFilterSelected: false
    readonly property bool showsViewMore: root.eventTags.length >= 10

    spacing: 10

    BrowserFilterTagsCollectionView {
        id: chips
        objectName: "chips"
        width: root.width
        height: root.tagFieldHeight
        tags: root.eventTags
        isViewMoreClicked: root.isViewMoreClicked
        onTagTapped: {
            root.eventTags = chips.tags
            root.selectedTags = chips.selectedTags
            root.isSelected = chips.isSelected
            root.isFilterSelected = chips.isFilterSelected
        }
        // The collection measures itself; the sheet frames it to that.
        onImplicitHeightChanged: root.tagFieldHeight = root.eventTags.length > 0 ? chips.implicitHeight : 0
        Component.onCompleted: root.tagFieldHeight = root.eventTags.length > 0 ? chips.implicitHeight : 0
    }
    // A flag the sheet lowers after its recount comes back here.
    onIsSelectedChanged: chips.isSelected = root.isSelected
    onIsFilterSelectedChanged: chips.isFilterSelected = root.isFilterSelected
    onEventTagsChanged: {
        if (chips.tags !== root.eventTags)
            chips.tags = root.eventTags
        root.tagFieldHeight = root.eventTags.length > 0 ? chips.implicitHeight : 0
    }

    PlainButton {
        id: viewMore
        objectName: "viewMore"
        visible: root.showsViewMore
        title: root.isViewMoreClicked ? qsTrId("viewLess") : qsTrId("viewMore")
        // A Tab stop with its ring; Space, Enter and Return press it.
        onAction: root.isViewMoreClicked = !root.isViewMoreClicked
    }
}
