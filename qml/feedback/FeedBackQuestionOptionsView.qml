import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The page on which the learner answers the form one question at a time: the title bar with the back
// control and the progress, the course, and the card with the question's position, text, "*" for a
// required one, its input (options or a note) and the buttons. The rules are FeedBackPageRules'.
// Escape asks the discard alert, as the back control does; a blocked Next or Submit shows the
// required-question banner; a failed submit shows the server's reason and keeps every answer.
FocusScope {
    id: root
    objectName: "feedBackQuestionOptions"

    required property FeedBackPageRules rules
    required property FeedBackViewModel feedBackViewModel
    property LocalizationViewModel localizationVm: null
    // A starting value the page declares; nothing shows it.
    property string placeholderString: qsTrId("addVideoUrl")

    Component.onCompleted: {
        rules.appeared()
        placeInput()
        forceActiveFocus()
    }

    Keys.onEscapePressed: rules.backTapped()

    Connections {
        target: root.feedBackViewModel
        function onSubmitFailed(message) {
            submitError.text = message
            submitError.isPresented = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundNew
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        FeedBackNavigationBar {
            Layout.fillWidth: true
            localizationVm: root.localizationVm
            progressValueCount: root.rules.progressValueCount
            onBackTapped: root.rules.backTapped()
        }

        ColumnLayout {
            objectName: "courseBlock"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 12
            Text {
                objectName: "courseName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.rules.courseName
                font: TextStyle.heading5
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            ColumnLayout {
                spacing: 7
                ContentsSummaryView {
                    objectName: "categoryLine"
                    image: "categoryGreen"
                    name: root.rules.categoryLine
                }
                ContentsSummaryView {
                    objectName: "levelLine"
                    image: "learningPathTune"
                    name: root.rules.levelName
                }
            }
        }

        Rectangle {
            id: card
            objectName: "questionCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            radius: 10
            color: Theme.base0
            border.width: 1
            border.color: Theme.neutrals100

            // A tap on the card outside its controls ends typing in the note.
            MouseArea {
                anchors.fill: parent
                onPressed: root.rules.hideKeyboard()
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Flickable {
                    id: scroller
                    objectName: "questionScroller"
                    // A question that fits does not scroll, so no tap is taken for stopping a scroll.
                    interactive: contentHeight > height
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    contentWidth: width
                    contentHeight: content.implicitHeight + 16
                    boundsBehavior: Flickable.StopAtBounds

                    ColumnLayout {
                        id: content
                        x: 16
                        y: 16
                        width: scroller.width - 32
                        spacing: 20

                        Row {
                            Layout.alignment: Qt.AlignHCenter
                            Text {
                                objectName: "questionPosition"
                                textFormat: Text.PlainText
                                text: root.rules.position
                                font: TextStyle.heading5
                                color: Theme.neutralsBase1
                            }
                            Text {
                                objectName: "questionCount"
                                textFormat: Text.PlainText
                                text: "/" + root.rules.questionCount
                                font: TextStyle.heading5
                                color: Theme.neutrals700
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "questionText"
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: root.rules.questionText
                                font: TextStyle.contentRegular16
                                color: root.rules.validation ? Theme.error : Theme.neutralsBase1
                                wrapMode: Text.Wrap
                            }
                            Text {
                                objectName: "mandatoryMark"
                                textFormat: Text.PlainText
                                Layout.alignment: Qt.AlignTop
                                visible: root.rules.isMandatory
                                // The asterisk operator: a sign, not a text left over from missing data.
                                text: "\u2217"
                                font: TextStyle.contentRegular16
                                color: Theme.priorityHigh
                            }
                        }
                        // Made anew for each question, so that it shows that question's answer.
                        Loader {
                            id: input
                            objectName: "answerInput"
                            Layout.fillWidth: true
                        }
                    }
                }

                FeedBackNextPrevButtons {
                    id: buttons
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    rules: root.rules
                }
            }

            LoadingAnimationView {
                objectName: "submitLoading"
                anchors.centerIn: parent
                visible: root.feedBackViewModel.isLoading
            }
        }
    }

    function placeInput() {
        input.setSource(Qt.resolvedUrl(rules.isFreeText ? "FeedBackNotesView.qml" : "FeedBackOptionsView.qml"),
                        { rules: root.rules })
    }
    Connections {
        target: root.rules
        function onCurrentQuestionIndexChanged() { root.placeInput() }
    }

    ToastAlert {
        objectName: "mandatoryBanner"
        position: "top"
        edgeMargin: 64
        duration: 3000
        kind: "failure"
        //% "Please answer this question to continue"
        text: qsTrId("feedbackMandatory")
        isPresented: root.rules.validation
        onDismissed: root.rules.validation = false
    }

    ToastAlert {
        id: submitError
        objectName: "submitError"
        position: "top"
        edgeMargin: 64
        duration: 3000
        kind: "failure"
        onDismissed: isPresented = false
    }

    FeedBackAlert {
        objectName: "feedbackAlert"
        shown: root.feedBackViewModel.isAlertPresented
        message: qsTrId(root.rules.alertMessageKey)
        onAnsweredYes: root.rules.alertYes()
        onAnsweredNo: root.rules.alertNo()
    }
}
