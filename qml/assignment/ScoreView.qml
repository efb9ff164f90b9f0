import QtQuick
import QtQuick.Layouts
import Velmora

// The score row of a completed submission card: the grade as the server sends it and the status.
Column {
    id: root

    property string grade: ""

    topPadding: 7
    spacing: 10

    RowLayout {
        width: root.width
        spacing: 8
        Text {
            textFormat: Text.PlainText
            Layout.leftMargin: 16
            text: qsTrId("score")
            font: TextStyle.heading3
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "grade"
            textFormat: Text.PlainText
            text: root.grade
            font: TextStyle.heading2
            color: Theme.success
        }
        Rectangle {
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.preferredWidth: 1
            Layout.preferredHeight: 40
            color: Theme.neutrals100
        }
        Text {
            textFormat: Text.PlainText
            text: qsTrId("status")
            font: TextStyle.captionSemiBold
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "statusText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("reviewCompleted")
            font: TextStyle.captionRegular
            color: Theme.priorityLow
            wrapMode: Text.Wrap
        }
    }
    Rectangle {
        x: 16
        width: root.width - 32
        height: 0.8
        color: Theme.neutrals100
    }
}
