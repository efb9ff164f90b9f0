import QtQuick
import QtQuick.Layouts
import Velmora

// The hint of an answered guided question, in a tinted box: green by default.
Rectangle {
    id: root

    property string hint
    property bool isGreen: true

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 24
    radius: 8
    readonly property color tone: isGreen ? Theme.success : Theme.priorityHigh

    color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
    border.width: 1
    border.color: isGreen ? Theme.success : Theme.priorityHigh

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        Text {
            objectName: "hintTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("testHint")
            font: TextStyle.captionSemiBold
            color: root.isGreen ? Theme.success : Theme.priorityHigh
        }
        Text {
            objectName: "hintText"
            Layout.fillWidth: true
            // The server's HTML, through the rich-text labels' safe import: nothing is fetched.
            text: RichTextStyler.safeHtml(root.hint)
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font: TextStyle.captionRegular
            color: Theme.neutralsBase1
        }
    }
}
