import QtQuick
import QtQuick.Layouts
import Velmora

// The assign-snippet form's row: the priority button with its list under it, and the due day button.
RowLayout {
    id: root
    objectName: "snippetCalendarView"

    required property AssignFormRules rules
    readonly property alias dueDateButton: dueDateButton

    spacing: 10

    AssignPriorityColumn {
        Layout.alignment: Qt.AlignTop
        rules: root.rules
    }
    DueDateButton {
        id: dueDateButton
        objectName: "dueDateButton"
        Layout.alignment: Qt.AlignTop
        text: root.rules.dueDateText
        isPlaceholder: !root.rules.hasDueDate
        onTapped: root.rules.dueDateTapped()
    }
    Item { Layout.fillWidth: true }
}
