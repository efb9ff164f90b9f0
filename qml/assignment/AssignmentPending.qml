pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora

// The card of a submission waiting for review: its number, the day it was handed in, the pending
// status, its files and the learner's note behind view more.
SubmissionCardFrame {
    id: root

    // A MenteeAssignments.
    property var menteeAssignment
    property var orderIndex: undefined
    property PendingAssignmentShowViewModel pendingAssignmentShowViewModel: PendingAssignmentShowViewModel {}
    property ContainerViewModel vm: null
    // The card's own view model, whatever its kind.
    readonly property AssignmentShowViewModel showViewModel: pendingAssignmentShowViewModel

    readonly property SubmissionCardModel card: SubmissionCardModel {
        menteeAssignment: root.menteeAssignment
        orderIndex: root.orderIndex
    }

    bottomPadding: 10

    Rectangle {
        width: parent.width
        implicitHeight: head.implicitHeight + 20
        color: Theme.neutralsBase0
        ColumnLayout {
            id: head
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 5
            Text {
                objectName: "title"
                textFormat: Text.PlainText
                text: root.card.title
                font: TextStyle.heading5
                color: Theme.neutralsBase1
            }
            ColumnLayout {
                spacing: 15
                RowLayout {
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        text: qsTrId("submittedOn")
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                    Text {
                        objectName: "submittedOn"
                        textFormat: Text.PlainText
                        text: root.card.submittedOnText
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                }
                RowLayout {
                    spacing: 5
                    AssetImage {
                        name: "time"
                        template: true
                        tint: Theme.priorityMedium
                    }
                    Text {
                        objectName: "status"
                        textFormat: Text.PlainText
                        text: qsTrId("reviewPending")
                        font: TextStyle.captionRegular
                        color: Theme.neutralsBase1
                    }
                }
            }
        }
    }
    Item { width: 1; height: 10 }
    Column {
        width: parent.width
        spacing: 10
        Repeater {
            model: root.card.materials
            delegate: PdfViewGreen {
                required property var modelData
                width: parent ? parent.width : 0
                material: modelData
                vm: root.vm
            }
        }
    }
    Loader {
        objectName: "noteSection"
        x: 10
        width: parent.width - 20
        active: root.pendingAssignmentShowViewModel.showView && root.card.hasNote
        visible: active
        source: active ? "AssignmentNote.qml" : ""
        onLoaded: {
            item.topPadding = 5
            item.card = root.card
        }
    }
    Column {
        width: parent.width
        visible: root.card.hasNote
        spacing: 15
        topPadding: 10
        bottomPadding: 5
        Rectangle {
            x: 10
            width: parent.width - 20
            height: 1
            color: Theme.neutrals100
        }
        AssignmentTextButton {
            objectName: "viewButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.pendingAssignmentShowViewModel.hideButton ? qsTrId("viewLess") : qsTrId("viewMore")
            font: TextStyle.captionRegular
            onActivated: root.pendingAssignmentShowViewModel.toggle()
        }
    }
}
