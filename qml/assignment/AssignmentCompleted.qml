pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The card of a reviewed submission: its number, dates, reviewer, score and status; view more opens
// the feedback, the files and the note.
SubmissionCardFrame {
    id: root

    // A MenteeAssignments.
    property var menteeAssignment
    property var orderIndex: undefined
    property CompletedAssignmentShowViewModel completedAssignmentShowViewModel: CompletedAssignmentShowViewModel {}
    property ContainerViewModel vm: null
    // The card's own view model, whatever its kind.
    readonly property AssignmentShowViewModel showViewModel: completedAssignmentShowViewModel

    readonly property SubmissionCardModel card: SubmissionCardModel {
        menteeAssignment: root.menteeAssignment
        orderIndex: root.orderIndex
    }

    borderWidth: 1.2
    topInset: 5

    Sumheader {
        width: parent.width
        title: root.card.title
        submitDate: root.card.submittedOnText
        reviewedBy: root.card.reviewedBy
    }
    ScoreView {
        width: parent.width
        grade: root.card.score
    }
    Loader {
        objectName: "details"
        width: parent.width
        active: root.completedAssignmentShowViewModel.showView
        visible: active
        source: active ? "SubmissionDetails.qml" : ""
        onLoaded: {
            item.card = root.card
            item.vm = root.vm
        }
    }
    // btn
    Rectangle {
        width: parent.width
        implicitHeight: button.implicitHeight
        color: root.completedAssignmentShowViewModel.hideButton ? Theme.neutralsBase0 : "transparent"
        AssignmentTextButton {
            id: button
            objectName: "viewButton"
            anchors.horizontalCenter: parent.horizontalCenter
            padding: 15
            text: root.completedAssignmentShowViewModel.hideButton ? qsTrId("viewLess") : qsTrId("viewMore")
            font: TextStyle.captionRegular
            onActivated: root.completedAssignmentShowViewModel.toggle()
        }
    }
}
