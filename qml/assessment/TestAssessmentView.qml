pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora

// The summary grid of the stored attempt: a cell per question, answered or not, that opens it, and the
// attempt's Submit (confirmed first) and Save for later. Both write the time spent and send the stored
// attempt through the test engine's one submission path, which also picks the attempt; the outcome
// reaches the question screen through the engine's signals. The view writes none of the screen's state:
// opening a question is announced (questionOpened) and the screen shows the question view.
Rectangle {
    id: root

    required property TestViewModel testVM
    // The player: its current item is the test being taken.
    property ContainerViewModel cvm: null
    // The question screen's timer value, from which the time spent is written.
    property real timeRemaning: 0
    property bool callInProgress: false

    signal questionOpened(real currentQuestionNum, real progressValueCount)

    readonly property TestSummaryModel summary: cells

    // Submit (isSubmitted true) or Save for later (false).
    function submit(isSubmitted: bool) {
        root.testVM.submitStoredAttempt(root.cvm ? root.cvm.secondaryValue : undefined, root.timeRemaning,
                                        isSubmitted)
    }

    objectName: "testAssessmentView"
    implicitWidth: 390
    implicitHeight: 700
    color: Theme.base0

    TestSummaryModel {
        id: cells
        testVM: root.testVM
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Text {
            objectName: "summaryTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("testSummaryTitle")
            font: TextStyle.heading5
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "answeredCount"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("testAnsweredCount").arg(cells.answeredCount).arg(cells.count)
            font: TextStyle.captionRegular
            color: Theme.neutrals700
        }
        GridView {
            id: grid
            objectName: "summaryGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: 60
            cellHeight: 60
            model: cells
            delegate: Item {
                id: cell
                required property int number
                required property bool isAnswered

                width: grid.cellWidth
                height: grid.cellHeight

                QuestionItemView {
                    objectName: "cell" + cell.number
                    anchors.centerIn: parent
                    number: cell.number
                    count: cells.count
                    isAnswered: cell.isAnswered
                    onTapped: root.questionOpened(cell.number, cells.progressFor(cell.number))
                }
            }
        }
        PrimaryButton {
            objectName: "submitButton"
            Layout.fillWidth: true
            title: qsTrId("testSubmit")
            disabled: root.testVM.isLoading || root.callInProgress
            onAction: root.confirming = true
        }
        BorderButton {
            objectName: "saveForLaterButton"
            Layout.fillWidth: true
            title: qsTrId("testSaveForLater")
            disabledMark: root.testVM.isLoading || root.callInProgress
            opacity: disabledMark ? 0.5 : 1
            onAction: root.submit(false)
        }
    }

    // The confirmation of a graded submission (GradedSubmitOnAssessment).
    property bool confirming: false
    CourseAlert {
        objectName: "submitConfirmation"
        shown: root.confirming
        title: qsTrId("testSubmitConfirmTitle")
        message: qsTrId("testSubmitConfirmMessage")
        asks: true
        onConfirmed: root.submit(true)
        onDismissed: root.confirming = false
    }
}
