import QtQuick
import QtQuick.Layouts
import Velmora

// The priority button of an assign form with its list under it while open (PriorityFlagRules).
ColumnLayout {
    id: root

    required property AssignFormRules rules

    spacing: 4

    PriorityFlagView {
        objectName: "priorityButton"
        rules: root.rules.priorityPicker
    }
    PriorityFlagListView {
        objectName: "priorityList"
        visible: root.rules.priorityPicker.isDropdownVisible
        rules: root.rules.priorityPicker
    }
}
