import QtQuick
import Velmora

// What the rich-text labels share: server text restyled in C++ (nothing outside it is loaded), shown
// read-only on the surface colour with tappable web and mail links, and its height reported to the
// host after each update. With copy prevention stored when the label is made, nothing can be selected.
Rectangle {
    id: root

    // The HTML of a HTMLViewModel.
    property string attributedText
    // The height the text needs, written after every update.
    property real dynamicHeight
    property string linkColorName: "linkColor"
    // The restyled HTML; each label sets how it is made.
    property string styledText
    // Lines shown at most; 0 for no limit. A longer text is cut to fit and ends with "…" (rich text
    // cannot use Text's elide, so the cut is made in C++ on the markup).
    property int maxLines: 0
    property bool reportsHeight: true
    property bool disableCopy: false
    // False where the label lies on something the learner taps as a whole (a card): the text then takes
    // no press, links included, and the tap reaches what lies beneath.
    property bool takesTaps: true
    readonly property alias textItem: label
    readonly property real lineHeight: label.lineCount > 0 ? label.contentHeight / label.lineCount : 0

    function reportHeight() {
        if (reportsHeight)
            dynamicHeight = height
    }

    color: Theme.base0
    implicitWidth: label.implicitWidth
    implicitHeight: maxLines > 0 && label.lineCount > maxLines ? lineHeight * maxLines : label.contentHeight
    clip: true
    Component.onCompleted: disableCopy = RichTextStyler.copyPrevented()
    // A label that reports nothing leaves no call for later; one that reports posts the call to itself,
    // so that it goes with the label when a list lets the label go (RichTextStyler.reportHeightLater).
    onStyledTextChanged: if (reportsHeight) RichTextStyler.reportHeightLater(root)
    onHeightChanged: if (reportsHeight) RichTextStyler.reportHeightLater(root)
    onReportsHeightChanged: if (reportsHeight) RichTextStyler.reportHeightLater(root)

    TextEdit {
        id: label
        objectName: "label"
        width: root.width
        readOnly: true
        enabled: root.takesTaps
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        selectByMouse: !root.disableCopy
        selectByKeyboard: !root.disableCopy
        activeFocusOnPress: !root.disableCopy
        text: root.maxLines > 0 ? RichTextStyler.elided(root.styledText, root.width, root.maxLines, label.font)
                                : root.styledText
        onLinkActivated: link => RichTextStyler.openLink(link)
    }
}
