import QtQuick
import QtQuick.Controls
import Velmora

// The Browse tab's header row: the search box of the shown category and its filter control. The field
// edits the category's search text (typing sends nothing); Enter searches, Escape clears the field. The
// trailing mark is the search icon while every list's text is empty, else a clear button that cancels
// them all. The filter control shows the category's count and opens its filter sheet; the instructor-led
// category has a control of its own.
Rectangle {
    id: root
    objectName: "newSearchView"

    required property NewSearchViewRules rules
    property InstructorLedCourseViewModel instructorLedCourseViewModel: null
    readonly property alias field: field

    implicitWidth: 390
    implicitHeight: 76
    color: Theme.base0

    Rectangle {
        id: capsule
        objectName: "searchCapsule"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 32 - filterControl.width - 12
        height: 44
        radius: 22
        // The search colour, as the course and global search bars draw their fields: "neutralsBase0" is
        // the header's own white, which left the field without an edge.
        color: Theme.searchBackground

        CustomTextField {
            id: field
            objectName: "searchField"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: capsule.width - 16 - 44
            placeholder: root.rules.placeholder
            placeholderColor: Theme.neutrals500
            font: TextStyle.contentRegular16
            text: root.rules.searchText
            onTextChanged: if (root.rules.searchText !== text) root.rules.searchText = text
            onCommit: root.rules.submit()
        }
        Item {
            id: trailing
            objectName: "trailingMark"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            readonly property bool clears: root.rules.showsClearButton
            activeFocusOnTab: clears
            Accessible.role: clears ? Accessible.Button : Accessible.Graphic
            //% "Clear the searches"
            Accessible.name: clears ? qsTrId("browseClearSearch") : ""
            Accessible.focusable: clears
            Accessible.onPressAction: if (clears) root.rules.clear()
            Keys.onSpacePressed: if (clears) root.rules.clear()
            Keys.onReturnPressed: if (clears) root.rules.clear()
            Keys.onEnterPressed: if (clears) root.rules.clear()
            AssetImage {
                objectName: trailing.clears ? "clearMark" : "searchIcon"
                anchors.centerIn: parent
                width: trailing.clears ? 20 : 24
                height: width
                // "Cross" as the other search bars draw it; "close" tinted as a template is a dot.
                name: trailing.clears ? "Cross" : "searchIcon"
                template: true
                tint: Theme.neutralsBase1
            }
            MouseArea {
                anchors.fill: parent
                enabled: trailing.clears
                onClicked: root.rules.clear()
            }
            FocusRing { shown: trailing.activeFocus; cornerRadius: 14 }
        }
    }

    Item {
        id: filterControl
        objectName: "filterControl"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        visible: root.rules.category >= 0

        FilterButton {
            objectName: "filterButton"
            anchors.fill: parent
            visible: !root.rules.isInstructorLed
            activeFocusOnTab: visible
            badgeText: root.rules.badgeText
            onPressed: root.rules.filterTapped()
        }
        FilterILTCourse {
            anchors.fill: parent
            visible: root.rules.isInstructorLed
            instructorLedCourseViewModel: root.instructorLedCourseViewModel
        }
    }

    FilterSheetContainer {
        objectName: "filterSheet"
        presented: root.rules.sheetShown
        kind: root.rules.sheetKind
        arguments: root.rules.sheetArguments
        onDismissed: root.rules.sheetDismissed()
    }
}
