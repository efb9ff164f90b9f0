pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The posted-by picker's list: one check row per poster the search shows, 35 a row, 300 high (and
// scrolling) from eleven rows. The rules are the sheet's (SnippetFilterSheet): a tap, Space or Enter on a
// row flips its mark and keeps the chosen posters in step, posters the search hides included.
ListView {
    id: root
    objectName: "userListView"

    required property SnippetFilterSheet sheet

    width: parent ? parent.width : 300
    height: root.sheet.userListHeight
    clip: true
    spacing: 10
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    activeFocusOnTab: false
    model: root.sheet.filteredUser
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    delegate: FilterCheckRow {
        required property int index
        required property var modelData
        objectName: "userRow" + index
        height: 25
        label: modelData.name
        checked: modelData.chosen
        accessibleName: modelData.accessibleName
        onToggled: root.sheet.toggleUser(index)
        // A row reached by Tab comes into view.
        onActiveFocusChanged: if (activeFocus) root.positionViewAtIndex(index, ListView.Contain)
    }
}
