pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The feature strips' one layout, drawn from a member's look (CategoryStripLook): a row of titles over
// their bars, the selected title and bar in the look's selected colours, on the look's background.
// The row scrolls sideways when its member scrolls; a fixed row shares the width among its items.
// A member that traces its titles' widths reports each padded title's width when one changes.
Item {
    id: root

    property CategorySelectorModel categories: null
    // Which member's look (CategoryStripLook.Member).
    property int member: CategoryStripLook.LearningPath
    readonly property CategoryStripLook look: CategoryStripLook { member: root.member }

    // A tap on the title at `index`.
    signal tapped(int index)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    // The widths and the fixed row's measure are taken once after a round of changes.
    Timer {
        id: settle
        interval: 0
        onTriggered: {
            row.measure()
            root.reportWidths()
            root.revealSelected()
        }
    }

    // The selected title brought into view when the member asks for it: after a key, a tap or a
    // selection written from outside, and when the titles or the width change.
    function revealSelected() {
        if (!root.look.scrolls || !root.look.revealsSelection || root.categories === null)
            return
        const item = tabs.itemAt(root.categories.currentIndex)
        if (!item)
            return
        scroller.contentX = root.look.revealedX(scroller.contentX, scroller.width, scroller.contentWidth,
                                                item.x, item.x + item.width)
    }
    Connections {
        target: root.categories
        function onCurrentIndexChanged() { settle.restart() }
    }
    onWidthChanged: settle.restart()

    function reportWidths() {
        if (!root.look.tracesWidths)
            return
        const widths = []
        for (let i = 0; i < tabs.count; ++i) {
            const item = tabs.itemAt(i)
            if (item)
                widths.push(item.titleWidth)
        }
        root.look.reportWidths(widths)
    }

    Rectangle {
        anchors.fill: parent
        visible: root.look.background !== ""
        color: root.look.background !== "" ? Theme.named(root.look.background) : "transparent"
    }

    Flickable {
        id: scroller
        objectName: "stripScroller"
        anchors.fill: parent
        contentWidth: row.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: root.look.scrolls
        clip: true

        Row {
            id: row
            leftPadding: root.look.rowPadding
            rightPadding: root.look.rowPadding
            spacing: root.look.rowSpacing
            // A fixed row gives each item its natural width and an equal share of the room left.
            property real naturalWidths: 0
            readonly property real share: tabs.count > 0
                ? Math.max(0, root.width - 2 * root.look.rowPadding - root.look.rowSpacing * (tabs.count - 1)
                              - row.naturalWidths) / tabs.count
                : 0
            function measure() {
                let sum = 0
                for (let i = 0; i < tabs.count; ++i) {
                    const item = tabs.itemAt(i)
                    if (item)
                        sum += item.implicitWidth
                }
                row.naturalWidths = sum
            }

            Repeater {
                id: tabs
                model: root.categories
                onCountChanged: settle.restart()

                Item {
                    id: tab
                    required property int index
                    required property string title
                    readonly property bool current: root.categories.currentIndex === index
                    readonly property real titleWidth: label.width

                    objectName: "tab" + index
                    implicitWidth: label.width + 2 * root.look.itemHorizontalPadding
                    width: root.look.scrolls ? implicitWidth : implicitWidth + row.share
                    onImplicitWidthChanged: settle.restart()
                    height: column.implicitHeight + root.look.itemTopPadding
                    onTitleWidthChanged: settle.restart()
                    Accessible.role: Accessible.PageTab
                    Accessible.name: tab.title
                    Accessible.selected: tab.current

                    Column {
                        id: column
                        y: root.look.itemTopPadding
                        width: parent.width
                        spacing: root.look.itemSpacing

                        Text {
                            id: label
                            objectName: "title"
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            leftPadding: root.look.titleHorizontalPadding
                            rightPadding: root.look.titleHorizontalPadding
                            topPadding: root.look.titleTopPadding
                            text: tab.title
                            font: root.look.titleFont
                            color: Theme.named(tab.current ? root.look.selectedColour : root.look.otherColour)
                            TapHandler {
                                onTapped: root.tapped(tab.index)
                            }
                        }
                        // As wide as the item, its top corners rounded.
                        Rectangle {
                            objectName: "bar"
                            width: parent.width
                            height: 5
                            radius: 2.5
                            color: Theme.named(tab.current ? root.look.barSelectedColour : root.look.barOtherColour)
                        }
                    }
                }
            }
        }
    }
}
