import QtQuick
import QtQuick.Layouts
import Velmora

// The question before a check-in goes out: opening a link alone never records attendance. The
// confirm button has the focus first, so Enter confirms; Escape declines wherever the focus is; Tab
// moves between the two buttons, and Enter or Space presses the one that has the focus.
FocusScope {
    id: root
    objectName: "attendanceConfirmation"

    signal confirmed()
    signal cancelled()

    // The host's loaders pass no focus down: the page takes it, so the keys work as soon as it shows.
    Component.onCompleted: confirmButton.forceActiveFocus()

    Keys.onReturnPressed: root.confirmed()
    Keys.onEnterPressed: root.confirmed()
    Keys.onEscapePressed: root.cancelled()

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 20

        Item { Layout.fillHeight: true }
        AssetImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100
            name: "eventCalender"
            template: true
            tint: Theme.primary
        }
        Text {
            objectName: "question"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            //% "Check in to this session?"
            text: qsTrId("attendanceConfirm")
            font: TextStyle.heading3
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item { Layout.fillHeight: true }
        AuthButton {
            id: confirmButton
            objectName: "confirmButton"
            title: "yes"
            focus: true
            KeyNavigation.tab: cancelButton
            onAction: root.confirmed()
        }
        AuthButton {
            id: cancelButton
            objectName: "cancelButton"
            Layout.bottomMargin: 16
            title: "cancelBtn"
            color: Theme.base0
            forgoroundColor: Theme.primary
            KeyNavigation.tab: confirmButton
            onAction: root.cancelled()
        }
    }
}
