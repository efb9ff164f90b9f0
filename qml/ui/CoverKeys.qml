import QtQuick
import QtQuick.Controls

// Placed in a popup that takes the keys (a screen that covers the page, an alert): once it closes, the
// keys go back to the control that had them when it opened (the card or the button that opened it),
// if that control can still take them. Without it they go to the window, and the learner starts from
// the top.
QtObject {
    id: root

    required property Popup popup
    property Item keysBefore: null

    property Connections watcher: Connections {
        target: root.popup
        function onAboutToShow() {
            const overlay = root.popup.parent
            root.keysBefore = overlay ? overlay.Window.activeFocusItem : null
        }
        function onClosed() {
            const item = root.keysBefore
            root.keysBefore = null
            if (item && item.visible && item.enabled)
                item.forceActiveFocus(Qt.PopupFocusReason)
        }
    }
}
