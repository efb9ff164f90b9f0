import QtQuick
import QtQuick.Layouts
import Velmora

// In place of any button while an activity waits for its proof of completion.
Rectangle {
    id: root

    implicitHeight: row.implicitHeight + 20
    radius: 6
    color: Theme.priorityHigh100

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 10
        spacing: 9
        AssetImage {
            name: "assignmentBook"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
        }
        Text {
            objectName: "pendingText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("activitySubmitMessage")
            wrapMode: Text.Wrap
            font: TextStyle.captionRegular
            color: Theme.priorityHigh
        }
    }
}
