pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The one multi-line note box of the app: the post composer's text (`isFromSnippet`), the assign
// forms' note and the activity to-do's description (`isFromTodo`). The text starts empty; the mode's
// placeholder is drawn over the empty box and is never part of the text. Links are drawn blue and
// underlined as the learner types (LinkHighlighter colours them and says where their underlines go);
// the caret and the selection stay where the learner put them. Tab and Shift+Tab leave the box.
Item {
    id: root

    // The edited text; the box writes every change into it.
    property string text: ""
    // Handed on by the hosts; it changes nothing here.
    property bool isdarkMode: false
    // Takes the keyboard focus once, when the box is first shown.
    property bool isFirstResponder: false
    property bool isFromSnippet: false
    property bool isFromTodo: false
    // The height the text needs at the box's width (the to-do form never draws the box lower than 90).
    readonly property real textViewHeight: editor.contentHeight + editor.topPadding + editor.bottomPadding
    // The text drawn over the empty box: the mode's, unless the host names its own.
    property string placeholder: style.placeholder
    // The box's accessible name, when the host labels it otherwise than by its placeholder.
    property string accessibleName: root.placeholder
    readonly property alias editor: editor
    readonly property alias style: style
    readonly property alias highlighter: highlighter

    implicitWidth: 300
    implicitHeight: 156

    TextViewWrapperStyle {
        id: style
        isFromSnippet: root.isFromSnippet
        isFromTodo: root.isFromTodo
        isFirstResponder: root.isFirstResponder
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: ColorCatalogue.color(style.backgroundColor, Theme.dark)
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        TextArea {
            id: editor
            objectName: "editor"
            activeFocusOnTab: true
            text: root.text
            textFormat: TextEdit.PlainText
            // While the box is empty its placeholder shows, in the placeholder's own font.
            readonly property bool showsPlaceholder: editor.length === 0 && editor.preeditText.length === 0
            font: showsPlaceholder ? style.placeholderFont : style.font
            color: ColorCatalogue.color(style.textColor, Theme.dark)
            placeholderText: root.placeholder
            placeholderTextColor: ColorCatalogue.color(style.placeholderColor, Theme.dark)
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            background: null
            Accessible.name: root.accessibleName
            onTextChanged: if (root.text !== text) root.text = text
            // A note box is one stop of the form, not a place to type a tab.
            Keys.onTabPressed: (event) => {
                const next = editor.nextItemInFocusChain(true)
                if (next) next.forceActiveFocus(Qt.TabFocusReason)
                event.accepted = true
            }
            Keys.onBacktabPressed: (event) => {
                const previous = editor.nextItemInFocusChain(false)
                if (previous) previous.forceActiveFocus(Qt.BacktabFocusReason)
                event.accepted = true
            }

            // The links' underlines, on the text, in the links' colour.
            Repeater {
                model: highlighter.underlines
                delegate: Rectangle {
                    required property rect modelData
                    objectName: "linkUnderline"
                    x: editor.leftPadding + modelData.x
                    y: editor.topPadding + modelData.y
                    width: modelData.width
                    height: modelData.height
                    color: highlighter.linkColor
                }
            }
        }
    }

    LinkHighlighter {
        id: highlighter
        textDocument: editor.textDocument
        linkColor: "blue"
    }

    FocusRing {
        shown: editor.activeFocus
    }

    Component.onCompleted: if (style.takeFirstResponder()) editor.forceActiveFocus()
}
