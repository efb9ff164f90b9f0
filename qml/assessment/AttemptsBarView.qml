import QtQuick
import QtQuick.Layouts
import Velmora

// One row of the attempts table: the attempt's number and date, the time taken, the score and, unless
// hidden, whether it passed. The texts come from the attempt rows model; the column widths from the
// table, so that every row stands under the column titles. The attempt's date wraps in its column
// rather than being cut.
Rectangle {
    id: root

    property string attemptTitle
    property string submittedDate
    property string timeTaken
    property string score
    // A TestAttemptRow status: 0 not submitted, 1 passed, 2 failed.
    property int status: 0
    property string statusText
    property bool hideStatus: false
    // The widths of the attempt, time, score and status columns.
    property var columnWidths: [140, 90, 60, 50]
    property real padding: 10
    property real trailingPadding: 10
    property real gap: 0

    readonly property real statusWidth: root.hideStatus ? 0 : root.columnWidths[3]

    implicitWidth: row.implicitWidth + padding + trailingPadding
    implicitHeight: Math.max(50, row.implicitHeight + 16)
    radius: 5
    color: Theme.base0

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.padding
        anchors.rightMargin: root.trailingPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.gap

        ColumnLayout {
            // Without the status column the attempt takes its room.
            Layout.preferredWidth: root.columnWidths[0] + (root.hideStatus ? root.columnWidths[3] + root.gap : 0)
            Layout.maximumWidth: Layout.preferredWidth
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            Text {
                objectName: "attemptTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.attemptTitle
                font: TextStyle.captionRegular12
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "submittedDate"
                textFormat: Text.PlainText
                // An attempt not yet submitted has no date: the line takes no room rather than standing empty.
                visible: text.length > 0
                Layout.fillWidth: true
                text: root.submittedDate
                font: TextStyle.captionRegular12
                color: Theme.neutrals700
                wrapMode: Text.Wrap
            }
        }
        Text {
            objectName: "timeTaken"
            textFormat: Text.PlainText
            Layout.preferredWidth: root.columnWidths[1]
            Layout.maximumWidth: root.columnWidths[1]
            Layout.alignment: Qt.AlignVCenter
            text: root.timeTaken
            font: TextStyle.captionRegular12
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "score"
            textFormat: Text.PlainText
            Layout.preferredWidth: root.columnWidths[2]
            Layout.maximumWidth: root.columnWidths[2]
            Layout.alignment: Qt.AlignVCenter
            text: root.score
            font: TextStyle.captionRegular12
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "status"
            textFormat: Text.PlainText
            visible: !root.hideStatus
            Layout.preferredWidth: root.statusWidth
            Layout.maximumWidth: root.statusWidth
            Layout.alignment: Qt.AlignVCenter
            text: root.statusText
            font: TextStyle.captionRegular12
            color: root.status === 1 ? Theme.success : root.status === 2 ? Theme.priorityHigh : Theme.neutralsBase1
        }
    }
}
