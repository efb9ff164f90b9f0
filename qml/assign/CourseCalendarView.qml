import QtQuick
import QtQuick.Layouts
import Velmora

// The assign-course form's due day button and, once a day is chosen, the deadline switch with its info
// icon.
ColumnLayout {
    id: root
    objectName: "courseCalendarView"

    required property AssignFormRules rules
    readonly property alias dueDateButton: dueDateButton

    spacing: 10

    DueDateButton {
        id: dueDateButton
        objectName: "dueDateButton"
        text: root.rules.dueDateText
        isPlaceholder: !root.rules.hasDueDate
        onTapped: root.rules.dueDateTapped()
    }
    RowLayout {
        objectName: "deadlineRow"
        Layout.fillWidth: true
        visible: root.rules.hasDueDate
        spacing: 10
        MandatoryCheckRow {
            objectName: "deadlineSwitch"
            Layout.fillWidth: true
            checked: root.rules.isDeadLineMandatory
            //% "Deadline is mandatory"
            label: qsTrId("isDeadLineMandatory")
            onToggled: root.rules.toggleDeadLineMandatory()
        }
        AssignInfoButton {
            objectName: "deadlineInfo"
            accessibleName: qsTrId("deadLineMnadtory")
            onTapped: root.rules.showCourseDeadlineInfo = true
        }
    }
}
