import QtQuick
import Velmora

// The icon of a to-do's kind, 20 × 20.
AssetImage {
    id: root
    objectName: "todoItemImageView"

    property string todoImage

    width: 20
    height: 20
    name: root.todoImage
    template: true
    tint: Theme.neutrals700
}
