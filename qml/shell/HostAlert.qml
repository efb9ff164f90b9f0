import QtQuick
import QtQuick.Controls
import Velmora

// The host's one alert: the delete confirmation, the un-enrol confirmation, the un-enrolled notice or
// the no-permission notice, as the host chose when it opened (HostPanels.alertContent). Open while
// `shown` is true; however it closes, it reports dismissed() once.
Popup {
    id: root
    objectName: "hostAlert"

    property bool shown: false
    property int content: HostPanels.NoPermissionNotice

    readonly property bool twoButtons: content === HostPanels.DeleteConfirmation
                                       || content === HostPanels.UnenrolConfirmation
    readonly property string title: content === HostPanels.UnenrolConfirmation
                                    //% "Unenroll course"
                                    ? qsTrId("unenrollCourse") : ""
    readonly property string message: {
        switch (content) {
        case HostPanels.DeleteConfirmation:
            //% "Are you sure you want to delete this to-do?"
            return qsTrId("deleteActivityAlert")
        case HostPanels.UnenrolConfirmation:
            //% "Are you sure you want to unenroll from this course?"
            return qsTrId("areYouSureYouWantToUnenrollFromThisCourse")
        case HostPanels.UnenrolledNotice:
            //% "You have been unenrolled from this course."
            return qsTrId("unenrolledFromThisCourse")
        default:
            return qsTrId("noPermissionMessage")
        }
    }

    // The second button of a confirmation, or the one button of a notice.
    signal confirmed()
    signal dismissed()

    // The owner clears `shown` when it hears dismissed().
    function answer(confirm: bool) {
        if (confirm)
            root.confirmed()
        root.dismissed()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 64, 300) : 300
    modal: true
    closePolicy: Popup.CloseOnEscape
    // The keys go to the alert while it is open, so that Escape closes it; a question starts on "No".
    focus: true
    onOpened: root.focusFirstAnswer()
    // The owner may choose the alert's content once it is open.
    onTwoButtonsChanged: if (root.opened) root.focusFirstAnswer()
    function focusFirstAnswer() {
        (root.twoButtons ? noButton : yesButton).forceActiveFocus(Qt.PopupFocusReason)
    }
    visible: root.shown
    onClosed: if (root.shown) root.dismissed()
    padding: 16

    background: Rectangle {
        radius: 14
        color: Theme.base0
    }

    // Placed in the popup's own content item rather than set as it, so that the answers may carry the
    // ids the focus on opening names.
    Column {
        width: root.availableWidth
        spacing: 12

        Accessible.role: Accessible.AlertMessage
        Accessible.description: root.message

        Text {
            objectName: "alertTitle"
            textFormat: Text.PlainText
            width: parent.width
            visible: root.title !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.title
            font: TextStyle.contentSemiBold16
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "alertMessage"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.message
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 32

            AlertButton {
                id: noButton
                objectName: "alertNo"
                visible: root.twoButtons
                //% "No"
                text: qsTrId("no")
                onAction: root.answer(false)
            }
            AlertButton {
                id: yesButton
                objectName: "alertYes"
                text: root.twoButtons
                      //% "Yes"
                      ? qsTrId("yes") : qsTrId("okayy")
                onAction: root.answer(root.content !== HostPanels.NoPermissionNotice)
            }
        }
    }
}
