pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora

// The answer options of the question shown: the rating scale's points when it has one, else its
// options. Tapping a row (or Space and Enter on it) stores its id under the question's position; the
// chosen row's circle is filled. Each row is a Tab stop with its focus ring.
ColumnLayout {
    id: root

    required property FeedBackPageRules rules

    spacing: 10

    Repeater {
        model: root.rules.options

        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index

            objectName: "option" + index
            Layout.fillWidth: true
            implicitHeight: label.implicitHeight + 20
            radius: 8
            color: Theme.base0
            border.width: 1
            border.color: Theme.neutrals100

            activeFocusOnTab: true
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.text
            Accessible.checkable: true
            readonly property bool selected: root.rules.selectedOptionId === modelData.id
            Accessible.checked: selected
            Accessible.onPressAction: root.rules.selectOption(modelData.id)
            Keys.onSpacePressed: root.rules.selectOption(modelData.id)
            Keys.onReturnPressed: root.rules.selectOption(modelData.id)
            Keys.onEnterPressed: root.rules.selectOption(modelData.id)

            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 5
                Rectangle {
                    objectName: "selectionCircle"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    radius: 10
                    color: row.selected ? Theme.priorityLow : Theme.neutrals100
                }
                Text {
                    id: label
                    objectName: "optionText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: row.modelData.text
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: { row.forceActiveFocus(); root.rules.selectOption(row.modelData.id) }
            }
            FocusRing {
                shown: row.activeFocus
                cornerRadius: 8
            }
        }
    }
}
