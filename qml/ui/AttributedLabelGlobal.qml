import QtQuick
import Velmora

// The rich-text label of search results: the words of the search text are bold.
RichTextLabelBase {
    id: root

    property string searchText

    styledText: RichTextStyler.attributedLabelGlobal(attributedText, searchText, Theme.neutralsBase1,
                                                     Theme.link(linkColorName))
}
