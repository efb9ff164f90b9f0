import QtQuick

// A list's header or footer that holds an item made from `content`, as wide as the list. Qt 6.4's
// ListView cannot make a header or footer from a component of a file whose components are bound to
// it (pragma ComponentBehavior: Bound); this file's are not, so such a list takes this file's
// component as its header or footer and hands its own bound component to `content`, which is made
// here in the context it was written in.
Item {
    id: slot

    property Component content: null
    readonly property Item item: made
    property Item made: null

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: made ? made.implicitWidth : 0
    implicitHeight: made ? made.implicitHeight : 0

    onContentChanged: {
        if (slot.made)
            slot.made.destroy()
        slot.made = slot.content
            ? slot.content.createObject(slot, { width: Qt.binding(() => slot.width) }) : null
    }
}
