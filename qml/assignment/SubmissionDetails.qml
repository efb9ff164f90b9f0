pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora

// The open part of a reviewed submission card: the instructor's feedback, the submission's files as
// grey rows and the learner's note.
Column {
    id: root

    property SubmissionCardModel card: null
    property ContainerViewModel vm: null
    property real feedbackBottom: 8

    Column {
        x: 16
        width: root.width - 32
        topPadding: 10
        bottomPadding: root.feedbackBottom
        spacing: 5
        RowLayout {
            visible: root.card !== null && root.card.hasFeedback
            spacing: 5
            AssetImage {
                name: "greenBook"
                template: true
                tint: Theme.priorityLow
            }
            Text {
                textFormat: Text.PlainText
                text: qsTrId("instructorsFeedback")
                font: TextStyle.captionSemiBold
                color: Theme.neutralsBase1
            }
        }
        Text {
            objectName: "feedback"
            textFormat: Text.PlainText
            width: parent.width
            text: root.card ? root.card.feedback : ""
            font: TextStyle.captionRegular
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
    }
    Rectangle {
        width: root.width
        implicitHeight: lower.implicitHeight + 10
        color: Theme.neutralsBase0
        Column {
            id: lower
            y: 10
            width: parent.width
            spacing: 10
            Repeater {
                model: root.card ? root.card.materials : []
                delegate: PdfViewGradeView {
                    required property var modelData
                    width: lower.width
                    material: modelData
                    vm: root.vm
                }
            }
            Loader {
                x: 10
                width: parent.width - 20
                active: root.card !== null && root.card.hasNote
                visible: active
                source: active ? "AssignmentNote.qml" : ""
                onLoaded: item.card = root.card
            }
            Rectangle {
                x: 10
                width: parent.width - 20
                height: 1
                color: Theme.neutrals100
            }
        }
    }
}
