import QtQuick
import Velmora

// The chip of a to-do that belongs to a learning path: a tap writes the path into the filter state
// and then asks the list to toggle its learning-path flag (the list opens the path).
Rectangle {
    id: root
    objectName: "learningTodoButton"

    required property TodoCardModel card
    property FilterSearchViewModel filterSearchViewModel: null

    signal learningPathNavToggled()

    function press() {
        if (root.filterSearchViewModel)
            root.filterSearchViewModel.learningPathId = root.card.learningPathId
        root.learningPathNavToggled()
    }

    implicitWidth: Math.min(row.implicitWidth + 20, 300)
    implicitHeight: row.implicitHeight + 10
    radius: height / 2
    color: Theme.neutrals100
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.card.chipText
    Accessible.onPressAction: root.press()
    Keys.onReturnPressed: root.press()
    Keys.onEnterPressed: root.press()
    Keys.onSpacePressed: root.press()

    Row {
        id: row
        x: 10
        y: 5
        spacing: 4
        // The path's picture (one colour) painted once and shared by every chip.
        TodoKindIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: "learningTodoIcon"
            tint: Theme.neutrals700
        }
        Text {
            objectName: "text"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 260)
            text: root.card.chipText
            font: TextStyle.captionRegular12
            color: Theme.neutrals700
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
    FocusRing { shown: root.activeFocus; cornerRadius: root.radius }
    TapHandler { onTapped: root.press() }
}
