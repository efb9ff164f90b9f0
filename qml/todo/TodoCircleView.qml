import QtQuick
import Velmora

// The priority ring of a to-do card: a 30-point circle stroked in the priority's colour.
Rectangle {
    id: root
    objectName: "todoCircleView"

    // A colour asset name.
    property string todoColor: "neutrals100"

    width: 30
    height: 30
    radius: 15
    color: "transparent"
    border.width: 1
    border.color: Theme.named(root.todoColor)
}
