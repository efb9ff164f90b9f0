import QtQuick
import QtQuick.Layouts
import Velmora

// The to-do forms' due day button: a calendar and the day ("MM/dd/yyyy"), or the dim "mm/dd/yyyy"
// without one. A tap, Enter or Space opens the calendar.
Rectangle {
    id: root

    property string text
    property bool isPlaceholder: true

    signal tapped()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: Math.max(40, row.implicitHeight + 20)
    radius: 4
    color: Theme.neutralsBase0
    border.width: 1
    border.color: Theme.neutrals200
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("dueDate") + ", " + root.text
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 5
        AssetImage {
            name: "calendar_today"
            template: true
            tint: Theme.neutralsBase1
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
        Text {
            objectName: "dueDateText"
            textFormat: Text.PlainText
            text: root.text
            font: TextStyle.contentRegular16
            color: root.isPlaceholder ? Theme.neutrals500 : Theme.neutralsBase1
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
    FocusRing { shown: root.activeFocus; cornerRadius: root.radius }
}
