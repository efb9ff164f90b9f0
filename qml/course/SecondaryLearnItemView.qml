import QtQuick
import QtQuick.Layouts
import Velmora

// One learn item of the open unit: its kind's mark, its name and, for a locked item, the lock. A tap
// asks the unit list; the list opens the player or raises the content-lock toast.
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
}
