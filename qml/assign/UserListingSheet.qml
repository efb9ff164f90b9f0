pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The suggestions under an assign form's chip input, over the rest of the form while a name is typed:
// the matching entries in the server's order (AssignFormRules), each its name and address, muted when
// the entry cannot take the item; "No results found" when nothing matches. A tap, Enter or Space on a
// row picks it (a muted one raises the form's toast); the current row, which Enter in the chip input
// takes, is marked.
Rectangle {
    id: root
    objectName: "userListingSheet"

    required property AssignFormRules rules

    radius: 8
    color: Theme.base0
    border.width: 1
    border.color: Theme.named("Shadow")
    clip: true

    ListView {
        id: list
        objectName: "userListingRows"
        anchors.fill: parent
        anchors.margins: 1
        model: root.rules.suggestions
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: root.rules.currentSuggestion
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            readonly property bool allowed: row.modelData.allowed
            objectName: "userRow"
            width: list.width
            height: rowColumn.implicitHeight + 20
            color: row.index === root.rules.currentSuggestion ? Theme.neutrals100 : "transparent"
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: row.modelData.fullName + ", " + row.modelData.email
                             //% "cannot be assigned"
                             + (row.allowed ? "" : ", " + qsTrId("assignEntryMuted"))
            Accessible.onPressAction: root.rules.chooseSuggestion(row.index)
            Keys.onReturnPressed: root.rules.chooseSuggestion(row.index)
            Keys.onEnterPressed: root.rules.chooseSuggestion(row.index)
            Keys.onSpacePressed: root.rules.chooseSuggestion(row.index)
            Column {
                id: rowColumn
                x: 10
                y: 10
                width: row.width - 20
                spacing: 2
                Text {
                    objectName: "userName"
                    textFormat: Text.PlainText
                    width: parent.width
                    elide: Text.ElideRight
                    text: row.modelData.fullName
                    font: TextStyle.contentRegular16
                    color: row.allowed ? Theme.neutralsBase1 : Theme.neutrals300
                }
                Text {
                    objectName: "userEmail"
                    textFormat: Text.PlainText
                    width: parent.width
                    elide: Text.ElideRight
                    text: row.modelData.email
                    font: TextStyle.contentRegular16
                    color: row.allowed ? Theme.neutrals500 : Theme.neutrals300
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.rules.chooseSuggestion(row.index)
            }
            FocusRing { shown: row.activeFocus; cornerRadius: 4 }
        }
    }
    Text {
        objectName: "noResults"
        textFormat: Text.PlainText
        visible: root.rules.noResults
        x: 5
        y: 5
        width: root.width - 10
        text: qsTrId("noRresultsFound")
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
    }
}
