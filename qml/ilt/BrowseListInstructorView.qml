import QtQuick
import Velmora

// The instructor names of an instructor-led card as one line, already joined by the card's rules.
Text {
    objectName: "browseListInstructorView"
    textFormat: Text.PlainText
    property string instructors
    text: instructors
    font: TextStyle.captionRegular
    color: Theme.neutrals500
    maximumLineCount: 1
    elide: Text.ElideRight
}
