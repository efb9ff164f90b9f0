import QtQuick
import Velmora

// The one-line title of a to-do card: the title's text in Lato regular 16 and the label colour, its
// links in the link colour, cut with "…" where it does not fit. A plain Text laid out once (not a rich
// text edit over a rich document), so a list of cards opens quickly. It takes no press: a tap reaches
// the card beneath.
Text {
    id: root

    // The title's HTML (a HTMLViewModel's).
    property string attributedText
    property string linkColorName: "linkColor"

    textFormat: Text.StyledText
    text: RichTextStyler.todoTitleStyled(attributedText, Theme.link(linkColorName))
    font: TextStyle.contentRegular16
    color: Theme.neutrals800
    wrapMode: Text.Wrap
    maximumLineCount: 1
    elide: Text.ElideRight
}
