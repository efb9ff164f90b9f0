import QtQuick
import QtQuick.Layouts
import Velmora

// A top bar's title: one line, cut at the end when the row is too narrow. It asks for the width it
// needs and no more and may shrink to nothing; the flexible space after it takes the rest, pushing the
// bar's buttons to the right edge.
Text {
    objectName: "title"
    textFormat: Text.PlainText
    font: TextStyle.heading5
    color: Theme.neutralsBase1
    maximumLineCount: 1
    elide: Text.ElideRight
    Layout.fillWidth: true
    Layout.minimumWidth: 0
    // Whole points: the layout rounds widths down, which would cut a title that just fits.
    Layout.preferredWidth: Math.ceil(implicitWidth)
    Layout.maximumWidth: Math.ceil(implicitWidth)
}
