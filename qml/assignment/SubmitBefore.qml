import QtQuick
import Velmora

// The due-date line of the assignment header: the label and the day (a single space without one).
Row {
    id: root

    property var submitBefore: undefined

    spacing: 6
    Text {
        objectName: "submitBeforeLabel"
        textFormat: Text.PlainText
        text: qsTrId("submitBefore")
        font: TextStyle.contentBold16
        color: Theme.neutralsBase1
    }
    Text {
        objectName: "submitBeforeDate"
        textFormat: Text.PlainText
        text: root.submitBefore === undefined || root.submitBefore === null ? " " : root.submitBefore
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
    }
}
