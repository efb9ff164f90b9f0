import QtQuick
import Velmora

// The one-line label of to-do cards (two lines for announcements); it cannot be selected.
RichTextLabelBase {
    id: root

    property bool isAnnouncement: false

    maxLines: isAnnouncement ? 2 : 1
    // A to-do card opens on a tap anywhere on it, its title included.
    takesTaps: false
    styledText: RichTextStyler.attributedLabelForTodo(attributedText, Theme.neutrals800, Theme.link(linkColorName))
    Component.onCompleted: disableCopy = true
}
