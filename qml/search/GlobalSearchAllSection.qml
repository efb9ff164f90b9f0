pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// One card section of the all tab: the heading row (its picture and title), the section's first hits
// as the kind's cards (the page's rows hold at most three), and the view-all button when the reply
// holds more. The page decides whether the section shows.
Rectangle {
    id: root

    required property GlobalSearchAllPageModel page
    // The section's kind, as the page's rules know it.
    required property string isFrom
    required property string heading
    required property string iconName
    property color iconTint: Theme.neutralsBase1
    // The section's rows (the kind's roles) and the card made for each, with `index` and `model`.
    property PagedListModel rows: null
    property Component card: null

    visible: root.page.sectionShown[root.isFrom] === true
    color: Theme.base0
    implicitHeight: visible ? column.implicitHeight : 0

    Column {
        id: column
        width: root.width
        spacing: 16

        Row {
            x: 16
            topPadding: 10
            spacing: 5
            AssetImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: root.iconName
                template: true
                tint: root.iconTint
            }
            GlobalSearchAllTitles {
                objectName: "sectionTitle:" + root.isFrom
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, column.width - 60)
                name: root.heading
            }
        }
        Rectangle {
            width: column.width
            height: cards.implicitHeight
            visible: cards.implicitHeight > 0
            color: Theme.backgroundNew
            Column {
                id: cards
                objectName: "sectionCards:" + root.isFrom
                width: parent.width
                spacing: 5
                Repeater {
                    model: root.card !== null ? root.rows : null
                    delegate: Item {
                        id: slot
                        required property int index
                        required property var model
                        property Item made: null
                        width: cards.width
                        height: slot.made ? slot.made.implicitHeight : 0
                        Component.onCompleted: {
                            slot.made = root.card.createObject(slot, { index: slot.index, model: slot.model })
                            if (slot.made)
                                slot.made.width = Qt.binding(() => slot.width)
                        }
                    }
                }
            }
        }
        GlobalSearchViewAllButtonView {
            x: 16
            width: column.width - 32
            visible: root.page.sectionViewAll[root.isFrom] === true
            page: root.page
            isFrom: root.isFrom
            sectionName: root.heading
        }
    }
}
