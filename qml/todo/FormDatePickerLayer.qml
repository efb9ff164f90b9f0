import QtQuick
import Velmora

// The calendar card over a to-do form while the form's calendar is open: it comes in from the bottom
// edge, fading in, on a critically damped spring of 0.5 s (SheetSpring, so frame rate does not matter).
Item {
    id: root

    property TodoDayPicker form: null
    readonly property bool shown: root.form !== null && root.form.showDatePicker
    // While the card is still on its way in.
    readonly property bool settling: entry.running

    visible: root.shown

    // The calendar went away: the form gives the keys back to its day button.
    signal closed()

    SheetSpring {
        id: spring
        response: 0.5
        dampingFraction: 1.0
    }
    property real elapsedMs: Infinity
    NumberAnimation {
        id: entry
        target: root
        property: "elapsedMs"
        from: 0
    }
    onShownChanged: {
        entry.stop()
        if (!root.shown)
            return
        entry.to = spring.durationMs
        entry.duration = spring.durationMs
        root.elapsedMs = 0
        entry.start()
    }

    // The card exists only while it shows, so that it never holds the keys of a closed calendar.
    Loader {
        id: card
        width: root.width
        height: root.height
        active: root.shown
        readonly property real progress: spring.progressAt(root.elapsedMs)
        y: (1 - card.progress) * root.height
        opacity: card.progress
        sourceComponent: DatePickerView {
            objectName: "datePicker"
        }
        onLoaded: (card.item as DatePickerView).form = root.form
        property bool wasShown: false
        onActiveChanged: {
            if (active)
                card.wasShown = true
            else if (card.wasShown)
                root.closed()
        }
    }
}
