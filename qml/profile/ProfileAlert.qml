import QtQuick
import QtQuick.Controls
import Velmora

// The profile screen's one alert, of the kind the cards chose (EditProfilePermissionAlert): the
// updated notice, the no-permission notice, the sign-out question or the log-export question. Open
// while `shown` is true; however it closes, it reports dismissed() once.
Popup {
    id: root
    objectName: "profileAlert"

    property bool shown: false
    property int kind: 0
    readonly property var content: ProfileScreens.alert(root.kind)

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
    focus: true
    visible: root.shown
    onOpened: (root.content.twoButtons ? noButton : yesButton).forceActiveFocus(Qt.PopupFocusReason)
    onClosed: if (root.shown) root.dismissed()
    padding: 16

    background: Rectangle {
        radius: 14
        color: Theme.base0
    }

    Column {
        width: root.availableWidth
        spacing: 12

        Accessible.role: Accessible.AlertMessage
        Accessible.description: root.content.message

        Text {
            objectName: "alertTitle"
            textFormat: Text.PlainText
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.content.title
            font: TextStyle.contentSemiBold16
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "alertMessage"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.content.message
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 32

            AlertButton {
                id: noButton
                objectName: "alertNo"
                visible: root.content.twoButtons
                text: root.content.cancelText
                onAction: root.answer(false)
            }
            AlertButton {
                id: yesButton
                objectName: "alertYes"
                text: root.content.confirmText
                color: root.content.signsOut ? Theme.error : Theme.primary
                onAction: root.answer(root.content.twoButtons)
            }
        }
    }
}
