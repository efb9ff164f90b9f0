pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// One unit in the units sheet: its caption and name with the arrow that opens and closes the list of
// its items; a tapped item is chosen (its page key) and the sheet closes. The card starts collapsed.
Rectangle {
    id: root

    property string unitName
    // The unit as the view model's `units` gives it: {name, items: [{name, key}]}.
    property var unit: ({})
    property bool isShowView: false

    // An item was chosen: its page key.
    signal itemChosen(var key)

    readonly property var items: unit.items ?? []

    // 10 above the header and 10 under the last line.
    implicitHeight: column.implicitHeight + 20
    radius: 4
    color: Theme.base0
    border.width: 1
    border.color: Theme.neutrals200

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: root.width - 20
        spacing: 20

        TopBarButton {
            id: header
            objectName: "unitHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(headerRow.implicitHeight, 24)
            accessibleName: root.unitName + " " + (root.unit.name ?? "")
            Accessible.role: Accessible.Button
            onTapped: root.isShowView = !root.isShowView
            RowLayout {
                id: headerRow
                anchors.fill: parent
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 5
                    Text {
                        objectName: "caption"
                        textFormat: Text.PlainText
                        text: root.unitName
                        font: TextStyle.captionRegular12
                        color: Theme.neutrals700
                    }
                    Text {
                        objectName: "title"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: root.unit.name ?? ""
                        font: TextStyle.captionSemiBold
                        color: Theme.neutralsBase1
                        wrapMode: Text.Wrap
                    }
                }
                AssetImage {
                    objectName: "arrow"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    name: root.isShowView ? "hideArrow" : "showArrow"
                    template: true
                    tint: Theme.neutralsBase1
                }
            }
        }
        ColumnLayout {
            objectName: "unitItems"
            visible: root.isShowView
            Layout.fillWidth: true
            spacing: 0
            Repeater {
                model: root.isShowView ? root.items : []
                TopBarButton {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "sheetItem" + index
                    Layout.fillWidth: true
                    Layout.preferredHeight: line.implicitHeight
                    accessibleName: modelData.name
                    onTapped: root.itemChosen(modelData.key)
                    BookUnitView {
                        id: line
                        width: parent.width
                        itemName: entry.modelData.name
                        count: root.items.length
                        index: entry.index
                    }
                }
            }
        }
    }
}
