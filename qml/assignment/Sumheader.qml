import QtQuick
import QtQuick.Layouts
import Velmora

// The top of a completed submission card: its number, the day it was handed in and the reviewer.
Rectangle {
    id: root

    property string submitDate: ""
    property string reviewedBy: ""
    property string title: ""

    implicitWidth: 358
    implicitHeight: column.implicitHeight + 20
    color: Theme.neutralsBase0

    ColumnLayout {
        id: column
        x: 16
        y: 10
        width: parent.width - 32
        spacing: 5
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            text: root.title
            font: TextStyle.heading5
            color: Theme.neutralsBase1
        }
        ColumnLayout {
            spacing: 15
            RowLayout {
                spacing: 3
                Text {
                    textFormat: Text.PlainText
                    text: qsTrId("submittedOn")
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                }
                Text {
                    objectName: "submittedOn"
                    textFormat: Text.PlainText
                    text: root.submitDate
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                }
            }
            RowLayout {
                spacing: 5
                AssetImage {
                    name: "greenBook"
                    template: true
                    tint: Theme.priorityLow
                }
                Text {
                    textFormat: Text.PlainText
                    text: qsTrId("reviewedBy")
                    font: TextStyle.captionRegular
                    color: Theme.neutralsBase1
                }
                Text {
                    objectName: "reviewedBy"
                    textFormat: Text.PlainText
                    text: root.reviewedBy
                    font: TextStyle.captionBold
                    color: Theme.neutralsBase1
                }
            }
        }
    }
}
