import QtQuick
import QtQuick.Layouts
import Velmora

// The summary card of a book's about page: its heading, the category line ("category > subcategory",
// BookPreviewViewModel.categoryLine) and the level.
Rectangle {
    id: root
    objectName: "bookSummary"

    property string categoryLine
    property string levelName

    implicitHeight: column.implicitHeight + 32
    radius: 8
    color: Theme.neutralsBase0

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Text {
            objectName: "summaryHeading"
            textFormat: Text.PlainText
            text: qsTrId("bookSummary")
            font: TextStyle.heading5
            color: Theme.neutralsBase1
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 20
            ContentsSummaryView {
                objectName: "categoryLine"
                Layout.fillWidth: true
                image: "categoryGreen"
                name: root.categoryLine
            }
            ContentsSummaryView {
                objectName: "levelLine"
                Layout.fillWidth: true
                visible: root.levelName !== ""
                image: "learningPathTune"
                name: root.levelName
            }
        }
    }
}
