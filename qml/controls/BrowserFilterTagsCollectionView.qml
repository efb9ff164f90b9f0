pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The tag chips of a filter sheet. A tap toggles the tag, rebuilds `selectedTags` in the order of the
// tags and sets both sheet flags; ten or more tags show as their first eight until
// `isViewMoreClicked`. The sheet reads the changed values back from these properties. The chips are
// one item that lays them out and draws them (FilterChipFlow): the collection takes Tab from chip to
// chip, Space or Enter taps the chip with the keys, and each chip is an accessible check box named by
// its tag.
FilterChipFlow {
    id: root

    // BrowseFilterTagsData records: {id, tag, isSubscribed, isSelected}
    property var selectedTags: []
    property bool isSelected: false
    property bool isFilterSelected: false
    property bool isViewMoreClicked: false

    signal tagTapped(int index)

    // The chips the tags show, and how many of them are laid out: those in sight of the view the chips
    // scroll in (the window without one) with the sheet; the others as the view scrolls towards them,
    // or as the keys reach them.
    readonly property int shownChips: ChipRules.filterTagsVisibleCount(root.tagCount, root.isViewMoreClicked)
    readonly property real buildAhead: 400
    property Flickable scrollView: null

    tags: []
    chipCount: root.shownChips
    spacing: 10
    font: FontBook.named("Lato-regular", 14)
    fill: Theme.neutrals100
    chosenFill: Theme.primary
    titleColor: Theme.neutrals700
    chosenTitleColor: Theme.neutralsBase0
    activeFocusOnTab: root.shownChips > 0
    Accessible.role: Accessible.List
    Accessible.name: root.focusedChip >= 0 ? root.chipTitle(root.focusedChip) : ""

    // Lays chips out until the last one lies past the bottom of sight (and, as the learner scrolls,
    // `ahead` points below it).
    function buildToSight(ahead) {
        if (root.width <= 0)
            return
        const view = root.scrollView
        const bottom = view ? view.contentY + view.height - root.mapToItem(view.contentItem, 0, 0).y
                            : (root.Window.height > 0 ? root.Window.height : 844) - root.mapToItem(null, 0, 0).y
        root.layOutTo(bottom + ahead)
    }
    // The nearest view the chips scroll in, if any.
    function findScrollView() {
        for (let item = root.parent; item; item = item.parent) {
            if (item instanceof Flickable)
                return item
        }
        return null
    }
    Component.onCompleted: {
        root.scrollView = root.findScrollView()
        root.buildToSight(0)
    }
    onWidthChanged: Qt.callLater(root.buildToSight, 0)
    onShownChipsChanged: Qt.callLater(root.buildToSight, 0)
    onTagsChanged: Qt.callLater(root.buildToSight, 0)
    Connections {
        target: root.scrollView
        function onContentYChanged() { Qt.callLater(root.buildToSight, root.buildAhead) }
        function onHeightChanged() { Qt.callLater(root.buildToSight, 0) }
    }

    onChipTapped: index => {
        const tap = ChipRules.tapFilterTag(root.tags, index)
        root.tags = tap.tags
        root.isSelected = tap.isSelected
        root.selectedTags = tap.selectedTags
        root.isFilterSelected = tap.isFilterSelected
        root.tagTapped(index)
    }

    // The ring on the chip with the keys.
    Item {
        objectName: "focusPlace"
        x: root.keyFocusRect.x
        y: root.keyFocusRect.y
        width: root.keyFocusRect.width
        height: root.keyFocusRect.height
        z: 1
        FocusRing {
            shown: root.activeFocus && root.focusedChip >= 0
            cornerRadius: 6
        }
    }
}
