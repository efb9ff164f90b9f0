pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Velmora

// The playback-rate menu of the file players, on dark grey: a row per rate, the chosen one on grey,
// then a divider and cancel. The menu opens and closes with its model's flag: after a choice it goes
// at once, after cancel it slides out towards the leading edge.
//
// From the keyboard: opened from its button with the keys, the menu takes them on the chosen rate;
// every row and cancel is a Tab stop with a focus ring that Space, Enter and Return press. While the
// keys are in the menu, Tab, Backtab and the arrow keys go round its rows and cancel only, never to
// the panel beneath it; Escape cancels. Closed from the keyboard it gives the keys back to its button.
Rectangle {
    id: root

    required property PlaybackRateMenu menu
    // The control that opens the menu (the panel's rate button).
    property AbstractButton opener: null

    implicitWidth: 190
    implicitHeight: column.implicitHeight
    color: Qt.rgba(25 / 255, 25 / 255, 25 / 255, 0.8)
    visible: menu.showRateOptions || leaving.running
    clip: true

    transform: Translate {
        id: shift
    }

    // Opened from its button with the keys: the chosen rate's row takes them.
    onVisibleChanged: {
        if (root.visible && root.menu.showRateOptions && root.opener && root.opener.visualFocus)
            root.moveKeysTo(Math.max(0, root.menu.selectedIndex))
    }

    // The menu's Tab stops, in order: the rows, then cancel.
    function stops(): list<Item> {
        const found = []
        for (let index = 0; index < rows.count; ++index) {
            const row = rows.itemAt(index) as PlaybackRateRow
            if (row)
                found.push(row.keys)
        }
        found.push(cancelKeys)
        return found
    }
    function moveKeysTo(index: int) {
        const all = root.stops()
        if (index >= 0 && index < all.length)
            all[index].forceActiveFocus(Qt.TabFocusReason)
    }
    // The next (step 1) or previous (step -1) stop takes the keys, round from the last to the first.
    function moveKeys(step: int) {
        const all = root.stops()
        let at = -1
        for (let index = 0; index < all.length; ++index) {
            if (all[index].activeFocus)
                at = index
        }
        root.moveKeysTo((at + step + all.length) % all.length)
    }
    function giveKeysBack() {
        if (root.opener && root.opener.visible && root.opener.enabled)
            root.opener.forceActiveFocus(Qt.TabFocusReason)
    }
    function chooseFromKeys(index: int) {
        root.menu.choose(index)
        root.giveKeysBack()
    }
    function cancelFromKeys() {
        root.menu.cancel()
        root.giveKeysBack()
    }

    // Tab and Backtab are the stops' own (a stop moves along the window's chain before the menu
    // would hear them); the arrow keys come up to the menu.
    Keys.onDownPressed: root.moveKeys(1)
    Keys.onUpPressed: root.moveKeys(-1)
    Keys.onEscapePressed: root.cancelFromKeys()

    Connections {
        target: root.menu

        function onShowRateOptionsChanged() {
            if (!root.menu.showRateOptions && root.menu.closesAnimated)
                leaving.restart();
            else
                leaving.stop();
            shift.x = 0;
        }
    }

    NumberAnimation {
        id: leaving

        target: shift
        property: "x"
        from: 0
        to: -root.width
        duration: 250
        easing.type: Easing.OutBack
        onStopped: shift.x = 0
    }

    Column {
        id: column

        width: root.width

        Repeater {
            id: rows

            model: root.menu.labels

            delegate: PlaybackRateRow {
                width: column.width
                menu: root.menu
                onChosenFromKeys: index => root.chooseFromKeys(index)
                onKeysMoved: step => root.moveKeys(step)
            }
        }


        Rectangle {
            width: column.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.3)
        }

        Text {
            objectName: "rateCancel"
            textFormat: Text.PlainText
            width: column.width
            topPadding: 5
            bottomPadding: 5
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("cancelBtn")
            color: "white"
            font: FontBook.poppins("regular", 15)

            MouseArea {
                anchors.fill: parent
                onClicked: root.menu.cancel()
            }
            KeyboardTap {
                id: cancelKeys
                objectName: "rateCancelKeys"
                accessibleName: qsTrId("cancelBtn")
                // Inside the row: the menu clips what stands outside it.
                gap: -2
                onActivated: root.cancelFromKeys()
                Keys.onTabPressed: root.moveKeys(1)
                Keys.onBacktabPressed: root.moveKeys(-1)
            }
        }
    }
}
