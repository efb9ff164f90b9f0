import QtQuick
import QtQuick.Layouts
import Velmora

// The card that invites the learner to give feedback on a completed course, above an enrolled
// course's tabs: a short text and Share feedback, which pushes the course's feedback form. It takes
// no room for a course that is not completed, has no form, or whose feedback was given.
Rectangle {
    id: root
    objectName: "courseFeedBack"

    // The course the card is about (a CourseDetail); also handed to the form.
    property var courseDetail: undefined
    property QtObject feedBackViewModel: null
    property bool isNav: false
    readonly property bool offered: FeedbackScreens.offersFeedbackCard(courseDetail)

    // The form closed again (left or submitted).
    signal formClosed()

    visible: offered
    implicitWidth: 375
    implicitHeight: offered ? row.implicitHeight + 32 : 0
    color: Theme.neutrals200

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Text {
            objectName: "shareFeedbackHelp"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            //% "You have finished this course. Tell us how it went."
            text: qsTrId("shareFeedbackHelp")
            font: TextStyle.captionRegular
            color: Theme.neutralsBase1
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
        }
        // A Tab stop that Space and Enter press, with its focus ring and accessible name.
        AuthButton {
            id: shareButton
            objectName: "shareFeedbackButton"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: false
            Layout.preferredWidth: Math.max(120, shareTitle.advanceWidth + 40)
            title: "sharefeedback"
            color: Theme.primary
            onAction: root.isNav = true
        }
        TextMetrics {
            id: shareTitle
            font: TextStyle.contentRegular16
            text: qsTrId("sharefeedback")
        }
    }

    FeedbackFlowCover {
        objectName: "courseFeedBackCover"
        shown: root.isNav
        courseDetails: root.courseDetail
        feedBackViewModel: root.feedBackViewModel
        // Back from the form, the keyboard is where the learner left for it.
        onCloseRequested: {
            root.isNav = false
            shareButton.forceActiveFocus()
            root.formClosed()
        }
    }
}
