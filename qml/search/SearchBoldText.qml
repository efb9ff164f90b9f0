import QtQuick
import Velmora

// A result's line with the searched words in bold: 18 points in a title, 16 elsewhere. The rest of the
// line takes the font, colour and line limits given here; the sentence shows as plain text.
Text {
    id: root

    property string sentence
    property string searchText
    property bool fromTitle: false

    text: TextUtility.boldMarkup(root.sentence, root.searchText, root.fromTitle)
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    Accessible.name: root.sentence
}
