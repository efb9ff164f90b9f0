import QtQuick
import QtQuick.Layouts
import Velmora

// The heading above the submission cards.
RowLayout {
    Text {
        objectName: "submissionsHeading"
        textFormat: Text.PlainText
        Layout.leftMargin: 16
        Layout.topMargin: 3
        text: qsTrId("assignmentSubmissions")
        font: TextStyle.heading5
        color: Theme.neutralsBase1
    }
    Item {
        Layout.fillWidth: true
    }
}
