import QtQuick
import QtQuick.Controls
import Velmora

// The app's alert: an optional title, a message, and either one button (the localised "okayy") or a
// question's two answers ("no" and "yes" unless the owner names them). Open while `shown` is true;
// however it closes, it reports dismissed() once, after confirmed() when "yes" was the answer.
Popup {
    id: root

    property bool shown: false
    property string title
    property string message
    property bool asks: false
    // The one button's label.
    property string buttonTitle: qsTrId("okayy")
    // A question's answers.
    //% "Yes"
    property string yesTitle: qsTrId("yes")
    //% "No"
    property string noTitle: qsTrId("no")
    // The first part of its parts' object names (…Title, …Message, …No, …Yes), which tests and the tour
    // find them by.
    property string partsName: "courseAlert"

    signal confirmed()
    signal dismissed()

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
    // Closed, it gives the keys back to the control that had them.
    CoverKeys { popup: root }
    onOpened: root.focusFirstAnswer()
    // The owner may choose the alert's content once it is open.
    onAsksChanged: if (root.opened) root.focusFirstAnswer()
    function focusFirstAnswer() {
        (root.asks ? noButton : yesButton).forceActiveFocus(Qt.PopupFocusReason)
    }
    // Opens once the alert has a window to open in, even when it was asked for before (a screen made
    // before it is put in a window has a parent that is in none yet).
    visible: root.shown && root.parent !== null && root.parent.Window.window !== null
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
            objectName: root.partsName + "Title"
            textFormat: Text.PlainText
            width: root.availableWidth
            visible: root.title !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.title
            font: TextStyle.contentSemiBold16
            color: Theme.neutralsBase1
        }
        Text {
            objectName: root.partsName + "Message"
            textFormat: Text.PlainText
            width: root.availableWidth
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
                objectName: root.partsName + "No"
                visible: root.asks
                text: root.noTitle
                onAction: root.answer(false)
            }
            AlertButton {
                id: yesButton
                objectName: root.partsName + "Yes"
                text: root.asks ? root.yesTitle : root.buttonTitle
                onAction: root.answer(root.asks)
            }
        }
    }
}
