import QtQuick
import QtQuick.Layouts
import Velmora

// One learn item of an open instructor-led unit, as a row of its timeline: the icon column (the
// completion mark, an open circle or the lock) with a dashed connector down to the next row unless
// this is the last one, and the title, emphasised for the item the learner visited last. A tap asks
// the list; it is a Tab stop with a focus ring, Space, Enter and Return choosing it as a tap does.
Item {
    id: root

    property int secondaryIndex: -1
    required property string title
    // ILTLearnItems.Icon.
    required property int icon
    required property bool emphasised
    required property bool lastRow

    signal chosen(int secondaryIndex)

    implicitWidth: 343
    implicitHeight: Math.max(20, titleColumn.implicitHeight)

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.title !== "" ? root.title : qsTrId("item")
    Accessible.focusable: true
    Accessible.onPressAction: root.chosen(root.secondaryIndex)
    Keys.onSpacePressed: root.chosen(root.secondaryIndex)
    Keys.onReturnPressed: root.chosen(root.secondaryIndex)
    Keys.onEnterPressed: root.chosen(root.secondaryIndex)

    Item {
        id: iconColumn
        width: 20
        height: root.height

        AssetImage {
            objectName: root.icon === ILTLearnItems.Icon.completed ? "completedIcon" : "lockIcon"
            visible: root.icon !== ILTLearnItems.Icon.circle
            width: 20
            height: 20
            fillMode: Image.PreserveAspectFit
            name: root.icon === ILTLearnItems.Icon.completed ? "completed" : "secondariesLock"
            template: root.icon === ILTLearnItems.Icon.lock
            tint: Theme.named("neutrals500")
        }
        Rectangle {
            objectName: "circleIcon"
            visible: root.icon === ILTLearnItems.Icon.circle
            width: 20
            height: 20
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: Theme.named("secondary500")
        }
        Line {
            objectName: "connector"
            visible: !root.lastRow
            x: 10
            y: 20
            width: 1
            height: Math.max(0, root.height - 20)
            color: Theme.named("neutrals500")
            lineWidth: 1
            dashPattern: [5, 5]
        }
    }

    Column {
        id: titleColumn
        anchors.left: iconColumn.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        spacing: 0

        Text {
            objectName: "itemTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: root.emphasised ? TextStyle.captionBold : TextStyle.captionRegular
            color: root.emphasised ? Theme.primary : Theme.neutralsBase1
        }
        Item {
            width: 1
            height: root.lastRow ? 0 : 25
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.chosen(root.secondaryIndex)
    }
    FocusRing {
        anchors.fill: parent
        shown: root.activeFocus
        cornerRadius: 4
    }
}
