import QtQuick
import QtQuick.Layouts
import Velmora

// The reopen button; in refusal mode (the server allows no more open to-dos) it is half transparent
// and its tap shows the refusal instead of the sheet.
ActionButtonBase {
    id: root

    property bool isManyTodoError: false

    opacity: root.isManyTodoError ? 0.5 : 1
    cornerRadius: 10
    Accessible.name: qsTrId("reopenBtn")

    background: Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.base0
        border.color: Theme.neutrals500
        border.width: 1
    }

    RowLayout {
        spacing: 10
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            text: qsTrId("reopenBtn")
            font: TextStyle.buttonMedium
            color: Theme.neutrals700
        }
        AssetImage {
            name: "reopen"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
    }
}
