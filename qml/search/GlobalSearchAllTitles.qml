import QtQuick
import Velmora

// A section heading of the all tab, already translated by the section.
Text {
    property string name

    textFormat: Text.PlainText
    text: name
    font: TextStyle.heading5
    color: Theme.neutralsBase1
    elide: Text.ElideRight
}
