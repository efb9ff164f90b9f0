import QtQuick
import QtQuick.Controls
import Velmora

// The alert of the course screens: an optional title, a message, and either one button (the localised
// "okayy") or "no" and "yes". Open while `shown` is true; however it closes, it reports dismissed()
// once, after confirmed() when "yes" was the answer.
Popup {
    id: root

    property bool shown: false
    property string title
    property string message
    property bool asks: false
    // The one button's label.
    property string buttonTitle: qsTrId("okayy")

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
    // Opens once the alert has a window to open in, even when it was asked for before.
    visible: root.shown && root.parent !== null
    onClosed: if (root.shown) root.dismissed()
    padding: 16

    background: Rectangle {
        radius: 14
        color: Theme.base0
    }

    contentItem: Column {
        spacing: 12

        Accessible.role: Accessible.AlertMessage
        Accessible.description: root.message

        Text {
            objectName: "courseAlertTitle"
            width: root.availableWidth
            visible: root.title !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.title
            font: TextStyle.contentSemiBold16
            color: Theme.neutralsBase1
        }
        Text {
            objectName: "courseAlertMessage"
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

            Text {
                objectName: "courseAlertNo"
                visible: root.asks
                //% "No"
                text: qsTrId("no")
                font: TextStyle.contentSemiBold16
                color: Theme.primary
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: root.answer(false)
                TapHandler {
                    onTapped: root.answer(false)
                }
            }
            Text {
                objectName: "courseAlertYes"
                text: root.asks
                      //% "Yes"
                      ? qsTrId("yes") : root.buttonTitle
                font: TextStyle.contentSemiBold16
                color: Theme.primary
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: root.answer(root.asks)
                TapHandler {
                    onTapped: root.answer(root.asks)
                }
            }
        }
    }
}
