import QtQuick
import Velmora

// The one-line title of a to-do card: the title's text in Lato regular 16 and the label colour, its
// links in the link colour, cut with "…" where it does not fit. A plain Text laid out once (not a rich
// text edit over a rich document), so a list of cards opens quickly: the card's model works the text
// out once per title (TodoTitleCache::face), as plain text where the title has no link or line break.
// It takes no press: a tap reaches the card beneath.
Text {
    id: root

    // The title as drawn (TodoCardModel's titleShown), and whether it is plain text.
    property string shownText
    property bool plain: false

    textFormat: root.plain ? Text.PlainText : Text.StyledText
    text: root.shownText
    font: TextStyle.contentRegular16
    color: Theme.neutrals800
    wrapMode: Text.Wrap
    maximumLineCount: 1
    elide: Text.ElideRight
}
