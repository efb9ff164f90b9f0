import QtQuick
import QtQuick.Controls
import Velmora

// A multi-line text input that reports its content height, so that its owner can let it grow with
// the text. It is seeded once from `text`; the owner reads the result from `tempText`, a working copy
// of at most 300 characters. With nothing typed, ending an edit shows the placeholder in the
// placeholder colour; the placeholder is never part of `tempText`.
Item {
    id: root

    // The starting text (a string, or undefined); read once, never written.
    property var text
    // The working copy of the text.
    property string tempText
    // The text view's content height, insets included; the owner applies it as the frame height.
    property real measuredHeight: 0
    //% "Enter here..."
    property string placeholderText: qsTrId("enterHere")
    // What a screen reader calls the field.
    property string accessibleName
    readonly property alias textView: view
    // The platform's label and placeholder colours.
    readonly property color labelColor: Theme.dark ? "#ffffff" : "#000000"
    readonly property color placeholderColor: Theme.dark ? Qt.rgba(0.92, 0.92, 0.96, 0.3)
                                                         : Qt.rgba(0.24, 0.24, 0.26, 0.3)
    // The placeholder is marked by its colour alone.
    readonly property bool showsPlaceholder: Qt.colorEqual(view.color, placeholderColor)

    // Writes of the field itself into the view; only the learner's edits change `tempText`.
    property bool writing: false
    // The field's own writes of `tempText`, which run their update pass at once.
    property bool writingTemp: false

    function setTempText(text) {
        writingTemp = true
        tempText = text
        writingTemp = false
        update()
    }
    function writeView(text) {
        const cursor = view.cursorPosition
        writing = true
        view.text = text
        writing = false
        view.cursorPosition = Math.min(cursor, view.length)
    }
    // The update pass: the working copy back into the view, then the height.
    function update() {
        if (view.text !== tempText)
            writeView(tempText)
        measuredHeight = view.contentHeight + view.topPadding + view.bottomPadding
    }

    implicitWidth: 200
    implicitHeight: measuredHeight

    // The owner changed the working copy: the next update pass shows it.
    onTempTextChanged: if (!writingTemp) Qt.callLater(update)

    TextArea {
        id: view
        objectName: "textView"
        anchors.fill: parent
        topPadding: 8
        bottomPadding: 8
        leftPadding: 8
        rightPadding: 8
        wrapMode: TextEdit.Wrap
        Accessible.name: root.accessibleName
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
        background: Rectangle {
            color: Theme.neutralsBase0
            radius: 4
        }

        Component.onCompleted: {
            root.writeView(GrowingTextRules.initialViewText(root.text, root.placeholderText))
            Qt.callLater(function() { root.setTempText(GrowingTextRules.initialTempText(root.text)) })
        }
        onTextChanged: {
            if (root.writing)
                return
            // Every change is followed by an update pass, which writes the cut copy back.
            Qt.callLater(function() {
                root.measuredHeight = view.contentHeight + view.topPadding + view.bottomPadding
                root.setTempText(GrowingTextRules.workingText(view.text))
            })
        }
        onActiveFocusChanged: {
            if (activeFocus) {
                if (root.showsPlaceholder) {
                    root.writeView("")
                    color = root.labelColor
                }
            } else if (text === "") {
                root.writeView(root.placeholderText)
                color = root.placeholderColor
            }
        }
        // The desktop has no keyboard toolbar: Escape is its Done.
        Keys.onEscapePressed: focus = false
        // Tab moves on through the form rather than typing a tab.
        Keys.onTabPressed: {
            const next = view.nextItemInFocusChain(true)
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason)
        }
        Keys.onBacktabPressed: {
            const previous = view.nextItemInFocusChain(false)
            if (previous)
                previous.forceActiveFocus(Qt.BacktabFocusReason)
        }
    }
}
