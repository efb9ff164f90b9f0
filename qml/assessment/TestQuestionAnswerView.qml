pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The question on show over the stored attempt, with its options and the previous/next bar. The
// question screen lends its state: the number of the question on show, the progress and the seconds of
// its timer. The view never writes them itself: it announces a move (moved), the end of the questions
// of a graded test (summaryRequested) and a guided answer's toast (toastRequested), and the screen
// writes its own state. A tap on an option records it in the answer store at once.
Rectangle {
    id: root

    required property TestViewModel testVM
    // The player: its current item says whether the test is guided, and takes the visit report that
    // ends a guided test.
    property ContainerViewModel cvm: null
    // Counted from 1.
    property real currentQuestionNum: 1
    property real progressValueCount: 0
    property real timeRemaning: 0
    property bool submitQuestionSet: false

    signal moved(real currentQuestionNum, real progressValueCount)
    signal summaryRequested()
    // `activeToast` is an ActiveToastOnTestInterface value (showWrong or showCorrect).
    signal toastRequested(int activeToast, string message)

    readonly property TestQuestionController controller: questions

    objectName: "testQuestionAnswerView"
    implicitWidth: 390
    implicitHeight: 700
    color: Theme.base0

    TestQuestionController {
        id: questions
        testVM: root.testVM
        cvm: root.cvm
        currentQuestionNum: root.currentQuestionNum
        onMoved: (number, progress) => root.moved(number, progress)
        onSummaryRequested: root.summaryRequested()
        onGuidedAnswered: (isCorrect, message) => root.toastRequested(questions.toastFor(isCorrect), message)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            FocusInView { flickable: scroller }

            ColumnLayout {
                id: content
                x: 16
                y: 16
                width: scroller.width - 32
                spacing: 16

                Text {
                    objectName: "questionNumber"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: questions.hasQuestion
                    text: qsTrId("testQuestionNumber").arg(Math.floor(root.currentQuestionNum))
                        .arg(questions.questionCount)
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                }
                Text {
                    objectName: "questionText"
                    Layout.fillWidth: true
                    // The server's HTML, through the rich-text labels' safe import: nothing is fetched.
                    text: RichTextStyler.safeHtml(questions.questionText)
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    font: TextStyle.heading5
                    color: Theme.neutralsBase1
                }
                Repeater {
                    objectName: "options"
                    model: questions.options
                    delegate: OptionsView {
                        id: option
                        required property double optionId
                        required text
                        required answerState

                        Layout.fillWidth: true
                        objectName: "option" + optionId
                        onTapped: questions.selectOption(option.optionId)
                    }
                }
                FeedBackView {
                    objectName: "feedBackView"
                    Layout.fillWidth: true
                    visible: questions.showsFeedback
                    isGreen: questions.isAnsweredCorrectly
                }
                HintView {
                    objectName: "hintView"
                    Layout.fillWidth: true
                    visible: questions.showsFeedback && questions.hint.length > 0
                    hint: questions.hint
                }
            }
        }

        // The previous/next bar.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 12

            BorderButton {
                objectName: "previousQuestionButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: qsTrId("testPrevious")
                enabled: questions.canGoPrevious
                opacity: enabled ? 1 : 0.5
                onAction: questions.previous()
            }
            PrimaryButton {
                objectName: "nextQuestionButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: questions.hasQuestion
                disabled: !enabled
                title: !questions.isLastQuestion ? qsTrId("testNext")
                    : questions.isGuided ? qsTrId("testFinish") : qsTrId("testReviewAnswers")
                onAction: questions.next()
            }
        }
    }
}
