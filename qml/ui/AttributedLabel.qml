import QtQuick
import Velmora

// The rich-text label of cards and details.
RichTextLabelBase {
    id: root

    // Not used by this label.
    property string searchText: "is a programming "

    styledText: RichTextStyler.attributedLabel(attributedText, Theme.neutralsBase1, Theme.link(linkColorName))
}
