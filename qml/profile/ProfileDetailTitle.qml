import QtQuick
import Velmora

// A title of the profile's details.
Text {
    textFormat: Text.PlainText
    width: parent ? parent.width : implicitWidth
    font: TextStyle.contentSemiBold16
    color: Theme.neutrals700
    wrapMode: Text.Wrap
}
