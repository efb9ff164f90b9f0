import QtQuick
import QtQuick.Controls
import Velmora

// A page a card pushes while its flag is set: on the nearest navigation stack above the card (the
// course player's), else over the whole window. The page is pushed once when the flag turns true and
// popped when it turns false; the page asks to go with dismissRequested(), which clears the flag.
// `returned` tells the card it is on screen again.
Item {
    id: root

    // The card's flag (showPPT, showWebView, …).
    property bool shown: false
    // The page's component (its URL) and its initial properties.
    property url page
    property var pageProperties: ({})
    // The page on screen; null while none is.
    property Item pushed: null
    property StackView stack: null

    signal returned()

    visible: false

    function nearestStack() {
        for (let item = root.parent; item; item = item.parent) {
            const found = item as StackView
            if (found)
                return found
        }
        return null
    }

    function push() {
        if (pushed)
            return
        stack = nearestStack()
        let made = null
        if (stack) {
            made = stack.push(page, pageProperties)
        } else if (root.Window.window) {
            const component = Qt.createComponent(page)
            if (component.status === Component.Ready) {
                const properties = Object.assign({ width: root.Window.window.width,
                                                   height: root.Window.window.height, z: 1000 },
                                                 pageProperties)
                made = component.createObject(root.Window.window.contentItem, properties)
            } else {
                console.warn("The page could not be made:", component.errorString())
            }
        }
        if (!made) {
            shown = false
            return
        }
        pushed = made
        // Pages ask to go by dismissRequested (the viewers' pages) or dismiss (the picture viewer).
        if (made.dismissRequested)
            made.dismissRequested.connect(() => { root.shown = false })
        else if (made.dismiss)
            made.dismiss.connect(() => { root.shown = false })
    }

    function pop() {
        const page = pushed
        if (!page)
            return
        pushed = null
        if (stack && stack.currentItem === page)
            stack.pop()
        else if (stack)
            stack.pop(page, StackView.Immediate)
        else
            page.destroy()
        root.returned()
    }

    onShownChanged: shown ? push() : pop()
    Component.onDestruction: {
        if (pushed && !stack)
            pushed.destroy()
    }
}
