import QtQuick
import QtQuick.Layouts
import Velmora

// The row button of a learning-path section: the title, a spacer and the forward arrow, in the tint.
// A Tab stop with a focus ring; Space, Enter and Return press it, as a tap does.
TopBarButton {
    id: root

    property string title
    property color tint: Theme.named("priorityHigh")
    // 0 for as many lines as the title needs.
    property int maximumLineCount: 0

    signal action()

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, 24)
    accessibleName: root.title
    onTapped: root.action()

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 8

        Text {
            objectName: "title"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.title
            font: TextStyle.captionRegular
            color: root.tint
            wrapMode: Text.Wrap
            maximumLineCount: root.maximumLineCount > 0 ? root.maximumLineCount : 1000
            elide: root.maximumLineCount > 0 ? Text.ElideRight : Text.ElideNone
        }
        AssetImage {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: "forward_arrow-bold"
            template: true
            tint: root.tint
        }
    }
}
