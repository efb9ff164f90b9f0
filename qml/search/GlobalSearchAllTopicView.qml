pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The topics section of the all tab: the heading row and the first eight topics as chips in wrapping
// rows (at the screen's width less 20), the view-all button when there are more; a chip opens its
// topic's page over the screen, as the topics tab's chips do. Tab goes from chip to chip; Enter opens
// one.
Rectangle {
    id: root
    objectName: "globalSearchAllTopicView"

    required property GlobalSearchAllPageModel page
    property real maxWidth: 370
    // Given by the page as an empty constant; the section neither reads nor writes it.
    property string type: ""
    readonly property string isFrom: "topics"
    readonly property alias selectedTag: cover.selectedTag
    readonly property alias isLinkActive: cover.isLinkActive

    visible: root.page.sectionShown[root.isFrom] === true
    color: Theme.base0
    // Without topics only the frame stays: its bottom inset.
    implicitHeight: visible ? (column.visible ? column.implicitHeight : 0) + 16 : 0

    Column {
        id: column
        width: root.width
        spacing: 16
        visible: root.page.topics.length > 0

        Row {
            x: 16
            topPadding: 10
            spacing: 5
            AssetImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 15
                name: "tag"
                template: true
                tint: Theme.neutralsBase1
            }
            GlobalSearchAllTitles {
                objectName: "sectionTitle:topics"
                anchors.verticalCenter: parent.verticalCenter
                //% "Topics"
                name: qsTrId("topics")
            }
        }
        Column {
            width: column.width
            topPadding: 10
            spacing: 16
            CapsuleLayout {
                objectName: "globalSearchAllTopicChips"
                x: 16
                width: column.width - 32
                maxWidth: root.maxWidth
                items: root.page.topics
                content: TagCapsule {
                    id: chip
                    required property string modelData
                    objectName: "topicChip:" + modelData
                    tags: modelData
                    fillColor: Theme.neutrals100
                    maximumWidth: root.maxWidth
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("openTopicNamed").arg(chip.modelData)
                    Accessible.onPressAction: cover.open(chip.modelData)
                    Keys.onReturnPressed: cover.open(chip.modelData)
                    Keys.onEnterPressed: cover.open(chip.modelData)
                    Keys.onSpacePressed: cover.open(chip.modelData)
                    MouseArea { anchors.fill: parent; onClicked: cover.open(chip.modelData) }
                    FocusRing { shown: chip.activeFocus; cornerRadius: chip.height / 2 }
                }
            }
            GlobalSearchViewAllButtonView {
                x: 16
                width: column.width - 26
                visible: root.page.sectionViewAll[root.isFrom] === true
                page: root.page
                isFrom: "topics"
                sectionName: qsTrId("topics")
            }
        }
    }

    GlobalSearchTopicCover {
        id: cover
    }
}
