import QtQuick
import QtQuick.Controls
import Velmora

// The single alert of a refused action: no title, the no-permission message and one "okayy"
// button that only dismisses it. Open while `shown` is true; closing it reports dismissed().
Popup {
    id: root

    property bool shown: false
    property string message

    signal dismissed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 64, 300) : 300
    modal: true
    closePolicy: Popup.CloseOnEscape
    // The keys go to the alert while it is open: Escape closes it and its one answer has the focus.
    focus: true
    // Closed, it gives the keys back to the control that had them.
    CoverKeys { popup: root }
    onOpened: okButton.forceActiveFocus(Qt.PopupFocusReason)
    visible: root.shown
    onClosed: if (root.shown) root.dismissed()
    padding: 16

    background: Rectangle {
        radius: 14
        color: Theme.base0
    }

    // Placed in the popup's own content item rather than set as it, so that the answer may carry the
    // id the focus on opening names.
    Column {
        width: root.availableWidth
        spacing: 12

        Accessible.role: Accessible.AlertMessage
        Accessible.description: root.message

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
        AlertButton {
            id: okButton
            objectName: "noPermissionAlertButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("okayy")
            onAction: root.dismissed()
        }
    }
}
