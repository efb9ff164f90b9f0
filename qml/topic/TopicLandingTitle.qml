import QtQuick
import Velmora

// A section title of a topic page's "all" tab.
Text {
    objectName: "topicLandingTitle"

    property string name

    textFormat: Text.PlainText
    text: name
    font: TextStyle.heading5
    color: Theme.neutralsBase1
    elide: Text.ElideRight
}
