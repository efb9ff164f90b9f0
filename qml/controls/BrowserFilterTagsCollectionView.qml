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

    // The chips the tags show, and how many of them are made: those in sight of the view the chips
    // scroll in (the window without one) are made with the sheet; the others as the view scrolls
    // towards them, or as the keys reach the last one made.
    readonly property int shownChips: ChipRules.filterTagsVisibleCount(root.tags.length, root.isViewMoreClicked)
    readonly property int madeChips: chipRows.builtRows
    readonly property int chipsAtOnce: 24
    readonly property real buildAhead: 400
    property Item scrollView: null

    spacing: 10

    // Makes chips until the last one made lies past the bottom of sight (and, as the learner scrolls,
    // `ahead` points below it), laying them out as it goes, so that every chip in sight is there in
    // the same frame.
    function buildToSight(ahead) {
        while (root.madeChips < root.shownChips && root.width > 0) {
            root.forceLayout()
            const view = root.scrollView
            const bottom = view ? view.contentY + view.height - root.mapToItem(view.contentItem, 0, 0).y
                                : (root.Window.height > 0 ? root.Window.height : 844) - root.mapToItem(null, 0, 0).y
            if (root.implicitHeight >= bottom + ahead)
                return
            chipRows.buildMore(root.chipsAtOnce)
        }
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
    Connections {
        target: root.scrollView
        function onContentYChanged() { Qt.callLater(root.buildToSight, root.buildAhead) }
        function onHeightChanged() { Qt.callLater(root.buildToSight, 0) }
    }

    // One focus ring for every chip, on the chip with the keys (a ring per chip would double what a
    // chip costs to make). Hidden, it takes no place in the flow.
    property Item focusedChip: null
    FocusRing {
        parent: root.focusedChip ? root.focusedChip : root
        shown: root.focusedChip !== null
        cornerRadius: 6
    }

    // A chip per row made: more come as insertions, so the chips already made stay.
    BuiltRows {
        id: chipRows
        rows: new Array(root.shownChips)
        firstRows: root.chipsAtOnce
    }

    // The chips' one font.
    readonly property font titleFont: FontBook.named("Lato-regular", 14)
    // Space, Enter and Return on the chip with the keys reach the collection, which taps that chip: a
    // chip holds no key handlers of its own, and costs little more than its fill and title to make.
    Keys.onSpacePressed: event => root.keyTap(event)
    Keys.onReturnPressed: event => root.keyTap(event)
    Keys.onEnterPressed: event => root.keyTap(event)
    function keyTap(event) {
        event.accepted = root.focusedChip !== null
        if (root.focusedChip)
            root.focusedChip.tapped()
    }
    Repeater {
        model: chipRows
        // A chip: its tag's title on a rounded fill, 10 points either side and 6 above and below.
        Rectangle {
            id: chip
            required property int index
            // A chip on its way out (fewer tags, or its row gone) has no tag.
            readonly property var entry: index >= 0 && index < root.tags.length ? root.tags[index] : ({})
            readonly property bool chosen: ChipRules.isChosen(entry)
            readonly property string title: entry.tag === undefined || entry.tag === null ? "" : entry.tag
            signal tapped()
            objectName: "chip"
            implicitWidth: label.implicitWidth + 20
            implicitHeight: label.implicitHeight + 12
            radius: 6
            color: chosen ? Theme.primary : Theme.neutrals100
            activeFocusOnTab: true
            Accessible.role: Accessible.CheckBox
            Accessible.name: chip.title
            Accessible.checkable: true
            Accessible.checked: chip.chosen
            Accessible.onToggleAction: chip.tapped()
            Accessible.onPressAction: chip.tapped()
            // The collection's one ring goes to the chip with the keys. Tab goes on to the next chip,
            // made now when it was not yet.
            onActiveFocusChanged: {
                if (chip.activeFocus)
                    root.focusedChip = chip
                else if (root.focusedChip === chip)
                    root.focusedChip = null
                if (chip.activeFocus && chip.index === root.madeChips - 1)
                    chipRows.buildMore(root.chipsAtOnce)
            }
            onTapped: {
                const tap = ChipRules.tapFilterTag(root.tags, chip.index)
                root.tags = tap.tags
                root.isSelected = tap.isSelected
                root.selectedTags = tap.selectedTags
                root.isFilterSelected = tap.isFilterSelected
                root.tagTapped(chip.index)
            }

            MouseArea {
                anchors.fill: parent
                onClicked: chip.tapped()
            }
            Text {
                id: label
                objectName: "title"
                textFormat: Text.PlainText
                x: 10
                y: 6
                text: chip.title
                font: root.titleFont
                color: chip.chosen ? Theme.neutralsBase0 : Theme.neutrals700
            }
        }
    }
}
