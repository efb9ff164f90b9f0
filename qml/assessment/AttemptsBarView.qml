import QtQuick
import Velmora

// One row of the attempts table: the attempt's number and date, the time taken, the score and, unless
// hidden, whether it passed. The texts come from the attempt rows model.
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

    implicitWidth: row.implicitWidth
    implicitHeight: 50
    radius: 5
    color: Theme.base0

    // Fixed column widths, matching the column titles of the attempts block.
    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter

        Column {
            width: root.hideStatus ? 160 : 140
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 10
            Text {
                objectName: "attemptTitle"
                textFormat: Text.PlainText
                width: parent.width - 10
                text: root.attemptTitle
                font: TextStyle.captionRegular12
                color: Theme.neutralsBase1
                elide: Text.ElideRight
            }
            Text {
                objectName: "submittedDate"
                textFormat: Text.PlainText
                // An attempt not yet submitted has no date: the line takes no room rather than standing empty.
                visible: text.length > 0
                width: parent.width - 10
                text: root.submittedDate
                font: TextStyle.captionRegular12
                color: Theme.neutrals700
                elide: Text.ElideRight
            }
        }
        Text {
            objectName: "timeTaken"
            textFormat: Text.PlainText
            width: root.hideStatus ? 120 : 90
            anchors.verticalCenter: parent.verticalCenter
            text: root.timeTaken
            font: TextStyle.captionRegular12
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "score"
            textFormat: Text.PlainText
            width: root.hideStatus ? 80 : 60
            anchors.verticalCenter: parent.verticalCenter
            text: root.score
            font: TextStyle.captionRegular12
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "status"
            textFormat: Text.PlainText
            visible: !root.hideStatus
            width: 50
            anchors.verticalCenter: parent.verticalCenter
            text: root.statusText
            font: TextStyle.captionRegular12
            color: root.status === 1 ? Theme.success : root.status === 2 ? Theme.priorityHigh : Theme.neutralsBase1
        }
    }
}
