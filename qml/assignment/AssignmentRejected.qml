pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora

// The card of a submission sent back for another attempt: its number, dates and reviewer, the
// resubmission request with its date, a divider while closed; view more opens the feedback, the
// files and the note. Its header, status block and button are its own.
SubmissionCardFrame {
    id: root

    // A MenteeAssignments.
    property var menteeAssignment
    property var orderIndex: undefined
    property RejectedAssignmentShowViewModel rejectedAssignmentShowViewModel: RejectedAssignmentShowViewModel {}
    property ContainerViewModel vm: null
    // The card's own view model, whatever its kind.
    readonly property AssignmentShowViewModel showViewModel: rejectedAssignmentShowViewModel

    readonly property SubmissionCardModel card: SubmissionCardModel {
        menteeAssignment: root.menteeAssignment
        orderIndex: root.orderIndex
    }

    component Sumheader: Rectangle {
        implicitHeight: head.implicitHeight + 20
        color: Theme.neutralsBase0
        ColumnLayout {
            id: head
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 15
            ColumnLayout {
                spacing: 5
                Text {
                    objectName: "title"
                    textFormat: Text.PlainText
                    text: root.card.title
                    font: TextStyle.heading5
                    color: Theme.neutralsBase1
                }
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
                        text: root.card.submittedOnText
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                }
            }
            RowLayout {
                spacing: 5
                AssetImage {
                    Layout.preferredWidth: 14
                    Layout.preferredHeight: 14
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
                    text: root.card.reviewedBy
                    font: TextStyle.captionBold
                    color: Theme.neutralsBase1
                }
            }
        }
    }

    component ScoreView: Column {
        leftPadding: 10
        rightPadding: 10
        topPadding: 10
        bottomPadding: 15
        spacing: 5
        Text {
            textFormat: Text.PlainText
            text: qsTrId("status:")
            font: TextStyle.captionSemiBold
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "resubmissionRequest"
            textFormat: Text.PlainText
            width: parent.width - 20
            text: qsTrId("resubmissionRequest") + root.card.resubmitDateText
            font: TextStyle.captionRegular
            color: Theme.priorityMedium
            wrapMode: Text.Wrap
        }
    }

    Sumheader {
        width: parent.width
    }
    ScoreView {
        width: parent.width
    }
    Loader {
        objectName: "details"
        width: parent.width
        active: root.rejectedAssignmentShowViewModel.showView
        visible: active
        source: active ? "SubmissionDetails.qml" : ""
        onLoaded: {
            item.card = root.card
            item.vm = root.vm
            item.feedbackBottom = 15
        }
    }
    Rectangle {
        objectName: "collapsedDivider"
        x: 10
        width: parent.width - 20
        height: 1
        visible: root.rejectedAssignmentShowViewModel.showView2
        color: Theme.neutrals100
    }
    // btn
    Rectangle {
        width: parent.width
        implicitHeight: button.implicitHeight
        color: root.rejectedAssignmentShowViewModel.showView2 ? "transparent" : Theme.neutralsBase0
        AssignmentTextButton {
            id: button
            objectName: "viewButton"
            anchors.horizontalCenter: parent.horizontalCenter
            padding: 15
            text: root.rejectedAssignmentShowViewModel.hideButton ? qsTrId("viewLess") : qsTrId("viewMore")
            font: TextStyle.captionRegular
            onActivated: root.rejectedAssignmentShowViewModel.toggle()
        }
    }
}
