import QtQuick
import Velmora

// A full-size screen shown scaled down inside a gallery page, with its name under it.
Item {
    id: root

    property string label
    property real screenWidth: 390
    property real screenHeight: 844
    default property alias screen: holder.data

    implicitWidth: 170
    implicitHeight: holder.height * holder.scale + caption.height + 4

    Item {
        id: holder
        width: root.screenWidth
        height: root.screenHeight
        scale: root.width / root.screenWidth
        transformOrigin: Item.TopLeft
        clip: true
    }
    Rectangle {
        width: root.width
        height: holder.height * holder.scale
        color: "transparent"
        border.color: Theme.neutrals300
        border.width: 1
    }
    Text {
        id: caption
        textFormat: Text.PlainText
        y: holder.height * holder.scale + 2
        width: root.width
        text: root.label
        font: TextStyle.captionRegular12
        color: Theme.neutrals700
        elide: Text.ElideRight
    }
}
