import QtQuick
import QtQuick.Layouts
import Velmora

// An entry of the to-do tab's add menu: its name and its round picture. Tap, Enter or Space runs it.
Item {
    id: root

    // Already in the learner's language.
    property string activityName
    property string activityImage

    signal action()

    implicitWidth: row.implicitWidth + 4
    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.activityName
    Accessible.onPressAction: root.action()
    Keys.onReturnPressed: root.action()
    Keys.onEnterPressed: root.action()
    Keys.onSpacePressed: root.action()

    RowLayout {
        id: row
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20
        Text {
            textFormat: Text.PlainText
            text: root.activityName
            font: TextStyle.contentSemiBold16
            color: Theme.neutralsBase1
        }
        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 20
            color: Theme.primary
            AssetImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                name: root.activityImage
                template: true
                tint: Theme.base0
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.action()
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 20 }
}
