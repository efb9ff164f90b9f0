import QtQuick
import QtQuick.Layouts
import Velmora

// The card of one item of the learn list: kind icon, name, status (or progress) and due date, the
// mandatory pill and the arrow; greyed with a lock badge while a prerequisite locks it. A tap, Enter
// or Space is `tapped`; the badge asks to toggle the lock message (`lockToggled`).
FocusScope {
    id: root

    // One of LearningPathRules.page(...).items.
    required property var row

    signal tapped()
    signal lockToggled()

    implicitWidth: 358
    implicitHeight: card.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.row.name + (root.row.locked ? ", " + qsTrId("lpLocked") : "")
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        id: card
        objectName: "card"
        width: parent.width
        implicitHeight: content.implicitHeight + 20
        radius: 5
        color: root.row.locked ? Theme.named("neutralsBase0") : Theme.base0
        border.color: Theme.named("neutrals100")
        border.width: 1

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            Item {
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                AssetImage {
                    objectName: "kindIcon"
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    name: root.row.icon
                    template: true
                    tint: Theme.named("neutrals700")
                }
                TodoCircleView {
                    anchors.fill: parent
                    todoColor: "neutrals100"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 5
                Text {
                    objectName: "itemName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.row.name
                    font: TextStyle.captionSemiBold
                    color: Theme.neutralsBase1
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                RowLayout {
                    spacing: 10
                    TodoStatusView {
                        objectName: "status"
                        visible: !root.row.isProgress
                        statusText: root.row.statusText
                        fgColor: root.row.statusColour
                    }
                    TodoProgressView {
                        objectName: "progress"
                        visible: root.row.isProgress
                        completed: root.row.progress
                    }
                    Rectangle {
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 18
                        color: Theme.named("neutrals100")
                    }
                    Text {
                        objectName: "dueDate"
                        textFormat: Text.PlainText
                        text: root.row.dueDate
                        font: TextStyle.captionRegular12
                        color: Theme.named("neutrals700")
                    }
                }
                TodoTypeView {
                    objectName: "mandatoryPill"
                    visible: root.row.mandatory
                    typeText: qsTrId("mandatory")
                }
            }
            AssetImage {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                name: "forward_arrow-bold"
                template: true
                tint: Theme.named("neutrals700")
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.tapped()
        }
    }
    LockBadge {
        objectName: "lockBadge"
        visible: root.row.locked
        x: -5
        y: -5
        template: true
        discColor: Theme.named("neutrals700")
        onTapped: root.lockToggled()
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 5 }
}
