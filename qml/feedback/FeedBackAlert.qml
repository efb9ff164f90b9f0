import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The question page's confirmation: share the answers, or leave the form. "no" only closes it; "yes"
// does what the message asks. It opens with the focus on "no"; Tab moves between the two buttons,
// Enter and Space press the focused one, Escape answers "no".
Popup {
    id: root

    property bool shown: false
    property string message

    signal answeredYes()
    signal answeredNo()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 64, 300) : 300
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: root.shown && root.parent !== null
    padding: 16
    onOpened: noButton.forceActiveFocus()

    background: Rectangle {
        radius: 14
        color: Theme.base0
    }

    FocusScope {
        implicitWidth: root.availableWidth
        implicitHeight: column.implicitHeight
        focus: true
        Keys.onEscapePressed: root.answeredNo()

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 16

            Text {
                objectName: "feedbackAlertMessage"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.message
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                // The two answers share the row equally: each button asks for the row's whole width.
                AuthButton {
                    id: noButton
                    objectName: "feedbackAlertNo"
                    Layout.preferredWidth: 1
                    title: "no"
                    color: Theme.base0
                    forgoroundColor: Theme.primary
                    KeyNavigation.tab: yesButton
                    onAction: root.answeredNo()
                }
                AuthButton {
                    id: yesButton
                    objectName: "feedbackAlertYes"
                    Layout.preferredWidth: 1
                    title: "yes"
                    KeyNavigation.tab: noButton
                    onAction: root.answeredYes()
                }
            }
        }
    }
}
