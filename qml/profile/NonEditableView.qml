import QtQuick
import Velmora

// One titled value of the profile; a dash when there is none (an empty text shows as an empty line).
Column {
    id: root
    objectName: "nonEditableView"

    property string title
    // A text, or undefined for none.
    property var name

    spacing: 5

    ProfileDetailTitle {
        objectName: "title"
        text: root.title
    }
    Text {
        objectName: "value"
        textFormat: Text.PlainText
        width: root.width
        text: root.name === undefined || root.name === null ? "-" : root.name
        // An empty value shows nothing (a dash only stands for none).
        visible: text !== ""
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
        wrapMode: Text.Wrap
    }
}
