pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The learn items of the open instructor-led unit: the count line, then one timeline row per item. A
// row's tap goes to the unit list, which opens the player, raises the locked-unit toast or does
// nothing. A long unit's rows are built as they come near the view's bottom edge, not all at once:
// the rows model lists the first of them and is asked for more as the learner scrolls (or tabs) on.
Column {
    id: root
    objectName: "secondaryLearnListViewForILT"

    required property ILTPrimaryLearnList list
    // Where the view showing the timeline ends, in the timeline's own coordinates; infinite where
    // the whole timeline shows (every row is built then).
    property real viewBottom: Infinity
    // How far below the view's edge rows are built ahead.
    readonly property real buildAhead: 400

    // Builds rows while the view's edge (and, as the learner scrolls, `ahead` points below it) lies
    // past the last row built.
    function buildToView(ahead) {
        const rows = root.list ? root.list.rows : null
        if (rows === null || rows.builtRows >= rows.itemCount)
            return
        if (!isFinite(root.viewBottom))
            rows.buildRows(rows.itemCount)
        else if (root.height < root.viewBottom + ahead)
            rows.buildRows(rows.builtRows + 12)
    }
    onViewBottomChanged: Qt.callLater(root.buildToView, root.buildAhead)
    onHeightChanged: Qt.callLater(root.buildToView, 0)
    Component.onCompleted: Qt.callLater(root.buildToView, 0)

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
            // Tab goes on past the last row built so far.
            onActiveFocusChanged: {
                const rows = root.list ? root.list.rows : null
                if (activeFocus && rows !== null && index >= rows.builtRows - 1)
                    rows.buildRows(rows.builtRows + 12)
            }
        }
    }
}
