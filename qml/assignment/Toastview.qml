import QtQuick
import QtQuick.Layouts
import Velmora

// The banner above the submissions: a book icon and the text, in the resubmission colours or the
// submit colours. It stands as long as the page shows it.
Item {
    id: root

    // Already in the learner's language.
    property string resubmitMessage
    property bool resubmit: false

    readonly property color tone: resubmit ? Theme.priorityMedium : Theme.priorityHigh

    implicitWidth: 358
    implicitHeight: box.implicitHeight

    Rectangle {
        id: box
        objectName: "banner"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        implicitHeight: row.implicitHeight + 24
        radius: 8
        color: root.resubmit ? Theme.priorityMedium100 : Theme.priorityHigh100

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8
            AssetImage {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                name: "assignmentBook"
                template: true
                tint: root.tone
            }
            Text {
                objectName: "bannerText"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.resubmitMessage
                font: TextStyle.captionRegular
                color: root.tone
                wrapMode: Text.Wrap
            }
        }
    }
}
