import QtQuick
import QtQuick.Layouts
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

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.preferredWidth: root.hideStatus ? 160 : 140
            Layout.leftMargin: 10
            spacing: 0
            Text {
                objectName: "attemptTitle"
                Layout.fillWidth: true
                text: root.attemptTitle
                font: TextStyle.captionRegular12
                color: Theme.neutralsBase1
            }
            Text {
                objectName: "submittedDate"
                Layout.fillWidth: true
                text: root.submittedDate
                font: TextStyle.captionRegular12
                color: Theme.neutrals700
            }
        }
        Text {
            objectName: "timeTaken"
            Layout.preferredWidth: root.hideStatus ? 120 : 90
            text: root.timeTaken
            font: TextStyle.captionRegular12
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "score"
            Layout.preferredWidth: root.hideStatus ? 80 : 60
            text: root.score
            font: TextStyle.captionRegular12
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "status"
            visible: !root.hideStatus
            Layout.preferredWidth: 50
            text: root.statusText
            font: TextStyle.captionRegular12
            color: root.status === 1 ? Theme.success : root.status === 2 ? Theme.priorityHigh : Theme.neutralsBase1
        }
        Item { Layout.fillWidth: true }
    }
}
