import QtQuick
import Velmora

// The place of one submission card on the assignment page. It holds the card only while the page
// wants it (in or near sight, or holding the keys); otherwise it stands at the height the card had
// when last made, or at the page's estimate for a card never made. A card made again keeps whether it
// was open and its note's height, so it stands at its full height at once. Tab or Shift+Tab reaching a
// place without its card makes the card and hands the keys to its first or last control.
Item {
    id: place

    // The page's entry for the card ({status, orderIndex, submission}) and its position in the list.
    required property var modelData
    required property int index
    // Where the page's last layout put the place, in the scrolling content's coordinates.
    property real placeTop: 0
    property real sightTop: 0
    property real sightBottom: 0
    property real nearBy: 0
    property real farBy: 0
    property real estimatedHeight: 0
    // The page's frame count (see settle()).
    property int frame: 0
    property bool openCards: false
    property ContainerViewModel vm: null
    // The page's scrolling content: a change of height above the sight moves it by as much.
    property Flickable flickable: null

    readonly property string status: modelData.status
    readonly property string source: status === "completed" ? "AssignmentCompleted.qml"
                                   : status === "resubmit" ? "AssignmentRejected.qml"
                                   : status === "pending" ? "AssignmentPending.qml"
                                   : status === "saved" ? "AssignmentSavedView.qml" : ""
    readonly property bool made: card.status === Loader.Ready
    readonly property Item cardItem: card.item as Item
    // The card of whichever kind, for its view model and its texts' model.
    readonly property var cardOfKind: card.item
    // The card's height when last laid out; -1 until it has been.
    property real knownHeight: -1
    property real noteHeight: 0
    property bool open: openCards
    // The frame in which the card was made: it counts as laid out from the next one.
    property int madeIn: -1
    property real shownHeight: -1

    // Laid out by the page's column: until then every place stands at the column's top.
    readonly property bool placed: index === 0 || y > 0
    readonly property bool near: source !== "" && placed && placeTop + height > sightTop - nearBy
                                 && placeTop < sightBottom + nearBy
    readonly property bool far: placeTop + height < sightTop - farBy || placeTop > sightBottom + farBy

    objectName: "cardPlace" + index
    implicitWidth: 358
    // A card made again stands at its known height until it has been laid out.
    implicitHeight: source === "" ? 0
                  : cardItem && (laidOut || knownHeight < 0) ? cardItem.implicitHeight
                  : knownHeight >= 0 ? knownHeight : estimatedHeight
    readonly property bool laidOut: card.item !== null && madeIn >= 0 && madeIn < frame

    function holdsKeys(): bool {
        for (let at = place.Window.activeFocusItem; at; at = at.parent) {
            if (at === place)
                return true
        }
        return false
    }
    // The page's once-a-frame steps: a card made in an earlier frame has been laid out.
    // Whether the card made waits for a layout still to come.
    readonly property bool settling: card.item !== null && madeIn >= frame
    function settle(frame: int) {
        if (card.item && madeIn >= 0 && madeIn < frame) {
            knownHeight = cardItem.implicitHeight
        }
    }
    function decide(frame: int) {
        if (near && !card.active) {
            madeIn = frame
            card.active = true
        } else if (far && card.active && !holdsKeys()) {
            card.active = false
        }
    }
    function enter(entry: Item, forward: bool) {
        if (!card.active) {
            // Laid out by the next frame's layout, which comes after that frame's steps.
            madeIn = frame + 1
            card.active = true
        }
        const next = entry.nextItemInFocusChain(forward)
        for (let at = next; at; at = at.parent) {
            if (at === card) {
                next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                return
            }
        }
    }

    // A card out of sight above that changes height moves the content by as much, so that what is in
    // sight stays where it is.
    onHeightChanged: {
        const before = shownHeight
        shownHeight = height
        if (flickable && before > 0 && sightTop > 0 && placeTop + before <= sightTop)
            flickable.contentY += height - before
    }

    Item {
        objectName: "cardEntry"
        // Out of the Tab chain once the card is made, when the keys have gone on into it.
        activeFocusOnTab: (!place.made || activeFocus) && place.source !== ""
        onActiveFocusChanged: if (activeFocus) place.enter(this, true)
    }
    Loader {
        id: card
        objectName: "card" + place.index
        width: parent.width
        active: false
        source: active ? place.source : ""
        onLoaded: {
            item.menteeAssignment = place.modelData.submission
            item.orderIndex = place.modelData.orderIndex
            item.vm = place.vm
            item.card.noteHeight = place.noteHeight
            if (place.open)
                item.showViewModel.toggle()
        }
    }
    Item {
        objectName: "cardExit"
        y: place.height
        // Out of the Tab chain once the card is made, when the keys have gone on into it.
        activeFocusOnTab: (!place.made || activeFocus) && place.source !== ""
        onActiveFocusChanged: if (activeFocus) place.enter(this, false)
    }
    Connections {
        target: place.cardOfKind ? place.cardOfKind.showViewModel : null
        function onShowViewChanged() { place.open = place.cardOfKind.showViewModel.showView }
    }
    Connections {
        target: place.cardOfKind ? place.cardOfKind.card : null
        function onNoteHeightChanged() { place.noteHeight = place.cardOfKind.card.noteHeight }
    }
}
