pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The expertise tag editor: its title, the chip input over the catalogue (the learner's tags as
// chips to start with) and, while something is typed, the suggestion box: the catalogue's tags that
// hold the typed text, or a single "no results" row. A tap on a suggestion, or Enter on the
// highlighted one, picks it; Up and Down move the highlight; Escape closes the box.
Column {
    id: root
    objectName: "editableChipsView"

    property string title
    // The profile the tags come from (a ProfileInfo).
    property var profileInfo
    // The chip field's height until it has measured itself.
    property real fieldHeight: 44
    readonly property ExpertiseTagEditor editor: ExpertiseTagEditor {
        profile: root.profileInfo
    }
    // The tag field's text input, for the hosts' focus order.
    readonly property Item input: field.input

    spacing: 5
    bottomPadding: 15

    Text {
        objectName: "title"
        textFormat: Text.PlainText
        width: root.width
        text: root.title
        font: TextStyle.contentSemiBold16
        color: Theme.neutrals700
        wrapMode: Text.Wrap
    }

    Rectangle {
        objectName: "fieldFrame"
        width: root.width
        height: Math.max(root.fieldHeight, field.implicitHeight)
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: Theme.neutrals200
        ChipField {
            id: field
            objectName: "tagField"
            anchors.fill: parent
            anchors.margins: 1
            model: root.editor.chips
            inputTabStop: true
            //% "Expertise tags: type to find a tag"
            accessibleName: qsTrId("expertiseTagsField")
            // Enter picks, Up and Down highlight, Escape closes the box.
            onInputKeyPressed: event => {
                switch (event.key) {
                case Qt.Key_Return:
                case Qt.Key_Enter:
                    event.accepted = root.editor.chooseHighlighted()
                    break
                case Qt.Key_Up:
                    event.accepted = root.editor.suggestionsShown
                    root.editor.moveHighlight(-1)
                    break
                case Qt.Key_Down:
                    event.accepted = root.editor.suggestionsShown
                    root.editor.moveHighlight(1)
                    break
                case Qt.Key_Escape:
                    event.accepted = root.editor.closeSuggestions()
                    break
                }
            }
            onImplicitHeightChanged: root.fieldHeight = Math.max(44, implicitHeight)
        }
        FocusRing {
            shown: field.input.activeFocus
            cornerRadius: 4
        }
    }

    Rectangle {
        objectName: "suggestionBox"
        width: root.width
        visible: root.editor.suggestionsShown
        height: visible ? rows.implicitHeight : 0
        radius: 8
        color: Theme.base0
        border.width: 1
        border.color: Theme.neutrals100

        Column {
            id: rows
            width: parent.width
            spacing: 0

            Repeater {
                model: root.editor.suggestions
                Item {
                    id: suggestion
                    required property string modelData
                    required property int index
                    objectName: "suggestion"
                    width: rows.width
                    height: label.implicitHeight + 16
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        visible: suggestion.index === root.editor.highlighted
                        color: Theme.neutrals100
                    }
                    Text {
                        id: label
                        objectName: "suggestionName"
                        textFormat: Text.PlainText
                        x: 8
                        width: parent.width - 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: suggestion.modelData
                        font: TextStyle.contentRegular16
                        color: Theme.neutralsBase1
                        elide: Text.ElideRight
                    }
                    TapHandler { onTapped: root.editor.choose(suggestion.index) }
                    KeyboardTap {
                        objectName: "suggestionKeys"
                        //% "Add the tag %1"
                        accessibleName: qsTrId("addExpertiseTag").arg(suggestion.modelData)
                        cornerRadius: 8
                        onActivated: root.editor.choose(suggestion.index)
                    }
                }
            }
            Item {
                width: rows.width
                height: noResults.visible ? noResults.implicitHeight + 16 : 0
                Text {
                    id: noResults
                    objectName: "noResults"
                    textFormat: Text.PlainText
                    visible: root.editor.noResults
                    x: 8
                    width: parent.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("noRresultsFound")
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
