import QtQuick

// Placed in a list's row whose delegate is no control itself: the row follows the keys. When the list
// hands the row the keys (its arrow keys moved the current row), they go on to the row's first
// control; when one of the row's controls takes them (Tab reached it), the row becomes the list's
// current row, so that the arrows go on from there.
Item {
    id: root

    required property ListView list
    required property int index

    visible: false

    Connections {
        target: root.parent
        function onActiveFocusChanged() {
            const row = root.parent
            if (!row.activeFocus)
                return
            if (root.list.currentIndex !== root.index)
                root.list.currentIndex = root.index
            if (root.Window.activeFocusItem !== row)
                return
            const next = row.nextItemInFocusChain(true)
            for (let at = next; at; at = at.parent) {
                if (at === row) {
                    next.forceActiveFocus(Qt.TabFocusReason)
                    return
                }
            }
        }
    }
}
