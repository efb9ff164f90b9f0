import QtQuick
import Velmora

// A label that shows `maxLines` lines until it is expanded (placed by no screen yet). Collapsed it
// reports nothing; expanded it reports a new height only when it differs by more than half a point.
RichTextLabelBase {
    id: root

    // Not used by this label.
    property string searchText: "is a programming "
    property bool isExpanded: false
    property int collapsedLines: 3

    function reportHeight() {
        if (isExpanded && Math.abs(height - dynamicHeight) > 0.5)
            dynamicHeight = height
    }

    maxLines: isExpanded ? 0 : collapsedLines
    styledText: RichTextStyler.attributedLabel(attributedText, Theme.neutralsBase1, Theme.link(linkColorName))
}
