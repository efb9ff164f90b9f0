import QtQuick
import Velmora

// The to-do tab's search field with its filter button. The field shows and edits the search text of
// the kind on screen; typing sends nothing, Enter searches, Escape or the clear mark clears the search.
// The filter button only says it was pressed (its owner toggles the filter sheet).
Rectangle {
    id: root
    objectName: "todoSearchViewWithFilter"

    required property TodoListingViewModel toDoViewModel
    required property ToDoMainViewModel todoMainViewModel
    property FilterSearchViewModel filterSearchViewModel: null
    readonly property TodoSearchBarRules rules: barRules

    signal filterTapped()

    implicitWidth: 390
    implicitHeight: 76
    color: Theme.base0

    TodoSearchBarRules {
        id: barRules
        toDoViewModel: root.toDoViewModel
        todoMainViewModel: root.todoMainViewModel
    }

    Rectangle {
        id: capsule
        objectName: "searchCapsule"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 32 - filterButton.width - 8
        height: 44
        radius: 22
        color: Theme.neutralsBase0

        CustomTextField {
            id: field
            objectName: "searchField"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: capsule.width - 16 - 44
            placeholder: barRules.placeholder
            font: TextStyle.contentRegular16
            text: barRules.text
            onTextChanged: if (barRules.text !== text) barRules.text = text
            onCommit: barRules.commit()
            onCleared: barRules.clear()
        }
        Item {
            id: trailing
            objectName: "trailingMark"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            readonly property bool clears: barRules.text !== ""
            activeFocusOnTab: clears
            Accessible.role: clears ? Accessible.Button : Accessible.Graphic
            //% "Clear search"
            Accessible.name: clears ? qsTrId("todoClearSearch") : ""
            Accessible.focusable: clears
            Accessible.onPressAction: if (clears) barRules.clear()
            Keys.onSpacePressed: if (clears) barRules.clear()
            Keys.onReturnPressed: if (clears) barRules.clear()
            Keys.onEnterPressed: if (clears) barRules.clear()
            // The clear mark is the bare cross, as the other search bars draw it: the "close" picture is
            // a cross on a disc, which one tint turns into a dot.
            AssetImage {
                objectName: trailing.clears ? "clearMark" : "searchIcon"
                anchors.centerIn: parent
                width: trailing.clears ? 20 : 24
                height: width
                name: trailing.clears ? "Cross" : "searchIcon"
                template: true
                tint: Theme.neutralsBase1
            }
            MouseArea {
                anchors.fill: parent
                enabled: trailing.clears
                onClicked: barRules.clear()
            }
            FocusRing { shown: trailing.activeFocus; cornerRadius: 14 }
        }
    }
    Item {
        id: filterButton
        objectName: "filterButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        //% "Filter"
        Accessible.name: qsTrId("todoFilterButton")
        Accessible.focusable: true
        Accessible.onPressAction: root.filterTapped()
        Keys.onSpacePressed: root.filterTapped()
        Keys.onReturnPressed: root.filterTapped()
        Keys.onEnterPressed: root.filterTapped()
        AssetImage {
            anchors.centerIn: parent
            width: 24
            height: 24
            name: "commonFilter"
            template: true
            tint: Theme.neutralsBase1
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.filterTapped()
        }
        FocusRing { shown: filterButton.activeFocus; cornerRadius: 6 }
    }
}
