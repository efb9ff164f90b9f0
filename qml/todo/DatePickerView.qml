import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The calendar over a form: a month of days, today and later pickable, with cancel and save. From the
// keyboard the arrows move the day (up and down by a week), Page Up and Page Down by a month, Enter
// saves and Escape cancels. The form owns the day (a TodoDayPicker: the reopen sheet, the to-do forms).
Rectangle {
    id: root
    objectName: "datePickerView"

    property TodoDayPicker form: null

    color: Theme.named("base0Blur")

    // The backdrop takes the taps meant for the form under it.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: card
        objectName: "datePickerCard"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 360)
        height: cardColumn.implicitHeight + 24
        radius: 10
        color: Theme.base0
        border.color: Theme.named("secondary200")
        border.width: 1

        ColumnLayout {
            id: cardColumn
            x: 12
            y: 12
            width: card.width - 24
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "monthTitle"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.form ? root.form.pickerMonthTitle : ""
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
            }
            DayOfWeekRow {
                objectName: "dayNames"
                Layout.fillWidth: true
                // The app's language (English until a form is set), never the machine's, which is the
                // control's default.
                locale: Qt.locale(root.form ? root.form.localeName : "en_US")
                font: TextStyle.captionRegular12
            }
            MonthGrid {
                id: grid
                objectName: "calendar"
                Layout.fillWidth: true
                focus: true
                activeFocusOnTab: true
                locale: Qt.locale(root.form ? root.form.localeName : "en_US")
                month: root.form ? root.form.pickerMonth : 0
                year: root.form ? root.form.pickerYear : 2000
                font: TextStyle.contentRegular16
                Accessible.role: Accessible.Table
                Accessible.name: root.form ? qsTrId("dueDate") + ", " + root.form.pickerDateName : ""

                Keys.onLeftPressed: root.form.movePickerDays(-1)
                Keys.onRightPressed: root.form.movePickerDays(1)
                Keys.onUpPressed: root.form.movePickerDays(-7)
                Keys.onDownPressed: root.form.movePickerDays(7)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_PageUp) {
                        root.form.movePickerMonths(-1)
                        event.accepted = true
                    } else if (event.key === Qt.Key_PageDown) {
                        root.form.movePickerMonths(1)
                        event.accepted = true
                    }
                }
                Keys.onReturnPressed: root.form.savePicker()
                Keys.onEnterPressed: root.form.savePicker()
                Keys.onEscapePressed: root.form.cancelPicker()

                delegate: Rectangle {
                    id: dayCell
                    required property int year
                    required property int month
                    required property int day
                    readonly property bool pickable: root.form !== null && dayCell.month === grid.month
                                                     && root.form.isPickable(dayCell.year, dayCell.month, dayCell.day)
                    readonly property bool picked: root.form !== null && dayCell.year === root.form.pickerYear
                                                   && dayCell.month === root.form.pickerMonth
                                                   && dayCell.day === root.form.pickerDay
                    objectName: "day" + dayCell.day
                    implicitWidth: 40
                    implicitHeight: 36
                    radius: height / 2
                    color: dayCell.picked ? Theme.primary : "transparent"
                    opacity: dayCell.pickable ? 1 : 0.3
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: dayCell.day
                        font: TextStyle.contentRegular16
                        color: dayCell.picked ? Theme.base0 : Theme.neutralsBase1
                    }
                    TapHandler {
                        onTapped: root.form.pickDay(dayCell.year, dayCell.month, dayCell.day)
                    }
                }
            }
            FocusRing {
                shown: grid.activeFocus
                parent: grid
                cornerRadius: 6
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.neutrals100
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                DiscardButton {
                    objectName: "pickerCancel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    title: qsTrId("cancelBtn")
                    color: Theme.neutrals300
                    foregroundClr: Theme.neutrals700
                    Accessible.name: qsTrId("cancelBtn")
                    Keys.onEscapePressed: root.form.cancelPicker()
                    onAction: root.form.cancelPicker()
                }
                AuthButton {
                    objectName: "pickerSave"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    title: "save"
                    Keys.onEscapePressed: root.form.cancelPicker()
                    onAction: root.form.savePicker()
                }
            }
        }
    }

    Component.onCompleted: if (root.visible) grid.forceActiveFocus()
    onVisibleChanged: if (root.visible) grid.forceActiveFocus()
}
