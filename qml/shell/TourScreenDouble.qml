import QtQuick
import Velmora

// Stands in for a registered screen in the tour: a tinted page naming its kind (or saying it stands
// in, when its opener does not hand the name over).
Rectangle {
    objectName: "tourScreenDouble"

    property string kindName

    signal dismissRequested()

    color: Theme.neutralsBase1

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: parent.kindName !== "" ? parent.kindName : "stand-in"
        font: TextStyle.heading4
        color: Theme.neutrals700
    }
}
