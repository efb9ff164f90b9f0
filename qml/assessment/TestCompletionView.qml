pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The result page of a submitted attempt, over the question screen: the verdict, the score card with
// the time and the three counts, the attempts left with Retake, and the way on to the next item. Every
// value comes from the server's reply and the item's test record (TestCompletionModel); both buttons
// ask the question screen to close.
Rectangle {
    id: root

    // The item whose test was taken (a Secondary); may be empty.
    property var secondary
    // The question screen's progress; the page neither reads nor writes it.
    property real progressValueCount: 0
    required property TestViewModel testVM
    required property ContainerViewModel cvm

    readonly property TestCompletionModel model: rules

    signal dismissRequested()

    objectName: "testCompletionView"
    implicitWidth: 390
    implicitHeight: 844
    color: Theme.backgroundNew

    TestCompletionModel {
        id: rules
        testVM: root.testVM
        cvm: root.cvm
        secondary: root.secondary
        onDismissRequested: root.dismissRequested()
    }

    Flickable {
        id: resultScroll
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        contentHeight: Math.max(column.implicitHeight, height)
        clip: true
        FocusInView { flickable: resultScroll }

        ColumnLayout {
            id: column
            width: parent.width
            height: Math.max(implicitHeight, root.height - 32)
            spacing: 25

            HideWithScreenshot {
                objectName: "resultGuard"
                Layout.fillWidth: true
                Layout.preferredHeight: guarded.implicitHeight
                protect: MediaRules.preventScreenshotScreenrecord()
                isAlertNeeded: false

                ColumnLayout {
                    id: guarded
                    width: parent.width
                    spacing: 5

                    Text {
                        objectName: "resultTitle"
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTrId("testResults")
                        font: TextStyle.heading3
                        color: Theme.neutralsBase1
                    }
                    Text {
                        objectName: "verdict"
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTrId(rules.verdictKey)
                        font: TextStyle.heading5
                        color: rules.isPassed ? Theme.success : Theme.error
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        Layout.topMargin: 20
                        Layout.preferredHeight: card.implicitHeight + 40

                        // The card's shadow, 1 point down.
                        Rectangle {
                            anchors.fill: parent
                            anchors.topMargin: 1
                            anchors.bottomMargin: -1
                            radius: 6
                            color: Theme.shadow
                            opacity: 0.5
                        }
                        Rectangle {
                            objectName: "scoreCard"
                            anchors.fill: parent
                            radius: 6
                            color: Theme.base0

                            ColumnLayout {
                                id: card
                                anchors.centerIn: parent
                                width: parent.width
                                spacing: 8

                                Text {
                                    textFormat: Text.PlainText
                                    Layout.alignment: Qt.AlignHCenter
                                    text: qsTrId("totalScore")
                                    font: TextStyle.heading3
                                    color: Theme.neutralsBase1
                                }
                                Text {
                                    objectName: "score"
                                    textFormat: Text.PlainText
                                    Layout.alignment: Qt.AlignHCenter
                                    text: rules.scoreText
                                    font: TextStyle.display2
                                    // A failed attempt's score is not drawn as a success.
                                    color: rules.isPassed ? Theme.success : Theme.error
                                }
                                Row {
                                    Layout.alignment: Qt.AlignHCenter
                                    Text {
                                        textFormat: Text.PlainText
                                        text: qsTrId("outOf")
                                        font: TextStyle.heading5
                                        color: Theme.neutrals700
                                    }
                                    Text {
                                        objectName: "questionTotal"
                                        textFormat: Text.PlainText
                                        text: rules.questionTotalText
                                        font: TextStyle.heading5
                                        color: Theme.neutralsBase1
                                    }
                                }
                                Rectangle {
                                    objectName: "timePill"
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 54
                                    Layout.rightMargin: 54
                                    Layout.bottomMargin: 16
                                    Layout.preferredHeight: Math.min(34, timeRow.implicitHeight + 12)
                                    radius: height / 2
                                    color: Theme.neutrals100

                                    Row {
                                        id: timeRow
                                        anchors.centerIn: parent
                                        Text {
                                            textFormat: Text.PlainText
                                            text: qsTrId("totalTimeSpend")
                                            font: TextStyle.contentSemiBold16
                                            color: Theme.neutralsBase1
                                        }
                                        Text {
                                            objectName: "timeSpent"
                                            textFormat: Text.PlainText
                                            text: rules.timeSpent
                                            font: TextStyle.contentSemiBold16
                                            color: Theme.neutrals700
                                        }
                                    }
                                }
                                Rectangle {
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 1
                                    color: Theme.neutrals100
                                }
                                Row {
                                    Layout.alignment: Qt.AlignHCenter
                                    spacing: 20

                                    Repeater {
                                        model: [
                                            { name: "right", value: rules.rightText },
                                            { name: "wrong", value: rules.wrongText },
                                            { name: "unattempted", value: rules.unattemptedText }
                                        ]
                                        delegate: Row {
                                            id: countColumn
                                            required property var modelData
                                            required property int index
                                            spacing: 20

                                            Rectangle {
                                                visible: countColumn.index > 0
                                                width: 1
                                                height: 50
                                                color: Theme.neutrals100
                                            }
                                            Column {
                                                spacing: 5
                                                Text {
                                                    objectName: countColumn.modelData.name + "Count"
                                                    textFormat: Text.PlainText
                                                    anchors.horizontalCenter: parent.horizontalCenter
                                                    text: countColumn.modelData.value
                                                    font: TextStyle.heading3
                                                    color: Theme.neutralsBase1
                                                }
                                                Text {
                                                    textFormat: Text.PlainText
                                                    anchors.horizontalCenter: parent.horizontalCenter
                                                    text: qsTrId(countColumn.modelData.name)
                                                    font: TextStyle.contentRegular16
                                                    color: Theme.neutrals700
                                                    maximumLineCount: 1
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "attemptsBlock"
                visible: rules.showsAttempts
                Layout.fillWidth: true
                spacing: 10

                Text {
                    objectName: "attemptsLine"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: rules.attemptsLine
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
                RetakeButton {
                    objectName: "retakeButton"
                    visible: rules.showsRetake
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    title: qsTrId("retakeTest")
                    fgColor: Theme.primary
                    onAction: rules.retake()
                }
            }

            Item {
                Layout.fillHeight: true
            }

            PrimaryButtonTest {
                objectName: "nextItemButton"
                visible: rules.showsNext
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                title: qsTrId("goToNextLearningItem")
                onAction: rules.next()
            }
        }
    }
}
