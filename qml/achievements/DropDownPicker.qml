pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The leaderboard's period picker: a box of `maxWidth` by 38 points showing the period's title over a
// down arrow; its options open below it (state bottom) or above it (state top), over whatever lies
// there, on a spring. Tab reaches it; Enter or Space opens it, Up and Down move, Enter chooses, Escape
// closes it unchanged. The rules are DropDownPickerModel's.
FocusScope {
    id: root
    objectName: "dropDownPicker"

    property alias selection: picker.selection
    property alias pickerState: picker.side
    property alias maxWidth: picker.maxWidth
    readonly property DropDownPickerModel picker: picker
    // How far the options are open, 0 to 1, on the spring.
    property real openness: picker.showDropdown ? 1 : 0
    // Still springing (the tour waits).
    readonly property bool settling: spring.running

    signal chosen(int selection)

    // The box is `maxWidth` wide, wider where a translated title would not fit (up to 180 points).
    readonly property real boxWidth: picker.options.length >= 0
                                     ? Math.min(180, Math.max(picker.maxWidth,
                                                              Math.ceil(picker.widestTitle(TextStyle.buttonSmall)) + 30 + 23))
                                     : picker.maxWidth

    implicitWidth: root.boxWidth
    implicitHeight: 38
    z: picker.zindex
    activeFocusOnTab: true

    Accessible.role: Accessible.ComboBox
    Accessible.name: picker.accessibleName
    Accessible.onPressAction: picker.headerTapped()

    DropDownPickerModel {
        id: picker
        onChosen: selection => root.chosen(selection)
    }
    Component.onDestruction: picker.close()
    // Opened as it is made (the tour).
    property bool openAtStart: false
    Component.onCompleted: if (root.openAtStart) picker.headerTapped()

    Behavior on openness {
        SpringAnimation { id: spring; spring: 5; damping: 0.55; epsilon: 0.01 }
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
            event.accepted = picker.activateKey()
        else if (event.key === Qt.Key_Up)
            event.accepted = picker.moveKey(-1)
        else if (event.key === Qt.Key_Down)
            event.accepted = picker.moveKey(1)
        else if (event.key === Qt.Key_Escape)
            event.accepted = picker.escapeKey()
    }

    readonly property real optionsHeight: picker.options.length * 40 * root.openness

    Rectangle {
        id: column
        objectName: "pickerColumn"
        width: root.boxWidth
        height: 40 + root.optionsHeight
        // Hangs below the box for bottom, rises above it for top.
        y: picker.side === "bottom" ? 0 : 38 - column.height
        color: Theme.base0
        radius: 4
        border.width: 1
        border.color: Theme.neutrals100
        clip: true

        Column {
            id: options
            objectName: "pickerOptions"
            x: 0
            y: picker.side === "bottom" ? 40 - (1 - root.openness) * options.height
                                                           : root.optionsHeight - options.height
            width: column.width
            visible: root.openness > 0.001
            z: 1
            Repeater {
                model: picker.options
                delegate: Item {
                    id: option
                    required property int index
                    required property var modelData
                    objectName: "pickerOption" + option.index
                    width: options.width
                    height: 40
                    Accessible.role: Accessible.ListItem
                    Accessible.name: option.modelData.title
                    Accessible.selected: option.modelData.selected
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 1
                        visible: picker.highlighted === option.index
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.primary
                        radius: 3
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 15
                        anchors.rightMargin: 15
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: option.modelData.title
                            elide: Text.ElideRight
                            font: TextStyle.buttonSmall
                            color: option.modelData.selected ? Theme.primary : Theme.neutralsBase1
                        }
                        Item {
                            Layout.preferredWidth: 5
                            Layout.preferredHeight: 5
                            AssetImage {
                                anchors.centerIn: parent
                                width: 12
                                height: 12
                                name: "checkCompleted"
                                opacity: option.modelData.selected ? 1 : 0
                            }
                        }
                    }
                    TapHandler { onTapped: picker.optionTapped(option.index) }
                }
            }
        }

        Rectangle {
            id: header
            objectName: "pickerHeader"
            z: 10
            width: root.boxWidth
            height: 40
            y: picker.side === "bottom" ? 0 : root.optionsHeight
            color: Theme.base0
            radius: 4
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 15
                anchors.rightMargin: 15
                spacing: 5
                Text {
                    objectName: "pickerTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: picker.selectionTitle
                    elide: Text.ElideRight
                    font: TextStyle.buttonSmall
                    color: Theme.neutralsBase1
                }
                AssetImage {
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    name: "downArrow"
                }
            }
            TapHandler { onTapped: picker.headerTapped() }
        }
    }
    FocusRing {
        shown: root.activeFocus
        cornerRadius: 4
        anchors.fill: undefined
        x: column.x - 3
        y: column.y - 3
        width: column.width + 6
        height: column.height + 6
    }
}
