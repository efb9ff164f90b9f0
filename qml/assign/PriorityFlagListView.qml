pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The priority list under the priority button: one entry per display order, each a flag and its name
// in its own colour. Choosing one selects it and closes the list.
Rectangle {
    id: root
    objectName: "priorityFlagListView"

    required property PriorityFlagRules rules

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    radius: 4
    color: Theme.neutralsBase0
    border.width: 1
    border.color: Qt.rgba(0, 0, 0, 0.12)

    Column {
        id: column
        Repeater {
            model: root.rules.displayOrders
            delegate: Rectangle {
                id: entry
                required property string modelData
                objectName: "priority" + entry.modelData
                width: Math.max(140, entryRow.implicitWidth + 20)
                height: entryRow.implicitHeight + 20
                color: "transparent"
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: root.rules.displayText(entry.modelData)
                Accessible.onPressAction: root.rules.choose(entry.modelData)
                Keys.onReturnPressed: root.rules.choose(entry.modelData)
                Keys.onEnterPressed: root.rules.choose(entry.modelData)
                Keys.onSpacePressed: root.rules.choose(entry.modelData)
                Row {
                    id: entryRow
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    AssetImage {
                        name: "flag"
                        template: true
                        tint: Theme.named(root.rules.entryColor(entry.modelData))
                        width: 20
                        height: 20
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: root.rules.displayText(entry.modelData)
                        font: TextStyle.contentRegular16
                        color: Theme.named(root.rules.entryColor(entry.modelData))
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.rules.choose(entry.modelData)
                }
                FocusRing {
                    shown: entry.activeFocus
                    cornerRadius: 4
                }
            }
        }
    }
}
