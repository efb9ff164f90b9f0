import QtQuick
import Velmora

// The sign-in screens' one-button alert: the localised "error" over the view model's message. While
// shown it has the keyboard, as a desktop dialog does: Enter, Return, Escape and Space close it, no
// key reaches the form behind, and the focus goes back where it was when it closes.
Item {
    id: root

    property bool shown: false
    property string message
    // The item that had the keys when the alert came up.
    property Item focusBefore: null

    signal dismissed()

    visible: shown
    z: 10

    Accessible.role: Accessible.AlertMessage
    Accessible.name: qsTrId("error")
    Accessible.description: root.message

    function takeKeys() {
        if (root.visible) {
            if (root.Window.activeFocusItem !== okButton)
                root.focusBefore = root.Window.activeFocusItem
            okButton.forceActiveFocus()
        } else if (root.focusBefore) {
            root.focusBefore.forceActiveFocus()
            root.focusBefore = null
        }
    }
    onVisibleChanged: root.takeKeys()
    Component.onCompleted: if (root.visible) root.takeKeys()

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Escape
                || event.key === Qt.Key_Space)
            root.dismissed()
        event.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base1
        opacity: 0.4
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        objectName: "card"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 300)
        height: content.implicitHeight + 32
        radius: 14
        color: Theme.base0

        Column {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Text {
                objectName: "alertTitle"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("error")
                font: TextStyle.contentBold16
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
            Text {
                id: okButton
                objectName: "alertButton"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("okayy")
                font: TextStyle.contentSemiBold16
                color: Theme.primary
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.focusable: true
                Accessible.onPressAction: root.dismissed()

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: root.dismissed()
                }
                // Around the word, not the whole width of the card.
                FocusRing {
                    id: okRing
                    anchors.fill: undefined
                    x: (okButton.width - okButton.contentWidth) / 2 - okRing.gap
                    y: -okRing.gap
                    width: okButton.contentWidth + 2 * okRing.gap
                    height: okButton.height + 2 * okRing.gap
                    shown: okButton.activeFocus
                    cornerRadius: 2
                }
            }
        }
    }
}
