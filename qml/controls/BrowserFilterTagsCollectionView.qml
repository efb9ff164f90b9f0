pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The tag chips of a filter sheet. A tap toggles the tag, rebuilds `selectedTags` in the order of the
// tags and sets both sheet flags; ten or more tags show as their first eight until
// `isViewMoreClicked`. The sheet reads the changed values back from these properties. Each chip takes
// Tab, and Space or Enter taps it; it is a check box named by its tag.
Flow {
    id: root

    // BrowseFilterTagsData records: {id, tag, isSubscribed, isSelected}
    property var tags: []
    property var selectedTags: []
    property bool isSelected: false
    property bool isFilterSelected: false
    property bool isViewMoreClicked: false

    signal tagTapped(int index)

    spacing: 10

    Repeater {
        model: ChipRules.filterTagsVisibleCount(root.tags.length, root.isViewMoreClicked)
        TagChip {
            id: chip
            required property int index
            readonly property var entry: root.tags[index]
            readonly property bool chosen: ChipRules.isChosen(entry)
            objectName: "chip"
            title: entry.tag === undefined || entry.tag === null ? "" : entry.tag
            padding: [6, 10, 6, 10]
            titleFont: FontBook.named("Lato-regular", 14)
            titleColor: chosen ? Theme.neutralsBase0 : Theme.neutrals700
            color: chosen ? Theme.primary : Theme.neutrals100
            activeFocusOnTab: true
            Accessible.role: Accessible.CheckBox
            Accessible.name: chip.title
            Accessible.checkable: true
            Accessible.checked: chip.chosen
            Accessible.onToggleAction: chip.tapped()
            Accessible.onPressAction: chip.tapped()
            Keys.onSpacePressed: chip.tapped()
            Keys.onReturnPressed: chip.tapped()
            Keys.onEnterPressed: chip.tapped()
            FocusRing { shown: chip.activeFocus; cornerRadius: chip.radius }
            onTapped: {
                const tap = ChipRules.tapFilterTag(root.tags, chip.index)
                root.tags = tap.tags
                root.isSelected = tap.isSelected
                root.selectedTags = tap.selectedTags
                root.isFilterSelected = tap.isFilterSelected
                root.tagTapped(chip.index)
            }
        }
    }
}
