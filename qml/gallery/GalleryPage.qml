import QtQuick
import Velmora

// One page of the UI-kit gallery: a title over the components it shows, at phone size.
Rectangle {
    id: root

    property string title
    default property alias content: body.data

    width: 390
    height: 844
    color: Theme.viewBackground

    Text {
        id: heading
        textFormat: Text.PlainText
        x: 16
        y: 12
        width: parent.width - 32
        text: root.title
        font: TextStyle.heading4
        color: Theme.neutralsBase1
        elide: Text.ElideRight
    }
    Item {
        id: body
        x: 12
        y: heading.y + heading.height + 10
        width: parent.width - 24
        height: parent.height - y - 8
    }
}
