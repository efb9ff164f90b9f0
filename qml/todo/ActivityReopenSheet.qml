import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The reopen sheet: the new due day (a tap opens the calendar) and the reason, then cancel and
// confirm. Confirm needs a reason; Enter confirms from the due-day field, Escape closes the sheet. A
// refused or failed reopen keeps the sheet open with its message; an accepted one closes it.
Rectangle {
    id: root
    objectName: "activityReopenSheet"

    property TodoDetailsViewModel todoDetailVm: null
    property TodoAddActivityViewmodel todoAddActivityVM: null
    property bool fromLp: false
    readonly property alias form: form

    signal dismissRequested()

    color: Theme.base0

    ActivityReopenForm {
        id: form
        todoDetailVm: root.todoDetailVm
        todoAddActivityVM: root.todoAddActivityVM
        fromLp: root.fromLp
        onCloseRequested: root.dismissRequested()
    }

    Keys.onEscapePressed: form.showDatePicker ? form.cancelPicker() : form.cancel()
    // The keyboard starts on the due day.
    Component.onCompleted: dueField.forceActiveFocus()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Text {
            objectName: "reopenTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("reopenActivityTitle")
            wrapMode: Text.Wrap
            font: TextStyle.heading4
            color: Theme.neutralsBase1
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.neutrals100
        }

        Text {
            textFormat: Text.PlainText
            text: qsTrId("dueDate")
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
        }
        ActionButtonBase {
            id: dueField
            objectName: "dueDateField"
            Layout.fillWidth: true
            cornerRadius: 6
            focus: true
            Accessible.name: qsTrId("dueDate") + " " + form.dueDayText
            background: Rectangle {
                anchors.fill: parent
                radius: 6
                color: Theme.neutralsBase0
                border.color: Theme.neutrals200
                border.width: 1
            }
            KeyNavigation.tab: reasonEditor
            Keys.onEscapePressed: form.cancel()
            // Enter on the field confirms; Space opens the calendar.
            returnPresses: false
            Keys.onReturnPressed: form.confirm()
            Keys.onEnterPressed: form.confirm()
            onAction: form.openDatePicker()

            RowLayout {
                spacing: 8
                AssetImage {
                    name: "eventCalender"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                }
                Text {
                    objectName: "dueDateText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: form.dueDayText
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            text: qsTrId("reopeningReason")
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
        }
        ScrollView {
            id: reasonScroll
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(150, Math.max(90, reasonEditor.implicitHeight))
            background: Rectangle {
                radius: 6
                color: Theme.neutralsBase0
                border.color: Theme.neutrals200
                border.width: 1
                // Around the whole field, not only the text typed so far.
                FocusRing {
                    shown: reasonEditor.activeFocus
                    cornerRadius: 6
                }
            }
            TextArea {
                id: reasonEditor
                objectName: "reopenReason"
                text: form.reopenReason
                onTextChanged: form.reopenReason = text
                wrapMode: TextEdit.Wrap
                placeholderText: qsTrId("reopeningReason")
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
                background: null
                Accessible.name: qsTrId("reopeningReason")
                // Tab leaves the reason instead of typing a tab into it.
                Keys.onTabPressed: cancelButton.forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: dueField.forceActiveFocus(Qt.BacktabFocusReason)
                Keys.onEscapePressed: form.cancel()
            }
        }

        Text {
            objectName: "reopenMessage"
            textFormat: Text.PlainText
            visible: text !== ""
            Layout.fillWidth: true
            text: form.message
            wrapMode: Text.Wrap
            font: TextStyle.captionRegular
            color: Theme.priorityHigh
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            DiscardButton {
                id: cancelButton
                objectName: "reopenCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: qsTrId("cancelBtn")
                color: Theme.neutrals300
                foregroundClr: Theme.neutrals700
                Accessible.name: qsTrId("cancelBtn")
                KeyNavigation.tab: confirmButton
                Keys.onEscapePressed: form.cancel()
                onAction: form.cancel()
            }
            AuthButton {
                id: confirmButton
                objectName: "reopenConfirm"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: "confirmBtn"
                color: Theme.primary
                forgoroundColor: Theme.neutralsBase0
                enabled: form.canConfirm
                opacity: form.canConfirm ? 1 : 0.5
                KeyNavigation.tab: dueField
                Keys.onEscapePressed: form.cancel()
                onAction: form.confirm()
            }
        }
    }

    Loader {
        objectName: "datePickerLayer"
        anchors.fill: parent
        active: form.showDatePicker
        sourceComponent: DatePickerView {}
        onLoaded: (item as DatePickerView).form = form
        onActiveChanged: if (!active) dueField.forceActiveFocus()
    }

    Rectangle {
        objectName: "reopenBusy"
        anchors.fill: parent
        visible: form.isLoading
        color: "#80FFFFFF"
        MouseArea { anchors.fill: parent }
        LoadingAnimationView { anchors.centerIn: parent }
    }
}
