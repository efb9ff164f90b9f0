import QtQuick
import QtQuick.Layouts
import Velmora

// The path's summary card: the counts, category, level, duration, the self-paced row and, for a path
// that awards one, the certificate row. The lines come from LearningPathRules.page(...).
Rectangle {
    id: root
    objectName: "learningPathSummaryView"

    required property var shown

    implicitWidth: 343
    implicitHeight: column.implicitHeight + 32
    radius: 8
    color: Theme.named("neutralsBase0")

    component SummaryRow: RowLayout {
        id: summaryRow
        property string image
        property string name
        property string description
        spacing: 5
        AssetImage {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: summaryRow.image
            template: true
            tint: Theme.named("neutrals800")
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "line"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: summaryRow.name
                font: TextStyle.captionRegular
                color: Theme.named("neutrals800")
                wrapMode: Text.Wrap
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: summaryRow.description !== ""
                text: summaryRow.description
                font: TextStyle.captionRegular
                color: Theme.named("neutrals500")
                wrapMode: Text.Wrap
            }
        }
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 20

        Text {
            objectName: "summaryTitle"
            textFormat: Text.PlainText
            //% "Learning path summary"
            text: qsTrId("learningpathsummary")
            font: TextStyle.heading5
            color: Theme.neutralsBase1
        }
        SummaryRow {
            objectName: "countRow"
            Layout.fillWidth: true
            visible: root.shown.countLine !== ""
            image: "conversionPathGreen"
            name: root.shown.countLine
        }
        SummaryRow {
            objectName: "categoryRow"
            Layout.fillWidth: true
            image: "learningPathCategory"
            name: root.shown.categoryLine
        }
        SummaryRow {
            objectName: "levelRow"
            Layout.fillWidth: true
            image: "learningPathTune"
            name: root.shown.levelLine
        }
        SummaryRow {
            objectName: "durationRow"
            Layout.fillWidth: true
            image: "learningPathHourglassTop"
            name: root.shown.durationLine
        }
        SummaryRow {
            objectName: "selfPacedRow"
            Layout.fillWidth: true
            image: "personGreen"
            //% "Self-paced"
            name: qsTrId("selffPaced")
            //% "Learn at your own pace"
            description: qsTrId("LearnOwnPace")
        }
        SummaryRow {
            objectName: "certificateRow"
            Layout.fillWidth: true
            visible: root.shown.hasCertificate
            image: "cardMembership"
            //% "Certificate on completion"
            name: qsTrId("certificateOnCompletion")
            //% "Shareable on LinkedIn"
            description: qsTrId("sharableeOnLi")
        }
    }
}
