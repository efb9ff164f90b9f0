import QtQuick
import QtQuick.Layouts
import Velmora

// One learn item of the open unit: its kind's mark, its name and, for a locked item, the lock. A tap
// asks the unit list; the list opens the player or raises the content-lock toast. It is a Tab stop
// with a focus ring; Space, Enter and Return choose it, as a tap does.
Item {
    id: root

    property int secondaryIndex: -1
    required property string name
    required property string kind
    required property bool isLocked
    required property bool isCompleted

    signal chosen(int secondaryIndex)

    implicitWidth: 343
    implicitHeight: row.implicitHeight + 20

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.name
    Accessible.focusable: true
    Accessible.onPressAction: root.chosen(root.secondaryIndex)
    Keys.onSpacePressed: root.chosen(root.secondaryIndex)
    Keys.onReturnPressed: root.chosen(root.secondaryIndex)
    Keys.onEnterPressed: root.chosen(root.secondaryIndex)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10

        AssetImage {
            objectName: "completedMark"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            name: root.isCompleted ? "checkCompleted" : ""
        }
        Text {
            objectName: "name"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.name
            font: TextStyle.captionRegular
            color: root.isLocked ? Theme.named("neutrals500") : Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
        AssetImage {
            objectName: "lockMark"
            visible: root.isLocked
            Layout.preferredWidth: 12.5
            Layout.preferredHeight: 16.25
            name: "lock"
            template: true
            tint: Theme.named("neutrals500")
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.chosen(root.secondaryIndex)
    }
    // Round the row's content, inside the list's side margins.
    FocusRing {
        anchors.fill: row
        shown: root.activeFocus
        cornerRadius: 4
    }
}
