import QtQuick
import Velmora

// The one-point divider of the sheets, with the sheets' margins left, right and below.
Item {
    width: parent ? parent.width : 0
    implicitHeight: 17

    Rectangle {
        objectName: "line"
        x: 16
        width: parent.width - 32
        height: 1
        color: Theme.neutrals100
    }
}
