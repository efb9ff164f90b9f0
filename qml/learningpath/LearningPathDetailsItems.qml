import QtQuick
import QtQuick.Layouts
import Velmora

// The row of one item on the preview page: the kind icon in its ring, the item's name and duration,
// a shaded card with a lock badge when a prerequisite locks it. A tap on a locked row, on its badge,
// Enter or Space asks the host to toggle its lock message (`lockToggled`); an open row does nothing.
FocusScope {
    id: root

    // One of LearningPathRules.page(...).items.
    required property var row

    signal lockToggled()

    implicitWidth: 343
    implicitHeight: card.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    //% "Locked"
    Accessible.name: root.row.name + (root.row.locked ? ", " + qsTrId("lpLocked") : "")
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    function tapped() {
        if (root.row.locked)
            root.lockToggled()
    }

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
                Layout.leftMargin: 5
                Layout.fillWidth: true
                spacing: 5
                Text {
                    objectName: "itemName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.row.name
                    font: TextStyle.captionSemiBold
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "itemDuration"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: root.row.hasDuration
                    text: root.row.durationLine
                    font: TextStyle.captionRegular12
                    color: Theme.named("neutrals700")
                    wrapMode: Text.Wrap
                }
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
        onTapped: root.lockToggled()
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 5 }
}
