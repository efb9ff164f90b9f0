pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The topics as chips in wrapping rows, in the reply's order; a chip opens its topic's page (by the
// tag's text) over the screen. The chip of the topic opened last is ignored until another opens.
// Tab goes from chip to chip; Enter opens one.
Rectangle {
    id: root
    objectName: "globalSearchTopicView"

    // The topic search, whose rows are shown.
    property GlobalSearchTopicsViewModel topicData: null
    property real maxWidth: 370
    readonly property alias selectedTag: cover.selectedTag
    readonly property alias isLinkActive: cover.isLinkActive
    readonly property var tags: root.topicData !== null && root.topicData.globalSearchTopicData.count >= 0
        ? root.topicData.tags() : []

    // The learner came back from a topic page.
    signal returned()

    color: Theme.base0

    function open(tag: string) {
        cover.open(tag)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: chips.implicitHeight + 16
        clip: true
        ScrollBar.vertical: ScrollBar {}

        CapsuleLayout {
            id: chips
            objectName: "globalSearchTopicChips"
            x: 16
            y: 16
            width: root.width - 32
            maxWidth: root.maxWidth
            items: root.tags
            content: TagCapsule {
                id: chip
                required property string modelData
                objectName: "topicChip:" + modelData
                tags: modelData
                fillColor: Theme.neutrals100
                maximumWidth: root.maxWidth
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "Open the topic %1"
                Accessible.name: qsTrId("openTopicNamed").arg(chip.modelData)
                Accessible.onPressAction: root.open(chip.modelData)
                Keys.onReturnPressed: root.open(chip.modelData)
                Keys.onEnterPressed: root.open(chip.modelData)
                Keys.onSpacePressed: root.open(chip.modelData)
                MouseArea { anchors.fill: parent; onClicked: root.open(chip.modelData) }
                FocusRing { shown: chip.activeFocus; cornerRadius: chip.height / 2 }
            }
        }
    }

    // The topic page, over the whole window until it asks to go.
    GlobalSearchTopicCover {
        id: cover
        onReturned: root.returned()
    }
}
