import QtQuick

// Placed in a view that scrolls up and down: when the keys move to a control inside it that lies out
// of sight, wholly or in part, the view scrolls just enough to show it, so that Tab never lands on a
// control the learner cannot see.
Item {
    id: root

    required property Flickable flickable
    // Room kept between the control and the view's edge (its focus ring stands outside it).
    property real margin: 8

    visible: false

    function reveal(item: Item) {
        const content = root.flickable.contentItem
        let inside = false
        for (let at = item; at && !inside; at = at.parent)
            inside = at === content
        if (!inside)
            return
        // An item that holds several controls of its own (a collection of chips) names the part that
        // has the keys.
        const part = item.keyFocusRect !== undefined ? item.keyFocusRect : Qt.rect(0, 0, item.width, item.height)
        const place = item.mapToItem(content, part.x, part.y, part.width, part.height)
        const top = place.y - root.margin
        const bottom = place.y + place.height + root.margin
        // A list's content starts at its origin, and its margins scroll with it.
        const view = root.flickable
        const first = view.originY - view.topMargin
        const last = Math.max(first, view.originY + view.contentHeight + view.bottomMargin - view.height)
        if (top < view.contentY)
            view.contentY = Math.max(first, top)
        else if (bottom > view.contentY + view.height)
            view.contentY = Math.min(last, Math.max(first, Math.min(top, bottom - view.height)))
    }

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem
            if (item)
                root.reveal(item)
        }
    }
    Connections {
        target: root.Window.activeFocusItem
        ignoreUnknownSignals: true
        function onKeyFocusRectChanged() {
            const item = root.Window.activeFocusItem
            if (item)
                root.reveal(item)
        }
    }
}
