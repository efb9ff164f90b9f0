pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The learn items of the open instructor-led unit: the count line, then one timeline row per item. A
// row's tap goes to the unit list, which opens the player, raises the locked-unit toast or does
// nothing.
Column {
    id: root
    objectName: "secondaryLearnListViewForILT"

    required property ILTPrimaryLearnList list

    leftPadding: 16
    rightPadding: 16
    bottomPadding: 10
    spacing: 0

    Text {
        objectName: "itemCount"
        width: root.width - root.leftPadding - root.rightPadding
        bottomPadding: 10
        text: root.list ? root.list.rows.countLine : ""
        textFormat: Text.PlainText
        font: TextStyle.captionSemiBold
        color: Theme.neutralsBase1
    }

    Repeater {
        objectName: "itemRows"
        model: root.list ? root.list.rows : null

        SecondaryLearnItemViewForILT {
            required property int index
            required property string itemTitle
            required property int itemIcon
            required property bool lastVisited
            required property bool isLastRow

            objectName: "item" + index
            width: root.width - root.leftPadding - root.rightPadding
            secondaryIndex: index
            title: itemTitle
            icon: itemIcon
            emphasised: lastVisited
            lastRow: isLastRow
            onChosen: secondaryIndex => root.list.chooseItem(secondaryIndex)
        }
    }
}
