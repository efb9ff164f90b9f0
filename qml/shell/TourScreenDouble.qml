import QtQuick
import Velmora

// Stands in for a registered screen in the tour: a tinted page naming its kind.
Rectangle {
    objectName: "tourScreenDouble"

    property string kindName

    signal dismissRequested()

    color: Theme.neutralsBase1

    Text {
        anchors.centerIn: parent
        text: parent.kindName
        font: TextStyle.heading4
        color: Theme.neutrals700
    }
}
