import QtQuick
import Velmora

// One rate of the playback-rate menu: its label, on grey while it is the chosen rate. A tap chooses
// it; it is a Tab stop with a focus ring that Space, Enter and Return press (`chosenFromKeys`), and
// Tab and Backtab ask the menu for its next stop (`keysMoved`), so that they go round the menu.
Rectangle {
    id: row

    required property string modelData
    required property int index
    required property PlaybackRateMenu menu
    readonly property Item keys: rowKeys

    signal chosenFromKeys(int index)
    signal keysMoved(int step)

    objectName: "rateRow" + row.index
    height: label.implicitHeight + 10
    color: row.index === row.menu.selectedIndex ? Theme.grayColor : "transparent"

    Text {
        id: label
        textFormat: Text.PlainText

        objectName: "rateLabel"
        anchors.centerIn: parent
        text: row.modelData
        color: "white"
        font: FontBook.poppins("regular", 15)
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.menu.choose(row.index)
    }
    KeyboardTap {
        id: rowKeys
        objectName: "rateRowKeys"
        accessibleName: row.modelData
        // Inside the row: the menu clips what stands outside it.
        gap: -2
        onActivated: row.chosenFromKeys(row.index)
        Keys.onTabPressed: row.keysMoved(1)
        Keys.onBacktabPressed: row.keysMoved(-1)
    }
}
