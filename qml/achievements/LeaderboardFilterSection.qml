import QtQuick
import QtQuick.Layouts
import Velmora

// The leaderboard's name line: the group's or the organisation's name as the server sent it, and the
// period picker at its right, whose choice goes to the screen's model.
Rectangle {
    id: root
    objectName: "leaderboardFilterSection"

    required property LeaderBoardScreenModel screen
    readonly property alias pickerItem: picker

    implicitWidth: 390
    implicitHeight: 54
    color: Theme.base0
    // Above what follows, so that the open options cover the headers and the list.
    z: 1

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12
        Text {
            objectName: "groupName"
            Layout.fillWidth: true
            Layout.preferredHeight: 38
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: root.screen.groupString
            elide: Text.ElideRight
            font: TextStyle.heading5
            color: Theme.neutralsBase1
        }
        DropDownPicker {
            id: picker
            Layout.preferredWidth: picker.boxWidth
            Layout.preferredHeight: 38
            maxWidth: 120
            pickerState: "bottom"
            selection: root.screen.selectedFilter
            onChosen: selection => root.screen.choosePeriod(selection)
        }
    }
}
